// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The painting of a board: the squares each tool covers, the fill across
// the wrapping edges, and the board's list of ground kept in step.

#include "board_paint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace korvane {
namespace {

// Each file joins the type list with an index one more than the list's size, so indexes run 1, 2,
// ... in list order; square_count is the number of files given, and every square holds fill.
// Board(1, {"a", "b"}) lists a as 1 and b as 2, with all squares 1.
BoardFile Board(int16_t fill, const std::vector<std::string>& types) {
  BoardFile board;
  for (const std::string& file : types) {
    board.types.push_back({static_cast<int16_t>(board.types.size() + 1), file});
  }
  board.square_count = static_cast<int16_t>(types.size());
  for (auto& row : board.squares) row.fill(fill);
  return board;
}

// Sorts the squares by row and then by column, so a tool's result compares equal whatever order it
// gives the squares in.
std::vector<std::pair<int, int>> Sorted(std::vector<BoardSquare> squares) {
  std::vector<std::pair<int, int>> sorted;
  for (BoardSquare at : squares) sorted.emplace_back(at.row, at.column);
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

TEST(BoardPaintTest, ARectangleCoversItsCornersWhicheverComesFirst) {
  const std::vector<std::pair<int, int>> kExpected = {
      {2, 4}, {2, 5}, {3, 4}, {3, 5}};
  // The corners may come in any order: (3,5) to (2,4) and (2,5) to (3,4) both span rows 2 to 3 and
  // columns 4 to 5.
  EXPECT_EQ(Sorted(RectangleSquares({3, 5}, {2, 4})), kExpected);
  EXPECT_EQ(Sorted(RectangleSquares({2, 5}, {3, 4})), kExpected);
  EXPECT_EQ(Sorted(RectangleSquares({7, 7}, {7, 7})),
            (std::vector<std::pair<int, int>>{{7, 7}}));
}

TEST(BoardPaintTest, ALineGoesThroughEverySquareBetweenItsEnds) {
  struct Case {
    BoardSquare a, b;
    std::vector<std::pair<int, int>> squares;  // in order from a
  };
  const Case kCases[] = {
      {{4, 4}, {4, 4}, {{4, 4}}},
      {{2, 3}, {2, 6}, {{2, 3}, {2, 4}, {2, 5}, {2, 6}}},
      {{5, 1}, {2, 1}, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},
      {{1, 1}, {3, 3}, {{1, 1}, {2, 2}, {3, 3}}},
      {{1, 1}, {2, 5}, {{1, 1}, {1, 2}, {2, 3}, {2, 4}, {2, 5}}},
      {{9, 9}, {8, 5}, {{9, 9}, {9, 8}, {8, 7}, {8, 6}, {8, 5}}},
  };
  // The squares are compared unsorted, so each line must start at a and end at b, one square per
  // step along the longer side. (1,1) to (2,5) moves five columns, and the row steps once, from 1
  // to 2, between columns 2 and 3.
  for (const Case& c : kCases) {
    std::vector<std::pair<int, int>> line;
    for (BoardSquare at : LineSquares(c.a, c.b)) {
      line.emplace_back(at.row, at.column);
    }
    EXPECT_EQ(line, c.squares) << c.a.row << "," << c.a.column << " to "
                               << c.b.row << "," << c.b.column;
  }
}

TEST(BoardPaintTest, AFillFollowsOneGroundAcrossTheEdges) {
  BoardFile board = Board(1, {"squares\\meadow.sq", "squares\\pond.sq"});
  // Pond in the four corners, which lie beside each other across the edges,
  // and in the middle, which touches none of them.
  for (auto [row, column] :
       {std::pair{1, 1}, {1, 15}, {15, 1}, {15, 15}, {8, 8}}) {
    // Rows and columns are counted from 1, the squares array from 0.
    board.squares[row - 1][column - 1] = 2;
  }
  EXPECT_EQ(
      Sorted(FillSquares(board, {15, 15})),
      (std::vector<std::pair<int, int>>{{1, 1}, {1, 15}, {15, 1}, {15, 15}}));
  EXPECT_EQ(Sorted(FillSquares(board, {8, 8})),
            (std::vector<std::pair<int, int>>{{8, 8}}));
  // The 15 by 15 board holds 225 squares. A fill on meadow takes all but the five pond squares,
  // reaching round the middle pond and across every edge.
  EXPECT_EQ(FillSquares(board, {2, 2}).size(), 225u - 5u);
}

TEST(BoardPaintTest, GroundTheBoardLacksJoinsItsList) {
  BoardFile board = Board(1, {"squares\\verge.sq"});
  // Pond is not listed yet, so it joins with the next index, 2, and square_count grows with it.
  ASSERT_TRUE(Paint(&board, {{2, 3}}, "squares\\pond.sq"));
  ASSERT_EQ(board.types.size(), 2u);
  EXPECT_EQ(board.types[1].file, "squares\\pond.sq");
  EXPECT_EQ(board.types[1].index, 2);
  EXPECT_EQ(board.square_count, 2);
  EXPECT_EQ(board.Square(2, 3), 2);
  EXPECT_NE(board.Write("boards\\b.brd").find("\n2, squares\\pond.sq\n"),
            std::string::npos);
  // Ground it lists, and bare ground, add nothing.
  ASSERT_TRUE(Paint(&board, {{2, 4}}, "squares\\verge.sq"));
  // The empty name paints 0, which needs no type entry.
  ASSERT_TRUE(Paint(&board, {{2, 5}}, ""));
  EXPECT_EQ(board.types.size(), 2u);
  EXPECT_EQ(board.Square(2, 4), 1);
  EXPECT_EQ(board.Square(2, 5), 0);
  EXPECT_EQ(GroundAt(board, {2, 3}), "squares\\pond.sq");
  EXPECT_EQ(GroundAt(board, {2, 5}), "");
  board.squares[0][0] = 9;  // names no type of the board
  // GroundAt gives "" for 0, but no value at all for an index the list lacks.
  EXPECT_EQ(GroundAt(board, {1, 1}), std::nullopt);
}

TEST(BoardPaintTest, ABoardListingThirtyGroundTypesTakesNoOther) {
  std::vector<std::string> types;
  for (int i = 1; i <= BoardFile::kMaxTypes; ++i) {
    types.push_back("squares\\g" + std::to_string(i) + ".sq");
  }
  BoardFile board = Board(1, types);
  // The text written before the refused paint, so the check after it shows the refusal changed
  // nothing.
  const std::string before = board.Write("boards\\full.brd");
  EXPECT_FALSE(Paint(&board, {{1, 1}}, "squares\\pond.sq"));
  EXPECT_EQ(board.Write("boards\\full.brd"), before);
  // A type the full list already holds still paints; it is the thirtieth, so the square holds 30.
  EXPECT_TRUE(Paint(&board, {{1, 1}}, "squares\\g30.sq"));
  EXPECT_EQ(board.Square(1, 1), 30);
}

}  // namespace
}  // namespace korvane
