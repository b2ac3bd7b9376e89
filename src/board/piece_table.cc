// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/piece_table.h"

#include <algorithm>
#include <utility>

#include "host/control_error.h"

namespace korvane {

// Keeps one entry per index: a known index is erased and appended again at the end, so it never
// counts against the limit, while a new index beyond 50 entries throws before anything changes.
void PieceTable::Add(int16_t index, std::string picture) {
  auto same =
      std::find_if(entries_.begin(), entries_.end(),
                   [index](const Entry& e) { return e.index == index; });
  if (same != entries_.end()) {
    entries_.erase(same);
  } else if (count() >= kCapacity) {
    throw ControlError(ControlError::kSubscriptOutOfRange,
                       "the board holds pictures for at most 50 square "
                       "indices");
  }
  entries_.push_back({index, std::move(picture)});
}

const std::string* PieceTable::Find(int16_t index) const {
  // Searching from the back returns the latest registration.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->index == index) return &it->picture;
  }
  return nullptr;
}

}  // namespace korvane
