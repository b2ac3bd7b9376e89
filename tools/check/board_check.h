// Checks of one board file on its own: every square value must name one of
// the board's square types or be 0, bare ground.
#ifndef KORVANE_TOOLS_CHECK_BOARD_CHECK_H_
#define KORVANE_TOOLS_CHECK_BOARD_CHECK_H_

namespace korvane {

class FindingList;
struct LoadedBoard;

void CheckBoard(const LoadedBoard& board, FindingList& out);

// The item of the board file that holds the file of square type `j`, and
// the item that holds the square at `row`, `column` (all from 1).
int BoardTypeFileItem(int j);
int BoardSquareItem(int type_count, int row, int column);

}  // namespace korvane

#endif  // KORVANE_TOOLS_CHECK_BOARD_CHECK_H_
