// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks of one board file on its own: every square value must name one of
// the board's square types or be 0, bare ground.
#ifndef KORVANE_CHECK_BOARD_CHECK_H_
#define KORVANE_CHECK_BOARD_CHECK_H_

namespace korvane {

class FindingList;
struct LoadedBoard;

void CheckBoard(const LoadedBoard& board, FindingList& out);

}  // namespace korvane

#endif  // KORVANE_CHECK_BOARD_CHECK_H_
