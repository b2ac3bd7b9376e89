// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Request matching: the phase of a pass in which a building is served by
// the buildings around it that reply to its requests.
//
// From the requester's square the search walks the board breadth first
// over squares that hold a building, across the edges (the board wraps),
// up to the greatest reach of the requester's requests: a square at
// distance k is looked at when k is less than that reach, so at reach 1
// only the requester itself. Each square is queued once, when it is first
// reached, so one search looks at no more squares than the board has,
// whatever the reach; the squares come nearest first, and among squares at
// the same distance in the order they were reached, each square's
// neighbours taken above, right, below, left.
//
// Each reply of a building looked at that names one of the requests is a
// match, served at once (the last request of that name), moving as much as
// is still wanted. A building with a negative stock gives nothing and
// raises the amount wanted by its debt (the whole part below 0), once for
// each of its replies that matches; only buildings looked at after it can
// then serve the raised amount.
//
// The search stops as soon as nothing more can change hands: when every
// request that some building could answer wants nothing more, or when every
// building that could answer has been looked at (counted from the units of
// the components, which the table keeps one to a building).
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

  // Serves the requests of the building of PlacedBlocks entry `i`.
  void MatchRequests(int i);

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

  // Reads the offers of component k.
  const Offers& ReadOffers(int16_t k);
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
};

}  // namespace korvane

#endif  // KORVANE_GAME_REQUEST_MATCHER_H_
