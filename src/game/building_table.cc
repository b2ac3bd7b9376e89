// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/building_table.h"

#include <vector>

namespace korvane {

namespace {

// Returned by Entry for any number outside 1..placed_count_. Row -1 marks it erased, and component
// and unit are -1, as Erase leaves them.
const PlacedBlock kNoBlock{-1, 0, -1, -1};

}  // namespace

// Only the count and the map are reset; old entries in blocks_ stay until Place overwrites them,
// and Entry hides them by the count.
void BuildingTable::Clear() {
  placed_count_ = 0;
  for (auto& row : map_) row.fill(0);
}

const PlacedBlock& BuildingTable::Entry(int n) const {
  // Numbers start at 1, so blocks_[0] is never used.
  if (n < 1 || n > placed_count_) return kNoBlock;
  return blocks_[n];
}

int16_t BuildingTable::BlockMap(int row, int column) const {
  return OnBoard(row, column) ? map_[row][column] : 0;
}

int16_t BuildingTable::Place(int16_t row, int16_t column, int16_t component,
                             int16_t unit) {
  // Returns 0 for a full table, an off-board square or a taken square; otherwise it returns the
  // new entry's number, which the map keeps for that square.
  if (Full() || !OnBoard(row, column) || map_[row][column] != 0) return 0;
  int16_t n = ++placed_count_;
  blocks_[n] = {row, column, component, unit};
  map_[row][column] = n;
  return n;
}

bool BuildingTable::Erase(int n) {
  if (n < 1 || n > placed_count_ || blocks_[n].erased()) return false;
  PlacedBlock& gone = blocks_[n];
  // The entry keeps its number, so later numbers never shift and an erased entry still counts
  // towards the limit.
  map_[gone.row][gone.column] = 0;
  gone.row = -1;
  // Units of the same component above the erased one move down by one, so each component's units
  // stay numbered 1..count; erasing unit 2 of three makes unit 3 unit 2.
  for (int i = 1; i <= placed_count_; ++i) {
    PlacedBlock& other = blocks_[i];
    if (other.component == gone.component && other.unit > gone.unit) {
      --other.unit;
    }
  }
  gone.component = -1;
  gone.unit = -1;
  return true;
}

std::string BuildingTable::Restore(const std::vector<PlacedBlock>& entries) {
  if (entries.size() > static_cast<std::size_t>(kMaxPlaced)) {
    return std::to_string(entries.size()) + " buildings, more than the " +
           std::to_string(kMaxPlaced) + " a level holds";
  }
  // The entries are built in a local table and copied in only at the end, so a failing entry
  // leaves this table as it was.
  BuildingTable table;
  for (const PlacedBlock& b : entries) {
    const int n = table.placed_count_ + 1;
    // An erased entry takes its number without touching the map.
    if (b.erased()) {
      if (b.component != -1 || b.unit != -1 || b.column < 0 ||
          b.column > kBoardSide) {
        return "entry " + std::to_string(n) + " is erased but not cleared";
      }
      table.blocks_[n] = b;
      table.placed_count_ = static_cast<int16_t>(n);
      continue;
    }
    if (!OnBoard(b.row, b.column)) {
      return "entry " + std::to_string(n) + " stands off the board";
    }
    // With the size and the board already checked, Place can fail here only on a taken square.
    if (table.Place(b.row, b.column, b.component, b.unit) == 0) {
      return "entry " + std::to_string(n) + " stands on a square taken by " +
             "entry " + std::to_string(table.BlockMap(b.row, b.column));
    }
  }
  *this = table;
  return "";
}

std::string BuildingTable::CheckInvariants(
    const std::function<int(int component)>& unit_count,
    int component_count) const {
  std::vector<std::vector<int>> seen(component_count + 1);
  for (int n = 1; n <= placed_count_; ++n) {
    const PlacedBlock& b = blocks_[n];
    if (b.erased()) continue;
    if (!OnBoard(b.row, b.column) || map_[b.row][b.column] != n) {
      return "entry " + std::to_string(n) + " is not on the map";
    }
    if (b.component < 1 || b.component > component_count) {
      return "entry " + std::to_string(n) + " names no component";
    }
    seen[b.component].push_back(b.unit);
  }
  // The reverse check: every nonzero square must name a live entry that stands on that very
  // square.
  for (int r = 1; r <= kBoardSide; ++r) {
    for (int c = 1; c <= kBoardSide; ++c) {
      int n = map_[r][c];
      if (n == 0) continue;
      if (n > placed_count_ || blocks_[n].erased() || blocks_[n].row != r ||
          blocks_[n].column != c) {
        return "square " + std::to_string(r) + "," + std::to_string(c) +
               " names entry " + std::to_string(n) + " that is not there";
      }
    }
  }
  for (int comp = 1; comp <= component_count; ++comp) {
    int count = unit_count(comp);
    std::vector<int> marks(count + 1, 0);
    if (static_cast<int>(seen[comp].size()) != count) {
      return "component " + std::to_string(comp) + " has " +
             std::to_string(seen[comp].size()) + " buildings but " +
             std::to_string(count) + " units";
    }
    for (int unit : seen[comp]) {
      // marks[unit]++ both tests and sets the mark, so a second building with the same unit is
      // caught.
      if (unit < 1 || unit > count || marks[unit]++) {
        return "component " + std::to_string(comp) + " has unit " +
               std::to_string(unit) + " twice or out of range";
      }
    }
  }
  return "";
}

}  // namespace korvane
