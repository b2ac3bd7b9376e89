// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The writers of the catalogue, level, board and square files give every
// file back byte for byte, however it is spelt, and write what they are
// given so that the game reads it back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/board_file.h"
#include "board/square_file.h"
#include "game/level_catalogue.h"
#include "game/level_file.h"
#include "host/data_error.h"
#include "host/data_reader.h"
#include "host/data_writer.h"
#include "support/read_file.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// Reads `text` as the format of `name` says, keeping spellings, and writes
// it back.
std::string RoundTrip(const std::string& name, const std::string& text,
                      bool* spelt_plainly = nullptr) {
  // KeepSpelling is called before anything is read, so the data read carries its spelling and the
  // writer can lay each item out again as it stood in `text`.
  DataReader reader(name, text);
  reader.KeepSpelling();
  // The format is picked by extension alone: ".lts", ".brd" and ".sq" have their own readers, and
  // anything else, such as "levinfo", which has no extension, is read as the catalogue.
  std::string ext = fs::path(name).extension().string();
  DataSpelling spelling;
  std::string written;
  if (ext == ".lts") {
    LevelData level = ReadLevelFile(reader);
    spelling = level.spelling;
    written = WriteLevelFile(level, name);
  } else if (ext == ".brd") {
    BoardFile board = BoardFile::Read(reader);
    spelling = board.spelling;
    written = board.Write(name);
  } else if (ext == ".sq") {
    SquareFile square = SquareFile::Read(reader);
    spelling = square.spelling;
    written = square.Write(name);
  } else {
    LevelCatalogue catalogue = ReadCatalogue(reader);
    spelling = catalogue.spelling;
    written = WriteCatalogue(catalogue, name);
  }
  // A file counts as plain when its recorded spelling equals a default-constructed DataSpelling,
  // i.e. the file was laid out as the writer lays out a fresh one.
  if (spelt_plainly != nullptr) *spelt_plainly = spelling == DataSpelling();
  return written;
}

// Walks `root` and every folder under it, keeping files named "levinfo" or ending in ".lts",
// ".brd" or ".sq", in the order the directory iterator gives them.
std::vector<fs::path> DataFiles(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::string ext = entry.path().extension().string();
    if (entry.path().filename() == "levinfo" || ext == ".lts" ||
        ext == ".brd" || ext == ".sq") {
      files.push_back(entry.path());
    }
  }
  return files;
}

TEST(DataWritersTest, EveryBundledFileComesBackByteForByteAndPlain) {
  std::vector<fs::path> files = DataFiles(KORVANE_SOURCE_DATA);
  ASSERT_GE(files.size(), 20u);  // the catalogue, 8 levels, 4 boards, 8 squares
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    std::string bytes = ReadFile(file);
    bool plain = false;
    // Only the file name is passed, so RoundTrip picks its reader by that name's extension,
    // wherever the file lies.
    EXPECT_EQ(RoundTrip(file.filename().string(), bytes, &plain), bytes);
    // The bundled files are laid out the writers' own way: an edited level
    // looks like the ones beside it.
    EXPECT_TRUE(plain);
  }
}

// Fixtures must only come back byte for byte; unlike the bundled files they need not be plain.
TEST(DataWritersTest, EveryFixtureComesBackByteForByte) {
  std::vector<fs::path> files = DataFiles(KORVANE_TEST_FIXTURES);
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    std::string bytes = ReadFile(file);
    EXPECT_EQ(RoundTrip(file.filename().string(), bytes), bytes);
  }
}

