// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board_table.h"

#include <string>

#include "host/control_error.h"

namespace korvane {

// The limits come from kSide, which is 30; the message states the same range.
void BoardTable::CheckRange(int value) {
  if (value < 1 || value > kSide) {
    throw ControlError(ControlError::kSubscriptOutOfRange,
                       "a board row or column runs from 1 to 30, not " +
                           std::to_string(value));
  }
}

// Offsets run row by row, for example (2, 3) gives 1 * 30 + 2 = 32, always within 0 to 899 once
// both parts are checked.
int BoardTable::Offset(int row, int column) {
  CheckRange(row);
  CheckRange(column);
  return (row - 1) * kSide + (column - 1);
}

}  // namespace korvane
