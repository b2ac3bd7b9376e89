// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's piece table: which picture file shows each square index.
//
// A registration of an index supersedes every earlier one. The game
// registers the square types of its board again at every level start and
// never empties the table, so appending every registration would run past
// any fixed table in a long game. Instead the table keeps one entry per
// index: a new registration of a known index replaces that entry and moves
// it to the end, so the entries stay in the order of their latest
// registration and a lookup answers exactly as "the last entry with this
// index" would. Only 50 different indices fit; registering a 51st different
// index raises ControlError 9 and leaves the table as it was.
#ifndef KORVANE_BOARD_PIECE_TABLE_H_
#define KORVANE_BOARD_PIECE_TABLE_H_

#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

class PieceTable {
 public:
  static constexpr int kCapacity = 50;

  struct Entry {
    int16_t index;
    std::string picture;
  };

  void Add(int16_t index, std::string picture);

  // The picture of the latest registration of `index`, or nullptr when the
  // index was never registered.
  const std::string* Find(int16_t index) const;

  int count() const { return static_cast<int>(entries_.size()); }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace korvane

#endif  // KORVANE_BOARD_PIECE_TABLE_H_
