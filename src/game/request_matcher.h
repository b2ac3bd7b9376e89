// Serves the requests of one placed building, once per simulation pass.
//
// The search is breadth-first over squares that carry buildings, starting
// at the requester's own square and reaching as far as its longest request
// reaches; an empty square breaks the chain, and the board wraps round at
// its edges. Every reply of a looked-at building that names one of the
// requests is a match; the matches are then served in the order found,
// nearest first, each through the component engine's DoRequest until the
// request is met or the provider's stock is spent.
//
// A square is marked seen when it is looked at, not when it is queued, so a
// square next to two looked-at squares can be queued (and looked at) more
// than once; the working tables grow as needed, so no board can overflow
// them.
#ifndef KORVANE_GAME_REQUEST_MATCHER_H_
#define KORVANE_GAME_REQUEST_MATCHER_H_

#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

class Korvane;

class RequestMatcher {
 public:
  explicit RequestMatcher(Korvane& game) : game_(game) {}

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

  Korvane& game_;
  // Working tables, kept between calls only to save allocations.
  std::vector<std::string> want_names_;
  std::vector<int> want_left_;
  std::vector<QueueEntry> queue_;
  std::vector<Match> matches_;
};

}  // namespace korvane

#endif  // KORVANE_GAME_REQUEST_MATCHER_H_
