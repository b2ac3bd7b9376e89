// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/data_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/data_error.h"
#include "support/temp_folder.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// The first line splits at its comma into "Diner" and "Motel", with the space after the comma
// dropped and "\r\n" taken as one line end. On the second line the quoted field keeps its comma.
// The text after the closing quote, up to the next comma, is dropped, so the fourth read gives
// "next".
TEST(DataReaderTest, FieldReadsSplitAtCommasAndLineEnds) {
  DataReader r("f.txt", "Diner, Motel\r\n\"Diner, Motel\" trailing, next\n");
  EXPECT_EQ(r.ReadText("a"), "Diner");
  EXPECT_EQ(r.ReadText("b"), "Motel");
  EXPECT_EQ(r.ReadText("c"), "Diner, Motel");  // quoted comma
  EXPECT_EQ(r.line(), 2);
  EXPECT_EQ(r.ReadText("d"), "next");
  EXPECT_TRUE(r.AtEnd());
}

TEST(DataReaderTest, NumbersRoundHalfToEvenIntoIntegers) {
  DataReader r("f.txt", "2.5\n3.5\n-2.5, 1e3, 0.25\n\"7\"\n");
  EXPECT_EQ(r.ReadInt16("a"), 2);
  EXPECT_EQ(r.ReadInt16("b"), 4);
  EXPECT_EQ(r.ReadInt32("c"), -2);
  EXPECT_EQ(r.ReadInt16("d"), 1000);
  EXPECT_EQ(r.ReadDouble("e"), 0.25);
  EXPECT_EQ(r.ReadInt16("f"), 7);
}

// ReadLine after a field takes the rest of the current line when a comma ended the field, and the
// whole next line when the field ended at the line end. Commas and quotes are kept as they stand.
TEST(DataReaderTest, WholeLineAfterAFieldRead) {
  DataReader at_line_end("f.txt", "3\n[A]+1, x\nlast\n");
  EXPECT_EQ(at_line_end.ReadInt16("count"), 3);
  // The count ended at its line end, so the formula is the whole next line, comma included.
  EXPECT_EQ(at_line_end.ReadLine("formula"), "[A]+1, x");
  EXPECT_EQ(at_line_end.ReadLine("next"), "last");

  DataReader at_comma("f.txt", "3, rest \"of\" it\n");
  EXPECT_EQ(at_comma.ReadInt16("count"), 3);
  // Here the count ended at a comma, so ReadLine gives what is left of that line, its leading
  // space and quotes kept.
  EXPECT_EQ(at_comma.ReadLine("rest"), " rest \"of\" it");
}

// A field read passes over empty lines and lines of spaces, but ReadLine does not. After "b", the
// empty fifth line comes back as "", and "c" then reads even without a final line end.
TEST(DataReaderTest, BlankLinesAreSkippedBeforeAFieldButNotByALine) {
  DataReader r("f.txt", "a\n\n   \nb\n\nc");
  EXPECT_EQ(r.ReadText("a"), "a");
  EXPECT_EQ(r.ReadText("b"), "b");
  EXPECT_EQ(r.line(), 4);
  EXPECT_EQ(r.ReadLine("empty"), "");
  EXPECT_EQ(r.ReadLine("c"), "c");
  EXPECT_TRUE(r.AtEnd());
}

// Files saved by editors that write UTF-8 with a byte-order mark read as if
// it were not there; the same bytes anywhere else are kept.
TEST(DataReaderTest, AByteOrderMarkAtTheStartIsSkipped) {
  const std::string bom = "\xEF\xBB\xBF";
  DataReader field("f.txt", bom + "Diner, " + bom + "Motel\r\n");
  EXPECT_EQ(field.ReadText("a"), "Diner");
  // Only the mark at the very start of the text is dropped; the one after the comma stays inside
  // the second field.
  EXPECT_EQ(field.ReadText("b"), bom + "Motel");
  EXPECT_EQ(field.line(), 1);
  EXPECT_TRUE(field.AtEnd());

  DataReader line("f.txt", bom + "[A]+1, x\n");
  EXPECT_EQ(line.ReadLine("formula"), "[A]+1, x");

  DataReader number("f.txt", bom + "12\n");
  EXPECT_EQ(number.ReadInt16("count"), 12);

  // A text of just the mark, or the mark followed by blank lines, holds no item, so the reader is
  // already at its end.
  EXPECT_TRUE(DataReader("f.txt", bom).AtEnd());
  EXPECT_TRUE(DataReader("f.txt", bom + "\n  \n").AtEnd());
}

