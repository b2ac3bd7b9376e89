// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/piece_table.h"

#include <gtest/gtest.h>

#include <string>

#include "host/control_error.h"

namespace korvane {
namespace {

std::string Found(const PieceTable& table, int16_t index) {
  const std::string* picture = table.Find(index);
  return picture ? *picture : "<none>";
}

TEST(PieceTableTest, TheLatestRegistrationOfAnIndexWins) {
  PieceTable table;
  table.Add(2, "grass.bmp");
  table.Add(1, "road.bmp");
  table.Add(2, "sand.bmp");
  struct Case {
    int16_t index;
    const char* expected;
  } cases[] = {{1, "road.bmp"},
               {2, "sand.bmp"},
               {0, "<none>"},
               {3, "<none>"},
               {-2, "<none>"}};
  for (const Case& c : cases) EXPECT_EQ(Found(table, c.index), c.expected);
  // Entries stay in the order of their latest registration.
  ASSERT_EQ(table.count(), 2);
  EXPECT_EQ(table.entries()[0].index, 1);
  EXPECT_EQ(table.entries()[1].index, 2);
}

TEST(PieceTableTest, ALongGameOfReRegistrationsKeepsAnswering) {
  // Thirty types registered again at each of a thousand level starts: far
  // more registrations than a fixed table of 50 would take.
  PieceTable table;
  for (int level = 1; level <= 1000; ++level) {
    for (int16_t index = 1; index <= 30; ++index) {
      table.Add(index, "t" + std::to_string(index) + "_" +
                           std::to_string(level) + ".bmp");
    }
  }
  EXPECT_EQ(table.count(), 30);
  for (int16_t index : {1, 17, 30}) {
    EXPECT_EQ(Found(table, index), "t" + std::to_string(index) + "_1000.bmp");
  }
}

TEST(PieceTableTest, AFiftyFirstDifferentIndexIsRefusedAndChangesNothing) {
  PieceTable table;
  for (int16_t index = 0; index < 50; ++index) {
    table.Add(index, "p" + std::to_string(index));
  }
  try {
    table.Add(50, "one too many");
    FAIL();
  } catch (const ControlError& e) {
    EXPECT_EQ(e.number(), ControlError::kSubscriptOutOfRange);
  }
  EXPECT_EQ(table.count(), 50);
  EXPECT_EQ(Found(table, 50), "<none>");
  // A known index still takes a new picture when the table is full.
  table.Add(49, "again");
  EXPECT_EQ(Found(table, 49), "again");
  EXPECT_EQ(table.count(), 50);
}

}  // namespace
}  // namespace korvane
