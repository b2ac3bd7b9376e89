// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board_file.h"

#include <gtest/gtest.h>

#include <string>

#include "host/data_error.h"
#include "host/data_reader.h"

namespace korvane {
namespace {

// A board text: the given head, then 225 values, each `fill` unless the
// square (row, column) is listed in `overrides`.
std::string BoardText(
    const std::string& head, const std::string& fill = "0",
    std::initializer_list<std::tuple<int, int, std::string>> overrides = {}) {
  // The text is the head followed by 15 lines of 15 values, commas between the values of a row and
  // "\r\n" after column 15, so row r sits on the r-th line after the head.
  std::string text = head;
  for (int row = 1; row <= 15; ++row) {
    for (int column = 1; column <= 15; ++column) {
      std::string value = fill;
      // The loop does not stop at a match, so when a square is listed twice the later entry in
      // `overrides` decides its value.
      for (const auto& [r, c, v] : overrides) {
        if (r == row && c == column) value = v;
      }
      text += value + (column == 15 ? "\r\n" : ",");
    }
  }
  return text;
}

BoardFile Parse(const std::string& text) {
  // The reader carries this name so that every DataError message starts with "boards\\town.brd".
  DataReader reader("boards\\town.brd", text);
  return BoardFile::Read(reader);
}

// Type entries are taken in file order: the first is listed under index 7 and the second under " 1
// 2 ", which is read as 12. Every other square is filled with 1, while (1, 2) is 7 and (15, 15) is
// 2.
TEST(BoardFileTest, TypesAreNumberedByPlaceWhateverTheirIndexItem) {
  BoardFile board = Parse(
      BoardText("Town\r\nSquares\r\n2\r\n7\r\nsquares\\road.sqr\r\n 1 2 \r\n"
                "squares\\grass.sqr\r\n",
                "1", {{1, 2, "7"}, {15, 15, "2"}}));
  EXPECT_EQ(board.name, "Town");
  EXPECT_EQ(board.square_count, 2);
  ASSERT_EQ(board.types.size(), 2u);
  EXPECT_EQ(board.types[0].index, 7);
  EXPECT_EQ(board.types[0].file, "squares\\road.sqr");
  EXPECT_EQ(board.types[1].index, 12);  // blanks inside a number are joined
  EXPECT_EQ(board.types[1].file, "squares\\grass.sqr");
  EXPECT_EQ(board.Square(1, 1), 1);
  EXPECT_EQ(board.Square(1, 2), 7);
  EXPECT_EQ(board.Square(15, 15), 2);
}

TEST(BoardFileTest, KeepsTheLinesOfTypeEntriesAndSquares) {
  // With a byte-order mark in front, which is no part of the board's name.
  BoardFile board =
      Parse(BoardText("\xEF\xBB\xBFTown\nSquares\n2\n1, squares\\road.sqr\n"
                      "\n2\nsquares\\grass.sqr\n"));
  EXPECT_EQ(board.name, "Town");
  ASSERT_EQ(board.types.size(), 2u);
  EXPECT_EQ(board.types[0].line, 4);
  EXPECT_EQ(board.types[1].line, 7);
  // One row a line, from line 8.
  EXPECT_EQ(board.SquareLine(1, 1), 8);
  EXPECT_EQ(board.SquareLine(1, 15), 8);
  EXPECT_EQ(board.SquareLine(6, 3), 13);
  EXPECT_EQ(board.SquareLine(15, 15), 22);
}

TEST(BoardFileTest, SquareValuesAreReadLenientlyAndRoundedHalfToEven) {
  // Each case changes only square (8, 9). Checking its neighbour (8, 8) shows that no value spills
  // into the next item.
  struct Case {
    const char* text;
    int16_t expected;
  } cases[] = {
      {"2.5", 2},      {"3.5", 4},       {"-0.5", 0},
      {"7 apples", 7}, {"", 0},          {"road", 0},
      {"1 2 3", 123},  {"32767", 32767}, {"-32768", -32768},
      {"\"4\"", 4},    {"1E2", 100},
  };
  for (const Case& c : cases) {
    BoardFile board =
        Parse(BoardText("Town\nSquares\n0\n", "0", {{8, 9, c.text}}));
    EXPECT_EQ(board.Square(8, 9), c.expected) << c.text;
    EXPECT_EQ(board.Square(8, 8), 0) << c.text;
  }
}

TEST(BoardFileTest, ZeroAndNegativeCountsListNoTypes) {
  // A count of 0 or below lists no types, yet all 225 square values are still read after it.
  for (const char* count : {"0", "-3"}) {
    BoardFile board =
        Parse(BoardText(std::string("Empty\nSquares\n") + count + "\n"));
    EXPECT_TRUE(board.types.empty()) << count;
    EXPECT_EQ(board.Square(15, 15), 0) << count;
  }
}

TEST(BoardFileTest, FaultsNameTheFileTheLineAndTheItem) {
  std::string thirty_one = "Big\nSquares\n31\n";
  struct Case {
    std::string text;
    const char* expected;
  } cases[] = {
      {thirty_one,
       "boards\\town.brd, line 3: expected at most 30 square types, found 31"},
      {BoardText("Town\nSquares\n0\n", "0", {{2, 3, "40000"}}),
       "boards\\town.brd, line 5: expected a whole number from -32768 to "
       "32767 for the square in row 2, column 3, found \"40000\""},
      {"Town\nSquares\n1\n99999\nsquares\\road.sqr\n",
       "boards\\town.brd, line 4: expected a whole number from -32768 to "
       "32767 for the index of square type 1, found \"99999\""},
      {"Town\nSquares\n1\n1\n",
       "boards\\town.brd, line 5: expected the square file of square type 1, "
       "found the end of the file"},
      {"Town\nSquares\n0\n0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n",
       "boards\\town.brd, line 5: expected the square in row 2, column 1, "
       "found the end of the file"},
  };
  for (const Case& c : cases) {
    try {
      Parse(c.text);
      // Reached only when Parse returns without throwing, and it reports the message the case
      // expected.
      ADD_FAILURE() << c.expected;
    } catch (const DataError& e) {
      EXPECT_STREQ(e.what(), c.expected);
    }
  }
}

}  // namespace
}  // namespace korvane