// Files spelt in every way the reader allows.
TEST(DataWritersTest, FilesSpeltOtherwiseComeBackByteForByte) {
  // Each name's extension picks the reader in RoundTrip; the texts mix leading bytes, CRLF
  // endings, spaces around commas, quoted and bare texts, numbers spelt as "+2", "1e0", "-.5" or
  // "12e2", junk after items, and a last line with no newline.
  const struct {
    const char* name;
    std::string text;
  } kCases[] = {
      {"crlf.lts",
       "\xEF\xBB\xBF\"a\"\r\nb\r\nboards\\x.brd\r\n\"Title\" junk\r\n"
       "1\r\n\"Brief \"  trailing junk\r\n0\r\n"
       "20,8,  20 ,10\r\n1\r\n\r\n  comps\\a.cmp ,  300.0, +2, 0, 1e0\r\n2, "
       "-.5\r\n12e2\r\n1\r\nIncome,230\r\n12.0\r\n\"50\"\r\n\r\n\r\n"},
      {"one_item_a_line.lts",
       "a\nb\nboards\\x.brd\nT\n0\n0\n1\n2\n3\n4\n0\n100\n0\n12\n50"},
      {"levinfo",
       "  levels  \n\"lev\"\n8,0\n2\n\"Well, \", \"done.\"\nnot read\n"},
      {"spaced.brd", "Board\nSquares\n1\n1.4, squares\\a.sq\n" +
                         [] {
                           // Fifteen identical rows, each with uneven spacing and a trailing word,
                           // built by a lambda called in place.
                           std::string rows;
                           for (int r = 0; r < 15; ++r) {
                             rows += "1, 1,1 ,1,1,1,1,1,1,1,1,1,1,1, 1 apple\n";
                           }
                           return rows;
                         }()},
      {"odd.sq",
       "\"Lot\"\nsquares\\lot.bmp\nHolds\n2.0\nPump, \"Car Park\"\nAlso\n"
       "-1\n\nextra text the game does not read\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundTrip(c.name, c.text), c.text);
  }
}

// Three items are edited after reading with spelling kept; every other item must keep its CRLF
// ending and spacing.
TEST(DataWritersTest, AnEditedItemIsWrittenPlainlyAndTheRestAsItWas) {
  std::string text =
      "\"a\"\r\nb\r\nboards\\x.brd\r\nTitle\r\n0\r\n0\r\n"
      "20,8,  20 ,10\r\n1\r\ncomps\\a.cmp ,  300.0, +2, 0, 1e0, 2, -.5\r\n"
      "12e2\r\n0\r\n12.0\r\n50\r\n";
  DataReader reader("lev1.lts", text);
  reader.KeepSpelling();
  LevelData level = ReadLevelFile(reader);
  level.components[0].price = 450;
  level.LevelTitle = "New, title";
  level.goals.push_back({"Income", "100"});
  std::string written = WriteLevelFile(level, "lev1.lts");
  // The price "  300.0" becomes " 450", written the plain way; the title is quoted because it
  // holds a comma; the goal count goes from 0 to 1, and the new goal is written as "Income, 100".
  EXPECT_EQ(written,
            "\"a\"\r\nb\r\nboards\\x.brd\r\n\"New, title\"\r\n0\r\n0\r\n"
            "20,8,  20 ,10\r\n1\r\ncomps\\a.cmp , 450, +2, 0, 1e0, 2, -.5\r\n"
            "12e2\r\n1\r\nIncome, 100\r\n12.0\r\n50\r\n");
  // Read back without KeepSpelling to check that the game sees the edits; "12e2" reads as a budget
  // of 1200.
  DataReader again("lev1.lts", written);
  LevelData read = ReadLevelFile(again);
  EXPECT_EQ(read.LevelTitle, "New, title");
  EXPECT_EQ(read.components[0].price, 450);
  EXPECT_EQ(read.BudgetAmount, 1200);
  ASSERT_EQ(read.goals.size(), 1u);
  EXPECT_EQ(read.goals[0].limit, "100");
}

// A level built in code has no spelling, so it gets LF endings, quoted texts and ", " between
// numbers, and each count line comes from its vector's size: 2 briefing lines, 1 goal line, 1
// component, 1 goal.
TEST(DataWritersTest, ANewLevelIsWrittenAsTheBundledOnesAre) {
  LevelData level;
  level.notes = {"My campaign", "Level 9"};
  level.BoardFileName = "boards\\layby.brd";
  level.LevelTitle = "Level 9: Night Shift";
  level.briefing_lines = {"Open late. ", "Sell snacks."};
  level.goal_lines = {"Take more than $500 in a week."};
  level.BaseWeights = {20, 8, 20, 10};
  level.components.push_back({"comps\\snack.cmp", 300, {2, 0, 1, 2}, -0.3, 0});
  level.BudgetAmount = 1500;
  level.goals.push_back({"Income", "500"});
  level.WeekLimit = 10;
  level.RaidLimit = 50;
  EXPECT_EQ(WriteLevelFile(level, "lev9.lts"),
            "\"My campaign\"\n\"Level 9\"\nboards\\layby.brd\n"
            "\"Level 9: Night Shift\"\n2\n\"Open late. \"\n\"Sell snacks.\"\n"
            "1\n\"Take more than $500 in a week.\"\n20, 8, 20, 10\n1\n"
            "comps\\snack.cmp, 300, 2, 0, 1, 2, -0.3\n1500\n1\nIncome, 500\n"
            "10\n50\n");
}

// Unwritable returns an empty text when the value can be written under that quote rule. A value
// wrapped in quotes cannot be written bare, one holding both a quote and a comma cannot be written
// even quoted, and a line break never fits.
TEST(DataWritersTest, TextsNoItemCanHoldAreRefusedAndOthersReadBack) {
  const struct {
    std::string value;
    DataWriter::Quote quote;
    bool writable;
  } kCases[] = {
      {"plain", DataWriter::Quote::kWhenNeeded, true},
      {"", DataWriter::Quote::kWhenNeeded, true},
      {" padded ", DataWriter::Quote::kWhenNeeded, true},
      {"a, b", DataWriter::Quote::kAlways, true},
      {"say \"hi\"", DataWriter::Quote::kAlways, true},
      {"\"quoted\"", DataWriter::Quote::kWhenNeeded, false},
      {"say \"hi\", then", DataWriter::Quote::kAlways, false},
      {"two\nlines", DataWriter::Quote::kAlways, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(DataWriter::Unwritable(c.value, c.quote).empty(), c.writable);
    DataWriter out("x", nullptr);
    if (!c.writable) {
      // An unwritable value must throw DataError rather than be written.
      EXPECT_THROW(out.Text("the item", c.value, c.quote), DataError);
      continue;
    }
    // A comma follows the item and a second item comes after it, so reading back checks that the
    // reader ends the first value in the right place, with padding, commas and quotes inside it
    // kept.
    out.Text("the item", c.value, c.quote, DataWriter::Then::kComma);
    out.Text("the next", "next", c.quote);
    DataReader reader("x", out.Finish());
    EXPECT_EQ(reader.ReadText("the item"), c.value);
    EXPECT_EQ(reader.ReadText("the next"), "next");
  }
}

}  // namespace
}  // namespace korvane
