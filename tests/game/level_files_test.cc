// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "game/level_catalogue.h"
#include "game/level_file.h"
#include "host/data_error.h"

namespace korvane {
namespace {

// Level paths join the folder, a backslash, the prefix and the level number plus LevelOffset, then
// ".lts": 3 with offset -5 gives "lev-2", and 32767 with offset 10 gives "lev32777", so the sum
// does not wrap at the 16-bit bound.
TEST(LevelCatalogueTest, ReadsTheCatalogueAndFormsLevelPaths) {
  DataReader reader(
      "levinfo", "levels\nlev\n8\n0\n2\n\"You made it, \"\n\"well done.\"\n");
  LevelCatalogue c = ReadCatalogue(reader);
  EXPECT_EQ(c.LevelCount, 8);
  // The two quoted end-text lines are joined with their quotes dropped and the spaces inside them
  // kept.
  EXPECT_EQ(c.EndText, "You made it, well done.");
  EXPECT_EQ(c.LevelFilePath(3), "levels\\lev3.lts");
  c.LevelOffset = -5;
  EXPECT_EQ(c.LevelFilePath(3), "levels\\lev-2.lts");
  c.LevelOffset = 10;
  EXPECT_EQ(c.LevelFilePath(32767), "levels\\lev32777.lts");
}

constexpr char kLevel[] =
    "note one\nnote two\nboards\\b1.brd\n\"Level 1: A Start\"\n"
    "2\n\"Build a diner. \"\n\"Earn money.\"\n"
    "1\n\"Income over 100.\"\n"
    "10, 20, 5, 15\n"
    "2\n"
    "comps\\diner.cmp, 500, 4, 0, 2, 1, -0.25\n"
    "comps\\pump.cmp, 99.5, 0, 0, 6, 0, 0\n"
    "5000\n"
    "2\nIncome, 100\nPatrons, \" 2.5e1 \"\n"
    "12\n30\n";

TEST(LevelFileTest, ReadsEveryItem) {
  DataReader reader("levels\\lev1.lts", kLevel);
  LevelData level = ReadLevelFile(reader);
  EXPECT_EQ(level.BoardFileName, "boards\\b1.brd");
  EXPECT_EQ(level.LevelTitle, "Level 1: A Start");
  EXPECT_EQ(level.Briefing, "Build a diner. Earn money.");
  EXPECT_EQ(level.Goals, "Income over 100.");
  EXPECT_EQ(level.BaseWeights[3], 15);
  ASSERT_EQ(level.components.size(), 2u);
  EXPECT_EQ(level.components[0].file, "comps\\diner.cmp");
  EXPECT_EQ(level.components[0].repeat, -0.25);
  EXPECT_EQ(level.components[1].price, 99.5);
  EXPECT_EQ(level.BudgetAmount, 5000);
  ASSERT_EQ(level.goals.size(), 2u);
  EXPECT_EQ(level.goals[1].attribute, "Patrons");
  // A goal's limit is kept as its raw quoted text, blanks included, not as a number.
  EXPECT_EQ(level.goals[1].limit, " 2.5e1 ");
  EXPECT_EQ(level.WeekLimit, 12);
  EXPECT_EQ(level.RaidLimit, 30);
}

TEST(LevelFileTest, KeepsTheLinesOfWhatItNames) {
  DataReader reader("levels\\lev1.lts", kLevel);
  LevelData level = ReadLevelFile(reader);
  EXPECT_EQ(level.board_line, 3);
  ASSERT_EQ(level.components.size(), 2u);
  EXPECT_EQ(level.components[0].line, 12);
  EXPECT_EQ(level.components[1].line, 13);
  ASSERT_EQ(level.goals.size(), 2u);
  EXPECT_EQ(level.goals[0].line, 16);
  EXPECT_EQ(level.goals[1].line, 17);
  // The limit shares its goal's line because both items sit on one line of the file.
  EXPECT_EQ(level.goals[1].limit_line, 17);
}

// Files saved with a UTF-8 byte-order mark read as without one: otherwise
// the mark would join the first item.
TEST(LevelFileTest, AByteOrderMarkIsSkipped) {
  DataReader level_reader("levels\\lev1.lts",
                          "\xEF\xBB\xBF" + std::string(kLevel));
  LevelData level = ReadLevelFile(level_reader);
  EXPECT_EQ(level.BoardFileName, "boards\\b1.brd");
  EXPECT_EQ(level.board_line, 3);

  // In the catalogue the first item is the folder of the level files.
  DataReader catalogue_reader("levinfo", "\xEF\xBB\xBFlevels\nlev\n8\n0\n0\n");
  LevelCatalogue catalogue = ReadCatalogue(catalogue_reader);
  EXPECT_EQ(catalogue.LevelFilePath(1), "levels\\lev1.lts");
  EXPECT_EQ(catalogue.level_count_line, 3);
}

TEST(LevelFileTest, FaultsNameTheLineAndTheItem) {
  struct Case {
    std::string from, to;
    const char* message;
  } cases[] = {
      {"2\n\"Build", "31\n\"Build",
       "levels\\lev1.lts, line 5: expected the number of briefing lines from 0 "
       "to 30, found 31"},
      {"\n2\ncomps", "\n21\ncomps",
       "levels\\lev1.lts, line 11: expected the number of components from 0 "
       "to 20, found 21"},
      {"Income, 100", "Income, ten",
       "levels\\lev1.lts, line 16: expected a number for the threshold of goal "
       "1, found \"ten\""},
      {"5000", "5e9",
       "levels\\lev1.lts, line 14: expected a whole number from -2147483648 to "
       "2147483647 for the starting budget, found 5000000000"},
      {"12\n30\n", "12\n",
       "levels\\lev1.lts, line 19: expected a whole number for the raid limit, "
       "found the end of the file"},
      {"\n2\nIncome", "\n-1\nIncome",
       "levels\\lev1.lts, line 15: expected the number of goals from 0 to 40, "
       "found -1"},
  };
  for (const Case& c : cases) {
    std::string text = kLevel;
    // Only the first match is replaced, and the ASSERT stops the test if a pattern no longer
    // appears in kLevel.
    std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    DataReader reader("levels\\lev1.lts", text);
    try {
      ReadLevelFile(reader);
      // This line is reached only when the edited file read without throwing.
      ADD_FAILURE() << c.message;
    } catch (const DataError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace korvane
