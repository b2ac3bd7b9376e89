// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Records every level played through a level controller as a replay (see
// plan.h): how it began (the level, its seed, the sound, the pause) and,
// each at the moment it was taken, every tick of the clock and every action
// that changed the level (builds, destroys, the pause, the sound switch).
// What changes nothing (a choice in the toolbox, a look at a building, a
// refused action) is left out. The record of a level is kept until the next
// level's run begins, so a level just played can still be kept.
//
// A level resumed from a save is not recorded: what happened before it was
// saved is not known here.
#ifndef KORVANE_PLAN_REPLAY_RECORDER_H_
#define KORVANE_PLAN_REPLAY_RECORDER_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/level_controller.h"

namespace korvane {

class ReplayRecorder : public LevelObserver {
 public:
  // Adds itself to the controller's observers, and leaves them when it
  // goes. The controller should begin levels from seeds of its own
  // (set_seed_source), or the replay cannot name the seed.
  explicit ReplayRecorder(LevelController& controller);
  ~ReplayRecorder() override;
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  enum class State { kNothing, kRecorded, kResumed, kNoSeed };
  // Whether the last level played (or in play) was recorded, and if not
  // why: nothing played yet, a level resumed from a save, or one begun
  // without a seed of its own.
  State state() const { return state_; }
  int16_t level() const { return level_; }
  // The replay of the last level played (or in play) so far; `title`, when
  // given, is named in its opening comment.
  std::string Text(const std::string& title = "") const;

 private:
  void RunBegun(int32_t week) override;
  void Ticked(int32_t tick) override;
  void Acted(const PlayerAction& action, ActionResult result) override;

  LevelController& controller_;
  State state_ = State::kNothing;
  int16_t level_ = 0;
  uint64_t seed_ = 0;
  bool sound_ = false;
  bool paused_ = false;
  // The actions taken, each with its moment, in the order they began.
  struct Line {
    uint64_t at;
    std::string text;
  };
  std::vector<Line> lines_;
};

}  // namespace korvane

#endif  // KORVANE_PLAN_REPLAY_RECORDER_H_
