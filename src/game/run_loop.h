// Runs a level from the moment its briefing closes until the run state
// leaves "Go".
//
// Each turn runs one simulation pass when the clock's tick count stands at
// one of a week's two pass points (0 or 5 modulo 10) and no pass has run in
// that tick interval yet, tests whether every goal is met, and yields. One
// pass per interval, never a free-running repetition, so that a level's
// outcome does not depend on the speed of the machine; between passes the
// loop waits for the next event and costs no processor time.
//
// A pass walks the placed buildings phase by phase: releases, productions,
// requests, functions, maximums. Each phase fixes its last entry when it
// begins, skips erased entries and yields after every entry, so the player
// can build and destroy between two buildings.
#ifndef KORVANE_GAME_RUN_LOOP_H_
#define KORVANE_GAME_RUN_LOOP_H_

#include <cstdint>

namespace korvane {

class Korvane;

class RunLoop {
 public:
  explicit RunLoop(Korvane& game) : game_(game) {}

  // Returns when the loop has ended; the caller acts on the run state.
  void RunLevel();

  // The passes run since the level started: for tests.
  int64_t passes() const { return passes_; }

 private:
  void RunPass();
  void LevelWon();

  Korvane& game_;
  int64_t passes_ = 0;
};

}  // namespace korvane

#endif  // KORVANE_GAME_RUN_LOOP_H_
