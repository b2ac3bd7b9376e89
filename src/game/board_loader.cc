/*
 * Fills the board from a board file. Each listed type is numbered from 1 in file order and added
 * to SquareBar1, and the picture read back from the square bar is handed to GameGrid1. Every
 * square value then goes both into layout_ and onto the grid, and BoardLayout answers from layout_
 * without asking the grid.
 */
#include "game/board_loader.h"

#include "board/board_file.h"
#include "board/game_grid.h"
#include "board/square_bar.h"
#include "game/korvane.h"
#include "host/data_reader.h"
#include "host/host.h"

namespace korvane {

int16_t BoardLoader::BoardLayout(int row, int column) const {
  // Off-board positions read 0, the value layout_ holds before any board is read.
  if (row < 1 || row > 15 || column < 1 || column > 15) return 0;
  return layout_[row - 1][column - 1];
}

void BoardLoader::ReadBoard(const std::string& path) {
  DataReader reader = DataReader::Open(game_.host().data(), path);
  BoardFile board = BoardFile::Read(reader);
  square_count_ = board.square_count;
  SquareBar& squares = *game_.SquareBar1();
  GameGrid& grid = *game_.GameGrid1();
  int16_t type = 0;
  for (const BoardFile::TypeEntry& entry : board.types) {
    ++type;
    squares.AddSq(type, entry.file);
    grid.AddPiece(type, squares.GetPict(type));
    game_.host().Yield();
  }
  for (int row = 1; row <= 15; ++row) {
    for (int column = 1; column <= 15; ++column) {
      int16_t value = board.Square(row, column);
      layout_[row - 1][column - 1] = value;
      grid.SetSquare(static_cast<int16_t>(row), static_cast<int16_t>(column),
                     value);
    }
    game_.host().Yield();
  }
}

}  // namespace korvane
