// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "level_option.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <variant>

#include "host/data_folder.h"
#include "support/temp_folder.h"

namespace korvane {
namespace {

// Each case runs LevelOption on the bundled data folder, whose catalogue has 8 levels: an accepted
// number comes back as int16_t, a refused one as a message string.
TEST(LevelOptionTest, TakesALevelOfTheCatalogue) {
  const DataFolder bundled(KORVANE_SOURCE_DATA);
  struct Case {
    const char* text;
    int level;          // 0 when refused
    const char* error;  // part of the message
  } cases[] = {
      {"1", 1, ""},
      {"8", 8, ""},
      {"9", 0, "the data folder has 8 levels: --level takes 1 to 8"},
      {"0", 0, "--level takes a level number from 1, not \"0\""},
      {"-2", 0, "not \"-2\""},
      {"3x", 0, "not \"3x\""},
      {"", 0, "not \"\""},
      {"99999999999", 0, "not \"99999999999\""},
  };
  for (const Case& c : cases) {
    // Labels any failure inside the loop with the case's text.
    SCOPED_TRACE(c.text);
    auto got = LevelOption(bundled, c.text);
    if (c.level > 0) {
      // ASSERT rather than EXPECT, since std::get on the wrong alternative would throw.
      ASSERT_TRUE(std::holds_alternative<int16_t>(got));
      EXPECT_EQ(std::get<int16_t>(got), c.level);
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(got));
      // Only part of the message is pinned, so wording around it may change; "99999999999", beyond
      // int16_t, is refused like any non-number.
      EXPECT_NE(std::get<std::string>(got).find(c.error), std::string::npos)
          << std::get<std::string>(got);
    }
  }
}

TEST(LevelOptionTest, AFolderWithoutACatalogueIsToldWithItsFile) {
  // A fresh temporary folder has no levinfo, and the refusal must name that file.
  TempFolder folder("level-option");
  auto got = LevelOption(DataFolder(folder.path()), "1");
  ASSERT_TRUE(std::holds_alternative<std::string>(got));
  EXPECT_NE(std::get<std::string>(got).find("levinfo"), std::string::npos)
      << std::get<std::string>(got);

  // With a one-level catalogue, "2" is refused and the message uses the singular and the range 1
  // to 1.
  std::ofstream(folder.path() / "levinfo") << "levels\nlev\n1\n0\n0\n";
  got = LevelOption(DataFolder(folder.path()), "2");
  ASSERT_TRUE(std::holds_alternative<std::string>(got));
  EXPECT_EQ(std::get<std::string>(got),
            "the data folder has 1 level: --level takes 1 to 1");
}

}  // namespace
}  // namespace korvane
