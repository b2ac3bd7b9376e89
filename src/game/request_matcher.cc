// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/request_matcher.h"

#include <algorithm>

#include "board/board_side.h"
#include "components/comp_record.h"
#include "components/component_engine.h"
#include "game/building_table.h"

namespace korvane {

const RequestMatcher::Offers& RequestMatcher::ReadOffers(int16_t k) {
  Offers& offers = offers_[k];
  if (offers.first >= 0) return offers;
  offers.first = static_cast<int>(offer_requests_.size());
  if (const CompRecord* rec = engine_.record(k)) {
    for (const PliDef& reply : rec->Plis) {
      int16_t d = 0;
      for (int16_t r = 1; r <= requests_; ++r) {
        if (reply.PliName == want_names_[r]) d = r;
      }
      if (d > 0) {
        offer_requests_.push_back(d);
        answered_[d] = true;
      }
    }
  }
  offers.count = static_cast<int>(offer_requests_.size()) - offers.first;
  return offers;
}

bool RequestMatcher::Wanting() const {
  for (int16_t r = 1; r <= requests_; ++r) {
    if (answered_[r] && want_left_[r] > 0) return true;
  }
  return false;
}

void RequestMatcher::MatchRequests(int i) {
  last_served_ = Served::kNothing;
  const BuildingTable& table = table_;
  ComponentEngine& comps = engine_;
  const PlacedBlock requester = table.Entry(i);
  if (requester.erased()) return;
  const int16_t y = requester.row, x = requester.column;
  const int16_t c = requester.component, u = requester.unit;

  requests_ = comps.GetReqNo(c);
  if (requests_ <= 0) return;
  want_names_.assign(requests_ + 1, std::string());
  want_left_.assign(requests_ + 1, 0);
  int depth = -1;
  for (int16_t r = 1; r <= requests_; ++r) {
    want_names_[r] = comps.GetRequest(c, r);
    want_left_[r] = comps.GetRAmt(c, r, y, x, u);
    depth = std::max<int>(depth, comps.GetRMax(c, r, y, x, u));
  }
  // With a reach of 0 or less not even the requester is looked at.
  if (depth <= 0) return;

  // The components with buildings on the board, and how many of those
  // buildings reply to something requested.
  const int16_t components = comps.comp_count();
  answered_.assign(requests_ + 1, false);
  offers_.assign(components + 1, Offers());
  offer_requests_.clear();
  int answering = 0;
  for (int16_t k = 1; k <= components; ++k) {
    const CompRecord* rec = comps.record(k);
    if (rec == nullptr || rec->UnitNo <= 0 || ReadOffers(k).count == 0) {
      continue;
    }
    answering += rec->UnitNo;
    offers_[k].counted = true;
  }
  if (answering <= 0) return;

  if (Walk(y, x, depth)) {
    last_served_ = Served::kWalk;
    ServeMatches(c, u);
  } else {
    last_served_ = Served::kBoundedSearch;
    SearchBounded(y, x, c, u, depth, answering);
  }
}

bool RequestMatcher::Walk(int16_t y, int16_t x, int depth) {
  const BuildingTable& table = table_;
  const int16_t components = engine_.comp_count();
  std::array<std::array<bool, kBoardSide + 1>, kBoardSide + 1> seen{};
  walk_queue_[0] = {y, x, 0};
  int queued = 1;
  match_count_ = 0;
  // Entries are queued in order of distance: the first open entry whose
  // distance is below the depth is the next one, until one is too far.
  for (int next = 0; next < queued && walk_queue_[next].distance < depth;
       ++next) {
    const QueueEntry entry = walk_queue_[next];
    const PlacedBlock provider =
        table.Entry(table.BlockMap(entry.row, entry.column));
    const int16_t pc = provider.component;
    if (!provider.erased() && IsComponentIndex(pc, components)) {
      const Offers& offers = ReadOffers(pc);
      for (int m = offers.first; m < offers.first + offers.count; ++m) {
        if (match_count_ == kMatchSize) return false;
        matches_[match_count_++] = {static_cast<int16_t>(next),
                                    offer_requests_[m]};
      }
    }
    seen[entry.row][entry.column] = true;
    for (const auto& [nr, ns] : WrappedNeighbours(entry.row, entry.column)) {
      if (seen[nr][ns] || table.BlockMap(nr, ns) == 0) continue;
      // Queued whether or not it will be looked at, as the walk does.
      if (queued == kQueueSize) return false;
      walk_queue_[queued++] = {nr, ns,
                               static_cast<int16_t>(entry.distance + 1)};
    }
  }
  return true;
}

void RequestMatcher::ServeMatches(int16_t c, int16_t u) {
  const BuildingTable& table = table_;
  for (int m = 0; m < match_count_; ++m) {
    const int16_t d = matches_[m].request;
    if (want_left_[d] <= 0) continue;
    const QueueEntry& at = walk_queue_[matches_[m].entry];
    const PlacedBlock provider = table.Entry(table.BlockMap(at.row, at.column));
    // A negative stock gives a negative count and raises the want again.
    want_left_[d] -= engine_.DoRequest(
        c, u, provider.component, provider.unit, want_names_[d],
        static_cast<int16_t>(std::clamp(want_left_[d], -32768, 32767)));
  }
}

void RequestMatcher::SearchBounded(int16_t y, int16_t x, int16_t c, int16_t u,
                                   int depth, int answering) {
  const BuildingTable& table = table_;
  ComponentEngine& comps = engine_;
  const int16_t components = comps.comp_count();
  // Looking at a square reads only the table and the components' replies,
  // and serving changes only the variables: each building is served as soon
  // as it is looked at, in the order the looks come.
  //
  // A square is marked seen when it is queued: it is queued once, at its
  // distance from the requester, and the queue never outgrows the board.
  std::array<std::array<bool, kBoardSide + 1>, kBoardSide + 1> seen{};
  queue_[0] = {y, x, 0};
  seen[y][x] = true;
  int queued = 1;
  bool wanting = Wanting();
  for (int next = 0; next < queued; ++next) {
    if (answering <= 0 || !wanting) break;
    // Entries are queued in order of distance, so once one is too far, all
    // after it are too.
    const QueueEntry entry = queue_[next];
    if (entry.distance >= depth) break;
    const int16_t provider_entry = table.BlockMap(entry.row, entry.column);
    const PlacedBlock provider = table.Entry(provider_entry);
    const int16_t pc = provider.component;
    if (!provider.erased() && IsComponentIndex(pc, components)) {
      const Offers& offers = ReadOffers(pc);
      if (offers.counted) --answering;
      for (int m = offers.first; m < offers.first + offers.count; ++m) {
        const int16_t d = offer_requests_[m];
        if (want_left_[d] > 0) {
          int16_t moved = comps.DoRequest(
              c, u, pc, provider.unit, want_names_[d],
              static_cast<int16_t>(std::clamp(want_left_[d], -32768, 32767)));
          // A negative stock gives a negative count and raises the want
          // again.
          want_left_[d] -= moved;
        }
      }
      if (offers.count > 0) wanting = Wanting();
    }
    // Squares at the search's depth would never be looked at.
    if (entry.distance + 1 >= depth) continue;
    for (const auto& [nr, ns] : WrappedNeighbours(entry.row, entry.column)) {
      if (!seen[nr][ns] && table.BlockMap(nr, ns) != 0) {
        seen[nr][ns] = true;
        queue_[queued++] = {nr, ns, static_cast<int16_t>(entry.distance + 1)};
      }
    }
  }
}

}  // namespace korvane
