// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Request matching: the phase of a pass in which a building is served by
// the buildings around it that reply to its requests.
//
// From the requester's square the search walks the board breadth first
// over squares that hold a building, across the edges (the board wraps),
// up to the greatest reach of the requester's requests: a square at
// distance k is looked at when k is less than that reach, so at reach 1
// only the requester itself. The squares come nearest first, and among
// squares at the same distance in the order they were queued, each
// square's neighbours taken above, right, below, left.
//
// The walk. A square is marked seen when it is looked at, not when it is
// queued: a square beside two squares looked at before it is queued twice
// and looked at twice, and every reply of a building looked at that names
// one of the requests is recorded as a match, once per look. The matches
// are then served in the order they were recorded (the last request of
// that name), each moving as much as is still wanted; a second match of
// the same building finds the request met or the stock spent, except that
// a building with a negative stock gives a negative count and raises the
// amount wanted again, once per match. The walk keeps its queue and its
// matches in tables of 250 entries each, so its cost is bounded by them.
//
// Beyond its tables. Where the walk would queue more than 250 squares or
// record more than 250 matches (a long reach over a crowded board, whose
// squares the walk queues again and again), the building is served by the
// bounded search instead; the walk has moved nothing by then. That search
// queues each square once, when it is first reached, so it looks at no
// more squares than the board has whatever the reach; it serves each
// building as soon as it is looked at, a debt raising the want once for
// each of the building's matching replies, and it stops as soon as nothing
// more can change hands: when every request that some building could
// answer wants nothing more, or when every building that could answer has
// been looked at (counted from the units of the components, which the table
// keeps one to a building).
//
// Where no building on the board replies to any of the requests, nothing
// can change hands and neither is run.
#ifndef KORVANE_GAME_REQUEST_MATCHER_H_
#define KORVANE_GAME_REQUEST_MATCHER_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/board_side.h"

namespace korvane {

class BuildingTable;
class ComponentEngine;

class RequestMatcher {
 public:
  RequestMatcher(ComponentEngine& engine, const BuildingTable& table)
      : engine_(engine), table_(table) {}

  // The walk's tables.
  static constexpr int kQueueSize = 250;
  static constexpr int kMatchSize = 250;

  // Serves the requests of the building of PlacedBlocks entry `i`.
  void MatchRequests(int i);

  // How the last call served its building, for tests and benchmarks.
  enum class Served { kNothing, kWalk, kBoundedSearch };
  Served last_served() const { return last_served_; }

 private:
  struct QueueEntry {
    int16_t row;
    int16_t column;
    int16_t distance;
  };
  // What the replies of one component answer, read once per search: a run
  // of offer_requests_, one request number per matching reply in the order
  // of the replies.
  struct Offers {
    int first = -1;  // -1: not read yet
    int count = 0;
    bool counted = false;  // its units are in the count of answering ones
  };

  struct Match {
    int16_t entry;    // the position in the walk's queue
    int16_t request;  // the last request of the reply's name
  };

  // Reads the offers of component k.
  const Offers& ReadOffers(int16_t k);
  // The walk from (y, x) to `depth`, recording its matches; false when its
  // tables would overflow.
  bool Walk(int16_t y, int16_t x, int depth);
  // Serves the walk's matches to unit u of component c.
  void ServeMatches(int16_t c, int16_t u);
  // The bounded search from (y, x) to `depth`, serving as it goes;
  // `answering` counts the buildings that could answer.
  void SearchBounded(int16_t y, int16_t x, int16_t c, int16_t u, int depth,
                     int answering);
  // Whether a request that some reply read so far answers still wants more.
  bool Wanting() const;

  ComponentEngine& engine_;
  const BuildingTable& table_;
  // Working tables, kept between calls only to save allocations.
  int16_t requests_ = 0;
  std::vector<std::string> want_names_;
  std::vector<int> want_left_;
  std::vector<bool> answered_;
  std::vector<Offers> offers_;
  std::vector<int16_t> offer_requests_;
  std::array<QueueEntry, kBoardSide * kBoardSide> queue_;
  std::array<QueueEntry, kQueueSize> walk_queue_;
  std::array<Match, kMatchSize> matches_;
  int match_count_ = 0;
  Served last_served_ = Served::kNothing;
};

}  // namespace korvane

#endif  // KORVANE_GAME_REQUEST_MATCHER_H_
