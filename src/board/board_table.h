// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A 30 x 30 table of square indices addressed (row, column) from 1: what
// each square of the board is to show, or shows now. An address outside 1 to
// 30 raises ControlError 9; nothing is ever written outside the table.
#ifndef KORVANE_BOARD_BOARD_TABLE_H_
#define KORVANE_BOARD_BOARD_TABLE_H_

#include <array>
#include <cstdint>

namespace korvane {

class BoardTable {
 public:
  static constexpr int kSide = 30;

  int16_t At(int row, int column) const { return cells_[Offset(row, column)]; }
  void Set(int row, int column, int16_t index) {
    cells_[Offset(row, column)] = index;
  }
  void Fill(int16_t index) { cells_.fill(index); }

  // Raises ControlError 9 unless 1 <= value <= 30.
  static void CheckRange(int value);

  bool operator==(const BoardTable&) const = default;

 private:
  static int Offset(int row, int column);

  std::array<int16_t, kSide * kSide> cells_{};
};

}  // namespace korvane

#endif  // KORVANE_BOARD_BOARD_TABLE_H_
