// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_paint.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>

namespace korvane {

std::optional<int16_t> GroundType(BoardFile* board, const std::string& ground) {
  // Bare ground needs no entry in the list of types.
  if (ground.empty()) return 0;
  for (std::size_t i = 0; i < board->types.size(); ++i) {
    // Types are numbered from 1, so types[i] is type i + 1.
    if (board->types[i].file == ground) return static_cast<int16_t>(i + 1);
  }
  // When the list is full, nothing is added and the board is left unchanged.
  if (board->types.size() >= BoardFile::kMaxTypes) return std::nullopt;
  BoardFile::TypeEntry entry;
  entry.index = static_cast<int16_t>(board->types.size() + 1);
  entry.file = ground;
  board->types.push_back(entry);
  // square_count is kept equal to the number of types listed.
  board->square_count = static_cast<int16_t>(board->types.size());
  return entry.index;
}

std::optional<std::string> GroundAt(const BoardFile& board, BoardSquare at) {
  int16_t value = board.Square(at.row, at.column);
  if (value == 0) return std::string();
  // A negative value, or one past the list, names no type.
  if (value < 0 || value > static_cast<int>(board.types.size())) {
    return std::nullopt;
  }
  return board.types[value - 1].file;
}

std::vector<BoardSquare> RectangleSquares(BoardSquare a, BoardSquare b) {
  std::vector<BoardSquare> squares;
  // The corners may come in any order: (5,2) and (3,4) give rows 3 to 5 and columns 2 to 4, which
  // is nine squares, row by row.
  for (int row = std::min(a.row, b.row); row <= std::max(a.row, b.row); ++row) {
    for (int column = std::min(a.column, b.column);
         column <= std::max(a.column, b.column); ++column) {
      squares.push_back(
          {static_cast<int16_t>(row), static_cast<int16_t>(column)});
    }
  }
  return squares;
}

std::vector<BoardSquare> LineSquares(BoardSquare a, BoardSquare b) {
  int rows = b.row - a.row;
  int columns = b.column - a.column;
  // One square per step along the longer axis leaves no gaps in the line.
  int steps = std::max(std::abs(rows), std::abs(columns));
  std::vector<BoardSquare> squares;
  for (int step = 0; step <= steps; ++step) {
    // Rounded to the nearer square, halves away from `a`.
    auto along = [&](int from, int by) {
      if (steps == 0) return static_cast<int16_t>(from);
      // From (1,1) to (2,4), steps is 3 and the rows go 1, 1, 2, 2 (step 1: (2+3)/6 = 0, step 2:
      // (4+3)/6 = 1), giving (1,1), (1,2), (2,3), (2,4).
      int twice = 2 * by * step;
      int whole = (std::abs(twice) + steps) / (2 * steps);
      return static_cast<int16_t>(from + (twice < 0 ? -whole : whole));
    };
    squares.push_back({along(a.row, rows), along(a.column, columns)});
  }
  return squares;
}

std::vector<BoardSquare> FillSquares(const BoardFile& board,
                                     BoardSquare start) {
  // `seen` is indexed from 0, so `start` must lie on the board.
  std::array<std::array<bool, kBoardSide>, kBoardSide> seen{};
  int16_t value = board.Square(start.row, start.column);
  std::vector<BoardSquare> squares;
  std::deque<BoardSquare> queue = {start};
  // A square is marked when it is queued, so each one is queued once and the squares come out
  // nearest first.
  seen[start.row - 1][start.column - 1] = true;
  while (!queue.empty()) {
    BoardSquare at = queue.front();
    queue.pop_front();
    squares.push_back(at);
    for (BoardSquare next : WrappedNeighbours(at.row, at.column)) {
      bool& next_seen = seen[next.row - 1][next.column - 1];
      // Only squares of the start's value are followed.
      if (next_seen || board.Square(next.row, next.column) != value) continue;
      next_seen = true;
      queue.push_back(next);
    }
  }
  return squares;
}

bool Paint(BoardFile* board, const std::vector<BoardSquare>& squares,
           const std::string& ground) {
  // The type is found, or added, before any square is written: on failure nothing is painted,
  // though with an empty list a new type is still added.
  std::optional<int16_t> type = GroundType(board, ground);
  if (!type) return false;
  for (BoardSquare at : squares) {
    // at() throws std::out_of_range for a square off the board, and the squares already painted
    // stay painted.
    board->squares.at(at.row - 1).at(at.column - 1) = *type;
  }
  return true;
}

}  // namespace korvane
