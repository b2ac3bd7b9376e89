// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays a plan's actions through a level controller: a plan's by its weeks
// (the simulator's BetweenTurns does that), a replay's at the moments they
// were taken.
//
// ReplayDriver protocol: make it on the controller once the level is read
// and before its run begins, with a clock of the controller's own that does
// not tick (ReplayDriver::Clock), so that between two turns the run loop
// waits in a yield as the game's does. The driver hears every yield of the
// session and takes there each action whose moment has come, the clock's
// ticks among them; an action that finds the level elsewhere than it was
// recorded (another week, another tick, a refusal) is a fault, and the
// run ends. Past the replay's last action the clock ticks once in every
// wait, as the virtual clock does (an idle player's level), or the run
// ends there (a replay watched). Destroy it before the session goes.
#ifndef KORVANE_PLAN_REPLAY_DRIVER_H_
#define KORVANE_PLAN_REPLAY_DRIVER_H_

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "game/level_clock.h"
#include "game/level_controller.h"
#include "plan/plan.h"

namespace korvane {

// Takes one action of a plan (its tick, for kTick) through the controller,
// with `tag` handed back in the controller's Acted; a build names its
// facility, which is looked up among the level's.
ActionResult TakePlanAction(LevelController& controller, const PlanAction& a,
                            int tag);

class ReplayDriver {
 public:
  // A clock for the controller that never ticks by itself.
  class Clock : public LevelClock {
   public:
    void Start(int) override {}
    void Stop() override {}
  };

  // `actions` (a replay's, each with its moment) must outlive the driver;
  // `plan_name` names the replay in a fault's message.
  ReplayDriver(LevelController& controller,
               const std::vector<PlanAction>& actions, std::string plan_name);
  ~ReplayDriver();
  ReplayDriver(const ReplayDriver&) = delete;
  ReplayDriver& operator=(const ReplayDriver&) = delete;

  // What follows the last action: the level goes on as an idle player's
  // would, or its run ends at the next wait.
  enum class AfterLast { kIdle, kEnd };
  void set_after_last(AfterLast after) { after_last_ = after; }
  // Heard at every wait between two turns once its actions are taken, with
  // whether the clock ticked there: a window showing the replay paces its
  // waits by it.
  void set_after_wait(std::function<void(bool ticked)> after) {
    after_wait_ = std::move(after);
  }

  // Whether every action was taken.
  bool Done() const { return next_ >= actions_.size(); }
  // Why the replay stopped before its end: "FILE, line N: ...", or "".
  const std::string& fault() const { return fault_; }
  // The actions taken so far.
  std::size_t taken() const { return next_; }

 private:
  void AtYield(bool wait);
  void Take(const PlanAction& a);
  void Fail(const PlanAction& a, const std::string& what);

  LevelController& controller_;
  LevelSession& session_;
  const std::vector<PlanAction>& actions_;
  std::string plan_name_;
  std::size_t next_ = 0;
  std::string fault_;
  AfterLast after_last_ = AfterLast::kIdle;
  std::function<void(bool)> after_wait_;
};

}  // namespace korvane

#endif  // KORVANE_PLAN_REPLAY_DRIVER_H_
