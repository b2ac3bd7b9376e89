// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the checker has read of a data folder, file by file, as the game's
// readers give it: each record keeps the lines of its items. A file named
// by several levels is read once; `ok` tells whether the game's reader
// accepted it.
#ifndef KORVANE_CHECK_LOADED_DATA_H_
#define KORVANE_CHECK_LOADED_DATA_H_

#include <string>
#include <vector>

#include "board/board_file.h"
#include "board/square_file.h"
#include "components/comp_record.h"
#include "game/level_file.h"

namespace korvane {

struct LoadedComponent {
  std::string file;  // as the data first named it
  bool missing = false;
  bool ok = false;
  CompRecord rec;
};

struct LoadedSquare {
  std::string file;
  bool missing = false;
  bool ok = false;
  SquareFile square;
};

struct LoadedBoard {
  std::string file;
  bool missing = false;
  bool ok = false;
  BoardFile board;
  // Type j of the board is types[j - 1]; nullptr when its file did not read.
  std::vector<const LoadedSquare*> types;
};

struct LoadedLevel {
  int number = 0;
  std::string file;
  LevelData data;
  // Component j of the level is comps[j - 1]; nullptr when it did not read.
  std::vector<const LoadedComponent*> comps;
  const LoadedBoard* board = nullptr;  // nullptr when it did not read

  // The line in the level file of component j (from 1).
  int ComponentLine(std::size_t j) const { return data.components[j - 1].line; }
};

}  // namespace korvane

#endif  // KORVANE_CHECK_LOADED_DATA_H_
