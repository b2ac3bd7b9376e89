// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of buildings placed in the current level (`PlacedBlocks`) and
// the map of which entry stands on each square (`BlockMap`).
//
// Entries are numbered from 1 in the order of placement and never reused,
// moved or compacted within a level; a destroyed building's entry keeps its
// column and has -1 in its row, component and unit. A level holds at most
// 500 placements, destroyed ones included.
//
// Invariants: every live entry n stands on a square whose map value is n;
// every non-zero map value names a live entry on that square; the units of
// the live entries of one component are 1 to that component's unit count,
// each once.
#ifndef KORVANE_GAME_BUILDING_TABLE_H_
#define KORVANE_GAME_BUILDING_TABLE_H_

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/board_side.h"

namespace korvane {

struct PlacedBlock {
  int16_t row = 0;
  int16_t column = 0;
  int16_t component = 0;
  int16_t unit = 0;

  bool erased() const { return row == -1; }
  bool operator==(const PlacedBlock&) const = default;
};

class BuildingTable {
 public:
  static constexpr int kMaxPlaced = 500;

  // Empties the table and the map (a level load).
  void Clear();

  int16_t PlacedCount() const { return placed_count_; }
  bool Full() const { return placed_count_ >= kMaxPlaced; }

  // Entry n, 1 to PlacedCount; any other n gives an erased entry.
  const PlacedBlock& Entry(int n) const;

  // The entry standing on (row, column), 0 where none stands or the square
  // is off the board.
  int16_t BlockMap(int row, int column) const;

  // Records a new building; returns its entry number, or 0 (nothing
  // recorded) when the table is full, the square is off the board or taken.
  int16_t Place(int16_t row, int16_t column, int16_t component, int16_t unit);

  // Erases entry n: frees its square and renumbers the units of the same
  // component behind it, as the component engine does with its units.
  // Returns false (nothing changed) for an entry that is not live.
  bool Erase(int n);

  // Takes the entries of a saved level as entries 1 to entries.size() and
  // rebuilds the map from them. Returns an empty text when they make a
  // table (at most 500 entries, each erased or on a free square of the
  // board), else what is wrong; the table is then unchanged. The units are
  // checked against the engine by CheckInvariants.
  std::string Restore(const std::vector<PlacedBlock>& entries);

  // Checks the invariants against the component engine's unit counts;
  // returns an empty text when they hold, else what is wrong.
  std::string CheckInvariants(
      const std::function<int(int component)>& unit_count,
      int component_count) const;

 private:
  std::array<PlacedBlock, kMaxPlaced + 1> blocks_{};
  std::array<std::array<int16_t, kBoardSide + 1>, kBoardSide + 1> map_{};
  int16_t placed_count_ = 0;
};

}  // namespace korvane

#endif  // KORVANE_GAME_BUILDING_TABLE_H_
