// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks of one board file on its own: every square value must name one of
// the board's square types or be 0, bare ground; and where the rows are
// written a line each, every row holds 15 values.
#ifndef KORVANE_CHECK_BOARD_CHECK_H_
#define KORVANE_CHECK_BOARD_CHECK_H_

namespace korvane {

class DataReader;
class FindingList;
struct LoadedBoard;

void CheckBoard(const LoadedBoard& board, FindingList& out);

// The rows of the board file that `start` reads from its beginning: where
// they are written a line each, a line that does not hold 15 values is
// reported at that line. (The reader would only find the end of the file
// too early, or values left over, far from the row at fault.)
void CheckBoardRows(DataReader start, FindingList& out);

}  // namespace korvane

#endif  // KORVANE_CHECK_BOARD_CHECK_H_