// Two commas with nothing between them give an empty field, and a pair of quotes gives an empty
// text too.
TEST(DataReaderTest, EmptyItemsBetweenCommas) {
  DataReader r("f.txt", "a,,\"\"\n");
  EXPECT_EQ(r.ReadText("a"), "a");
  EXPECT_EQ(r.ReadText("b"), "");
  EXPECT_EQ(r.ReadText("c"), "");
}

// Each failure names the file, the line and the item.
TEST(DataReaderTest, FailuresNameFileLineAndItem) {
  // Each case reads from a reader named "levels\\lev3.lts" and must throw a DataError whose text
  // is the file, the line and then the message.
  struct Case {
    const char* contents;
    std::function<void(DataReader&)> read;
    const char* message;
  } cases[] = {
      {"x\nten\n",
       [](DataReader& r) {
         r.ReadText("t");
         r.ReadInt16("the number of goals");
       },
       "levels\\lev3.lts, line 2: expected a whole number for the number of "
       "goals, found \"ten\""},
      {"40000\n", [](DataReader& r) { r.ReadInt16("the week limit"); },
       "levels\\lev3.lts, line 1: expected a whole number from -32768 to "
       "32767 for the week limit, found 40000"},
      {"3000000000\n", [](DataReader& r) { r.ReadInt32("the budget"); },
       "levels\\lev3.lts, line 1: expected a whole number from -2147483648 "
       "to 2147483647 for the budget, found 3000000000"},
      {"a\n\n",
       [](DataReader& r) {
         r.ReadText("t");
         r.ReadText("the board file name");
       },
       "levels\\lev3.lts, line 3: expected the board file name, found the "
       "end of the file"},
      {"1.5x\n", [](DataReader& r) { r.ReadDouble("the price"); },
       "levels\\lev3.lts, line 1: expected a number for the price, found "
       "\"1.5x\""},
      {"", [](DataReader& r) { r.ReadLine("the amount formula"); },
       "levels\\lev3.lts, line 1: expected the amount formula, found the end "
       "of the file"},
      // Flipped bytes are quoted escaped, never echoed raw.
      {"\x1b[2J\x80\n", [](DataReader& r) { r.ReadInt16("the goal count"); },
       "levels\\lev3.lts, line 1: expected a whole number for the goal "
       "count, found \"\\x1b[2J\\x80\""},
      {"comps\\diner.cmp\n..\\..\\etc\\passwd\n",
       [](DataReader& r) {
         // A file name is checked by the same rule as DataFolder::Outside. The message quotes the
         // name and then the item's description.
         r.ReadFileName("the file of component 1");
         r.ReadFileName("the file of component 2");
       },
       "levels\\lev3.lts, line 2: the name \"..\\..\\etc\\passwd\" of the "
       "file of component 2 climbs out of the data folder with \"..\""},
      {"/etc/passwd\n", [](DataReader& r) { r.ReadFileName("the board file"); },
       "levels\\lev3.lts, line 1: the name \"/etc/passwd\" of the board file "
       "is an absolute name; data files name files inside the data folder"},
  };
  // A case that reads without throwing is a failure. The error's file is the name the reader was
  // given, not a resolved path.
  for (const Case& c : cases) {
    DataReader r("levels\\lev3.lts", c.contents);
    try {
      c.read(r);
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const DataError& e) {
      EXPECT_STREQ(e.what(), c.message);
      EXPECT_EQ(e.file(), "levels\\lev3.lts");
    }
  }
}

