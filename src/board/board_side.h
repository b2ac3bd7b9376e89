// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot: 15 squares a side, addressed (row, column) from 1 to 15. Reaches
// across an edge come back on the far side: row 0 is row 15, row 16 is row 1.
#ifndef KORVANE_BOARD_BOARD_SIDE_H_
#define KORVANE_BOARD_BOARD_SIDE_H_

#include <array>
#include <cstdint>

namespace korvane {

inline constexpr int kBoardSide = 15;

inline constexpr bool OnBoard(int row, int column) {
  return row >= 1 && row <= kBoardSide && column >= 1 && column <= kBoardSide;
}

// Brings a row or column one step off the board back onto it.
inline constexpr int16_t WrapOnBoard(int value) {
  if (value < 1) return static_cast<int16_t>(value + kBoardSide);
  if (value > kBoardSide) return static_cast<int16_t>(value - kBoardSide);
  return static_cast<int16_t>(value);
}

struct BoardSquare {
  int16_t row;
  int16_t column;
};

// The four squares beside (row, column), across the edges where they wrap,
// in the order every walk over the board takes them: above, right, below,
// left.
inline constexpr std::array<BoardSquare, 4> WrappedNeighbours(int row,
                                                              int column) {
  return {{{WrapOnBoard(row - 1), WrapOnBoard(column)},
           {WrapOnBoard(row), WrapOnBoard(column + 1)},
           {WrapOnBoard(row + 1), WrapOnBoard(column)},
           {WrapOnBoard(row), WrapOnBoard(column - 1)}}};
}

}  // namespace korvane

#endif  // KORVANE_BOARD_BOARD_SIDE_H_
