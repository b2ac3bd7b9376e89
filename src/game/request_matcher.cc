// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/request_matcher.h"

#include <algorithm>
#include <array>

#include "board/board_side.h"
#include "components/component_engine.h"
#include "game/building_table.h"

namespace korvane {

void RequestMatcher::MatchRequests(int i) {
  const BuildingTable& table = table_;
  ComponentEngine& comps = engine_;
  const PlacedBlock requester = table.Entry(i);
  if (requester.erased()) return;
  const int16_t y = requester.row, x = requester.column;
  const int16_t c = requester.component, u = requester.unit;

  const int16_t requests = comps.GetReqNo(c);
  if (requests <= 0) return;
  want_names_.assign(requests + 1, std::string());
  want_left_.assign(requests + 1, 0);
  int depth = -1;
  for (int16_t r = 1; r <= requests; ++r) {
    want_names_[r] = comps.GetRequest(c, r);
    want_left_[r] = comps.GetRAmt(c, r, y, x, u);
    depth = std::max<int>(depth, comps.GetRMax(c, r, y, x, u));
  }

  std::array<std::array<bool, 16>, 16> seen{};
  queue_.clear();
  matches_.clear();
  queue_.push_back({y, x, 0, false});
  for (std::size_t next = 0; next < queue_.size(); ++next) {
    // Entries are queued in order of distance, so the first open entry is
    // the next one; once one is too far, all after it are too.
    if (queue_[next].distance >= depth) break;
    QueueEntry& entry = queue_[next];
    const int16_t provider_entry = table.BlockMap(entry.row, entry.column);
    const PlacedBlock provider = table.Entry(provider_entry);
    if (!provider.erased()) {
      const int16_t replies = comps.GetPliNo(provider.component);
      for (int16_t p = 1; p <= replies; ++p) {
        std::string offer = comps.GetReply(provider.component, p);
        for (int16_t r = 1; r <= requests; ++r) {
          if (offer == want_names_[r]) {
            matches_.push_back({static_cast<int>(next), offer});
            break;
          }
        }
      }
    }
    entry.done = true;
    seen[entry.row][entry.column] = true;
    const int16_t row = entry.row, column = entry.column;
    const int16_t distance = entry.distance;
    const std::array<std::array<int, 2>, 4> around = {{{row - 1, column},
                                                       {row, column + 1},
                                                       {row + 1, column},
                                                       {row, column - 1}}};
    for (const auto& [r, s] : around) {
      int16_t nr = WrapOnBoard(r), ns = WrapOnBoard(s);
      if (!seen[nr][ns] && table.BlockMap(nr, ns) != 0) {
        queue_.push_back({nr, ns, static_cast<int16_t>(distance + 1), false});
      }
    }
  }

  for (const Match& match : matches_) {
    const QueueEntry& at = queue_[match.queue_entry];
    const PlacedBlock provider = table.Entry(table.BlockMap(at.row, at.column));
    if (provider.erased()) continue;
    int d = 0;
    for (int16_t r = 1; r <= requests; ++r) {
      if (want_names_[r] == match.name) d = r;
    }
    if (d > 0 && want_left_[d] > 0) {
      int16_t moved = comps.DoRequest(
          c, u, provider.component, provider.unit, match.name,
          static_cast<int16_t>(std::clamp(want_left_[d], -32768, 32767)));
      // A negative stock gives a negative count and raises the want again.
      want_left_[d] -= moved;
    }
  }
}

}  // namespace korvane