// Collecting, a fault in a value is kept, the value reads as 0 and the
// items after it are read in their places; a count's fault, after which
// nothing lines up, is raised at once all the same.
TEST(DataReaderTest, CollectedFaultsKeepTheItemsInPlace) {
  DataReader r("levels\\lev3.lts", "cheap, 5\n40000\n..\\x.bmp\nlots\n2\n");
  std::vector<DataError> faults;
  // Once a vector is given, value faults are appended to it instead of thrown.
  r.CollectFaults(&faults);
  EXPECT_EQ(r.ReadDouble("the price"), 0);
  EXPECT_EQ(r.ReadInt16("the weight"), 5);
  EXPECT_EQ(r.ReadInt16("the week limit"), 0);
  EXPECT_EQ(r.ReadFileName("the picture"), "");
  // The count throws even while collecting, and it is not added to the vector: three faults
  // remain.
  EXPECT_THROW(r.ReadCount("the number of goals", 0, 20), DataError);
  // The kept faults are the price, the week limit and the picture, in that order, each with its
  // own line.
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_EQ(faults[0].line(), 1);
  EXPECT_EQ(faults[1].line(), 2);
  EXPECT_EQ(faults[1].message(),
            "expected a whole number from -32768 to 32767 for the week limit, "
            "found 40000");
  EXPECT_EQ(faults[2].line(), 3);

  // The same vector is passed again, and a count beyond its range still throws, with the range in
  // the message: 30 against 0 to 20.
  DataReader counted("x", "30\n");
  counted.CollectFaults(&faults);
  try {
    counted.ReadCount("the number of goals", 0, 20);
    ADD_FAILURE() << "a count beyond its table read";
  } catch (const DataError& e) {
    EXPECT_EQ(e.message(),
              "expected the number of goals from 0 to 20, found 30");
  }
}

// A line that no data file comes near is refused at once, at its line; a
// long line below the bound reads.
TEST(DataReaderTest, ALineBeyondTheBoundIsRefusedAtItsLine) {
  // A line of exactly kMaxLine characters (65536, as the message tells) still reads; the "\r\n"
  // after it does not count toward the length.
  const std::string longest(DataReader::kMaxLine, 'x');
  DataReader fits("f.txt", "1\r\n" + longest + "\r\n");
  fits.ReadText("one");
  EXPECT_EQ(fits.ReadLine("the longest"), longest);
  try {
    // The constructor itself throws, so the bound is checked over the whole text when the reader
    // is made, before any item is read.
    DataReader("f.txt", "1\n2\n" + longest + "x\n");
    ADD_FAILURE() << "read a line beyond the bound";
  } catch (const DataError& e) {
    EXPECT_STREQ(e.what(),
                 "f.txt, line 3: the line is longer than 65536 characters; no "
                 "line of a data file comes near");
  }
}

// A folder, a device or a pipe named as a data file is refused by its kind,
// with the file's name, before anything is read from it.
TEST(DataReaderTest, ASpecialFileIsRefusedByItsKind) {
  // A folder stands at the level file's name, a named pipe at levinfo and a link to /dev/zero at
  // board.brd. Each must be refused by Open, and its message has no line part.
  TempFolder temp("korvane-reader");
  fs::create_directories(temp.path() / "levels" / "lev1.lts");
  ASSERT_EQ(::mkfifo((temp.path() / "levinfo").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", temp.path() / "board.brd");
  const DataFolder folder(temp.path());
  const struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"levels\\lev1.lts",
       "levels\\lev1.lts: the file is a folder, not a file"},
      {"levinfo", "levinfo: the file is a pipe, not a file"},
      {"board.brd", "board.brd: the file is a device, not a file"},
  };
  for (const auto& c : cases) {
    try {
      // The names are given with backslashes and resolved through the folder before their kind is
      // checked.
      DataReader::Open(folder, c.name);
      ADD_FAILURE() << "opened " << c.name;
    } catch (const DataError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(DataReaderTest, MissingFileIsADataError) {
  DataFolder folder("/nonexistent-korvane-folder");
  try {
    DataReader::Open(folder, "levels\\lev9.lts");
    FAIL();
  } catch (const DataError& e) {
    EXPECT_STREQ(e.what(), "levels\\lev9.lts: the file is missing");
    EXPECT_EQ(e.line(), 0);
  }
}

}  // namespace
}  // namespace korvane
