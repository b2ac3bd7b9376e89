// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Request matching: the phase of a pass in which a building is served by
// the buildings around it that reply to its requests.
//
// From the requester's square the search walks the board breadth first
// over squares that hold a building, across the edges (the board wraps),
// up to the greatest reach of the requester's requests. Each building found
// that replies to one of the requests is a match; matches are served in the
// order they were found (nearest first), each moving as much as is still
// wanted.
#ifndef KORVANE_GAME_REQUEST_MATCHER_H_
#define KORVANE_GAME_REQUEST_MATCHER_H_

#include <cstdint>
#include <string>
#include <vector>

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
    bool done;
  };
  struct Match {
    int queue_entry;
    std::string name;
  };

  ComponentEngine& engine_;
  const BuildingTable& table_;
  // Working tables, kept between calls only to save allocations.
  std::vector<std::string> want_names_;
  std::vector<int> want_left_;
  std::vector<QueueEntry> queue_;
  std::vector<Match> matches_;
};

}  // namespace korvane

#endif  // KORVANE_GAME_REQUEST_MATCHER_H_
