// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/building_table.h"

#include <gtest/gtest.h>

#include <map>

namespace korvane {
namespace {

TEST(BuildingTableTest, DestroyRenumbersTheUnitsBehind) {
  BuildingTable table;
  std::map<int, int> units;  // component -> unit count, as the engine keeps it
  auto count = [&](int c) { return units[c]; };
  ASSERT_EQ(table.Place(3, 4, 1, ++units[1]), 1);
  ASSERT_EQ(table.Place(3, 5, 1, ++units[1]), 2);
  ASSERT_EQ(table.Place(3, 6, 2, ++units[2]), 3);
  ASSERT_EQ(table.Place(3, 7, 1, ++units[1]), 4);
  EXPECT_EQ(table.CheckInvariants(count, 2), "");

  ASSERT_TRUE(table.Erase(2));
  --units[1];
  EXPECT_EQ(table.Entry(2).row, -1);
  EXPECT_EQ(table.Entry(2).column, 5);  // kept
  EXPECT_EQ(table.Entry(2).unit, -1);
  EXPECT_EQ(table.Entry(1).unit, 1);
  EXPECT_EQ(table.Entry(4).unit, 2);
  EXPECT_EQ(table.Entry(3).unit, 1);  // other component untouched
  EXPECT_EQ(table.BlockMap(3, 5), 0);
  EXPECT_FALSE(table.Erase(2));  // once only
  EXPECT_EQ(table.CheckInvariants(count, 2), "");

  // The freed square takes a new building under a new entry number.
  EXPECT_EQ(table.Place(3, 5, 1, ++units[1]), 5);
  EXPECT_EQ(table.Entry(5).unit, 3);
  EXPECT_EQ(table.CheckInvariants(count, 2), "");
}

TEST(BuildingTableTest, RefusesWhatWouldBreakTheTable) {
  BuildingTable table;
  EXPECT_EQ(table.Place(0, 1, 1, 1), 0);
  EXPECT_EQ(table.Place(1, 16, 1, 1), 0);
  ASSERT_EQ(table.Place(1, 1, 1, 1), 1);
  EXPECT_EQ(table.Place(1, 1, 1, 2), 0);  // square taken
  EXPECT_EQ(table.BlockMap(-1, 99), 0);
  EXPECT_TRUE(table.Entry(0).erased());
  EXPECT_TRUE(table.Entry(600).erased());
  // 500 placements, destroyed ones included, and no more.
  for (int i = 2; i <= BuildingTable::kMaxPlaced; ++i) {
    int16_t n = table.Place(2, 2, 1, 2);
    ASSERT_EQ(n, i);
    ASSERT_TRUE(table.Erase(n));
  }
  EXPECT_TRUE(table.Full());
  EXPECT_EQ(table.Place(2, 2, 1, 2), 0);
  EXPECT_EQ(table.PlacedCount(), 500);
  table.Clear();
  EXPECT_EQ(table.PlacedCount(), 0);
  EXPECT_EQ(table.BlockMap(1, 1), 0);
}

TEST(BuildingTableTest, InvariantCheckFindsAMismatch) {
  BuildingTable table;
  table.Place(1, 1, 1, 1);
  EXPECT_NE(table.CheckInvariants([](int) { return 2; }, 1), "");
  EXPECT_NE(table.CheckInvariants([](int) { return 0; }, 1), "");
}

}  // namespace
}  // namespace korvane
