// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference walk of request matching: a square is marked seen when it
// is looked at, not when it is queued, so a square next to several squares
// looked at before it is queued, looked at and matched once for each of
// them, and every such copy queues its own neighbours again (64,463 looks
// for the 225 squares of a full board at reach 15). Its queue and its
// matches have no bound.
//
// Not part of the game: kept as the reference that the request matcher's
// tests compare it with, and as the peer of its benchmark.
#ifndef KORVANE_TESTS_GAME_REVISITING_SEARCH_H_
#define KORVANE_TESTS_GAME_REVISITING_SEARCH_H_

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/board_side.h"
#include "components/component_engine.h"
#include "game/building_table.h"

namespace korvane {

class RevisitingSearch {
 public:
  RevisitingSearch(ComponentEngine& engine, const BuildingTable& table)
      : engine_(engine), table_(table) {}

  // Serves the requests of the building of entry `i`; returns how many
  // squares the search looked at, copies included.
  long MatchRequests(int i) {
    const PlacedBlock requester = table_.Entry(i);
    if (requester.erased()) return 0;
    const int16_t y = requester.row, x = requester.column;
    const int16_t c = requester.component, u = requester.unit;
    const int16_t requests = engine_.GetReqNo(c);
    if (requests <= 0) return 0;
    std::vector<std::string>& want_names = want_names_;
    std::vector<int>& want_left = want_left_;
    want_names.assign(requests + 1, std::string());
    want_left.assign(requests + 1, 0);
    int depth = -1;
    for (int16_t r = 1; r <= requests; ++r) {
      want_names[r] = engine_.GetRequest(c, r);
      want_left[r] = engine_.GetRAmt(c, r, y, x, u);
      depth = std::max<int>(depth, engine_.GetRMax(c, r, y, x, u));
    }

    std::array<std::array<bool, 16>, 16> seen{};
    std::vector<Entry>& queue = queue_;
    std::vector<Match>& matches = matches_;
    queue.assign(1, {y, x, 0});
    matches.clear();
    long looks = 0;
    for (std::size_t next = 0; next < queue.size(); ++next) {
      if (queue[next].distance >= depth) break;
      const Entry entry = queue[next];
      ++looks;
      ++looks_at_[entry.row][entry.column];
      const PlacedBlock provider =
          table_.Entry(table_.BlockMap(entry.row, entry.column));
      if (!provider.erased()) {
        for (int16_t p = 1; p <= engine_.GetPliNo(provider.component); ++p) {
          std::string offer = engine_.GetReply(provider.component, p);
          if (std::find(want_names.begin() + 1, want_names.end(), offer) !=
              want_names.end()) {
            matches.push_back({next, offer});
          }
        }
      }
      seen[entry.row][entry.column] = true;
      const int around[4][2] = {{entry.row - 1, entry.column},
                                {entry.row, entry.column + 1},
                                {entry.row + 1, entry.column},
                                {entry.row, entry.column - 1}};
      for (const auto& [r, s] : around) {
        int16_t nr = WrapOnBoard(r), ns = WrapOnBoard(s);
        if (!seen[nr][ns] && table_.BlockMap(nr, ns) != 0) {
          queue.push_back({nr, ns, static_cast<int16_t>(entry.distance + 1)});
        }
      }
    }

    for (const Match& match : matches) {
      const Entry& at = queue[match.entry];
      const PlacedBlock provider =
          table_.Entry(table_.BlockMap(at.row, at.column));
      if (provider.erased()) continue;
      int d = 0;
      for (int16_t r = 1; r <= requests; ++r) {
        if (want_names[r] == match.name) d = r;
      }
      if (d > 0 && want_left[d] > 0) {
        want_left[d] -= engine_.DoRequest(
            c, u, provider.component, provider.unit, match.name,
            static_cast<int16_t>(std::clamp(want_left[d], -32768, 32767)));
      }
    }
    return looks;
  }

  // How often each square (row, column) was looked at, over every call.
  using Looks = std::array<std::array<int, 16>, 16>;
  const Looks& looks_at() const { return looks_at_; }

 private:
  struct Entry {
    int16_t row, column, distance;
  };
  struct Match {
    std::size_t entry;
    std::string name;
  };

  ComponentEngine& engine_;
  const BuildingTable& table_;
  // Kept between calls only to save allocations, as the game kept them.
  std::vector<std::string> want_names_;
  std::vector<int> want_left_;
  std::vector<Entry> queue_;
  std::vector<Match> matches_;
  Looks looks_at_{};
};

}  // namespace korvane

#endif  // KORVANE_TESTS_GAME_REVISITING_SEARCH_H_
