// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One level of a data folder played from a plan of player actions, without
// a window: a plan-driven client of the game's LevelController on its
// virtual clock. The level simulator prints what it sees; the plan solver
// scores it. Both see the same play as the game: the plan acts where the
// run loop is between two turns, which is where the game hands control to
// its host: after the first pass of the level (week 1), and right after
// each tick of the clock.
//
// Protocol: make a LevelController on a host whose random numbers are
// seeded as the run needs, then a Simulation on it, and Run() once. The
// observer hears of everything the controller tells, in the order it
// happens, before the plan acts: the level shown, every moment between two
// turns (where the plan may act next, and a save may be taken), every week
// that closes, every action of the plan and what became of it (its tag is
// its place in the plan, from 1), and the level's end.
//
// A replay (a plan whose actions say when they were taken) is played at
// those moments by a ReplayDriver, on a clock of its own; a replay that no
// longer fits the level ends the run, and SimResult::error says where.
//
// A run resumes a save instead of loading the level when given one: the
// plan's lines before the save's week are skipped, and the run goes on from
// the plan's actions of that week. A controller that outlives its runs (the
// plan solver's) is rewound to a save taken on it before, without reading
// the level's files again.
#ifndef KORVANE_TOOLS_SIM_SIMULATION_H_
#define KORVANE_TOOLS_SIM_SIMULATION_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/level_controller.h"
#include "game/week_record.h"
#include "plan/plan.h"
#include "plan/replay_driver.h"

namespace korvane {

class RandomSource;
struct SavedLevel;

// How a simulator's run ended: the level won, raided or out of time; the
// clock left paused by the plan; or still running when the run reached its
// last week.
enum class SimOutcome { kRunning, kWon, kRaided, kOutOfTime, kPaused };

// The simulator's word for an outcome: running, won, raid, time, paused.
const char* SimOutcomeText(SimOutcome outcome);

struct SimResult {
  enum class Status { kRan, kLoadFailed };
  Status status = Status::kRan;
  SimOutcome outcome = SimOutcome::kRunning;
  int refused = 0;       // the plan's actions that were refused
  std::string passcode;  // as DoneLevel showed it
  std::string error;     // the message of a failed load, or a replay's fault
  std::vector<WeekRecord> weeks;  // one per week boundary (the simulator's)
  std::vector<std::string> goal_columns;  // the weeks' goal columns (its too)
};

// Where a run starts: at the level's beginning, or from a save.
struct SimStart {
  const SavedLevel* save = nullptr;
  std::string save_name;  // the save's file, named in a failure's message
  // The save was taken on this controller (or another of the same level
  // and data): the level is rewound to it, not read again, and its random
  // generator set to `generator` when given (see RewindLevel).
  bool rewind = false;
  const RandomSource* generator = nullptr;
  // The plan's file, named in a replay's fault.
  std::string plan_name;
};

class Simulation : private LevelObserver {
 public:
  // `weeks`: the run ends once this week has begun; by default the level's
  // week limit + 1. `start.save`, when given, is played instead of level
  // `level`.
  Simulation(LevelController& controller, int16_t level,
             const std::vector<PlanAction>& plan, std::optional<int> weeks,
             LevelObserver& observer, SimStart start = {});
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  SimResult Run();
  const LevelSession& session() const { return controller_.session(); }

 private:
  bool CheckLevel();
  bool Resume();
  int WeekLimit() const;
  void Do(std::size_t index);

  // What the controller tells the plan.
  void LevelFailed(const std::string& message) override;
  void BetweenTurns() override;
  void LevelEnded(const LevelEnd& end) override;
  void Acted(const PlayerAction& action, ActionResult result) override;

  LevelController& controller_;
  int16_t level_;
  const std::vector<PlanAction>& plan_;
  std::optional<int> weeks_;
  LevelObserver& observer_;
  SimStart start_;
  SimResult result_;
  std::size_t next_ = 0;
  const bool timed_;
  const ReplayDriver* replay_ = nullptr;
};

}  // namespace korvane

#endif  // KORVANE_TOOLS_SIM_SIMULATION_H_
