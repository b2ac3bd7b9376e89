// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The painting of a board: which squares a tool covers and what it leaves on
// them. Ground is named by its square file ("squares\lot.sq"); the empty
// name is bare ground, the square value 0. Painting a ground type that the
// board does not list yet adds it to the board's list of types.
//
// The board wraps: a square on the top row lies beside the one below it on
// the bottom row, and the same for the columns. A fill follows ground of one
// kind across the edges as the game's walks over the board do.
#ifndef KORVANE_STUDIO_BOARD_PAINT_H_
#define KORVANE_STUDIO_BOARD_PAINT_H_

#include <optional>
#include <string>
#include <vector>

#include "board/board_file.h"
#include "board/board_side.h"

namespace korvane {

// The type number of `ground` on `board`, the type added when the board
// does not list it; 0 for bare ground; nothing when the board lists as many
// types as it can hold.
std::optional<int16_t> GroundType(BoardFile* board, const std::string& ground);

// The ground a square shows: its type's square file, "" for bare ground, or
// nothing for a value that names no type of the board.
std::optional<std::string> GroundAt(const BoardFile& board, BoardSquare at);

// The squares of the rectangle with corners `a` and `b`, both included.
std::vector<BoardSquare> RectangleSquares(BoardSquare a, BoardSquare b);

// The squares from `a` to `b` in a straight line, both included: what a
// brush dragged faster than a square at a time has gone over.
std::vector<BoardSquare> LineSquares(BoardSquare a, BoardSquare b);

// The squares of the same value as `start` that can be reached from it, one
// step at a time to a square beside, across the edges too.
std::vector<BoardSquare> FillSquares(const BoardFile& board, BoardSquare start);

// Paints `squares` with `ground`; false, leaving the board as it was, when
// the ground would be a type beyond the most a board can list.
bool Paint(BoardFile* board, const std::vector<BoardSquare>& squares,
           const std::string& ground);

}  // namespace korvane

#endif  // KORVANE_STUDIO_BOARD_PAINT_H_
