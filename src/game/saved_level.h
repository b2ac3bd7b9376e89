// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A level in progress as a save holds it: everything that decides what
// happens next, taken between two turns of the run loop, without any of the
// level's data (which is read again from the data folder on resuming, and
// must be unchanged: the fingerprints say so).
#ifndef KORVANE_GAME_SAVED_LEVEL_H_
#define KORVANE_GAME_SAVED_LEVEL_H_

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/building_table.h"
#include "game/level_session.h"
#include "host/data_fingerprint.h"

namespace korvane {

// What is wrong with a save, as one message that names the file.
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SavedLevel {
  // The format this game writes and the newest it reads.
  // 2 added the goals' totals; a save of format 1 reads without them.
  static constexpr int kFormatVersion = 2;

  struct Scalar {
    std::string name;
    double value = 0;
    bool operator==(const Scalar&) const = default;
  };
  // Elements 1 to values.size(); the elements after them are 0.
  struct Array {
    std::string name;
    std::vector<double> values;
    bool operator==(const Array&) const = default;
  };
  // side × side cells, row by row from (1, 1); the cells outside are 0.
  struct Map {
    std::string name;
    int side = 0;
    std::vector<double> cells;
    bool operator==(const Map&) const = default;
  };

  std::string folder;  // the data folder, as the game was given it
  int16_t level = 0;   // the level file of the catalogue that was loaded
  std::vector<DataPrint> prints;
  CarriedState carried;
  int16_t chosen = 0;  // the toolbox's choice (CompClicked)
  std::string random;  // the random generator's state
  std::vector<PlacedBlock> buildings;
  // BlockMap by row, then column: 15 × 15 entry numbers.
  std::vector<int16_t> block_map;
  std::vector<int16_t> units;  // the unit count of components 1, 2, ...
  std::vector<Scalar> vars;    // the variable table, slot by slot
  std::vector<Array> arrays;
  std::vector<Map> maps;
  // Each goal's total at the last week's close, as the goals panel shows
  // it; empty before the first week closed, and in a save of format 1.
  std::vector<int16_t> goal_totals;

  bool operator==(const SavedLevel&) const = default;
};

}  // namespace korvane

#endif  // KORVANE_GAME_SAVED_LEVEL_H_
