// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One level of a data folder played from a plan of player actions on a
// LevelSession, without a window. The level simulator prints what it sees;
// the plan solver scores it. Both see the same play: the loop turns as the
// game's own run loop does, and the plan acts where the game would hand
// control to its host: after the first pass of the level (week 1), and right
// after each tick of the clock.
//
// Protocol: construct on a host whose random numbers are seeded as the run
// needs, then Run() once. The observer hears of every moment the plan may
// act, every week that closes, every action done and every action refused,
// in the order they happen.
//
// A run resumes a save instead of loading the level when given one: the
// plan's lines before the save's week are skipped, and the run goes on from
// the plan's actions of that week. A run on a LevelTable that outlives it
// (the plan solver's) rewinds that table to a save taken on it before,
// without reading the level's files again.
#ifndef KORVANE_TOOLS_SIM_SIMULATION_H_
#define KORVANE_TOOLS_SIM_SIMULATION_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/square_catalogue.h"
#include "components/component_engine.h"
#include "game/level_session.h"
#include "game/week_record.h"
#include "plan.h"

namespace korvane {

class CoreHost;
class RandomSource;
struct SavedLevel;

struct SimResult {
  enum class Status { kRan, kLoadFailed };
  Status status = Status::kRan;
  // won, raid, time, paused (the plan leaves the clock stopped) or running
  // (the run reached its last week first)
  std::string outcome = "running";
  std::string passcode;           // as DoneLevel showed it
  std::string error;              // the message of a failed load
  std::vector<WeekRecord> weeks;  // one per week boundary (the simulator's)
};

class SimulationObserver {
 public:
  virtual ~SimulationObserver() = default;
  // The level is loaded and about to run.
  virtual void Loaded(const LevelSession&) {}
  // The plan may act now, before its actions of the session's week.
  // (A save may be taken here, hence the session itself.)
  virtual void ActionsDue(LevelSession&) {}
  // A week closed, or the level ended at a week boundary; the session holds
  // what the clock took.
  virtual void WeekClosed(const LevelSession&) {}
  virtual void Done(const PlanAction&, const LevelSession&) {}
  virtual void Refused(const PlanAction&, const std::string&) {}
};

// The objects a level plays on.
struct LevelTable {
  explicit LevelTable(CoreHost& host)
      : engine(host), session(host, engine, squares) {}
  LevelTable(const LevelTable&) = delete;
  LevelTable& operator=(const LevelTable&) = delete;
  ComponentEngine engine;
  SquareCatalogue squares;
  LevelSession session;
};

class Simulation {
 public:
  // `weeks`: the run ends once this week has begun; by default the level's
  // week limit + 1.
  // `resume`, when not null, is a save read from `load_file` (named in a
  // failure's message); the run then plays that save's level.
  Simulation(CoreHost& host, int16_t level, const std::vector<PlanAction>& plan,
             std::optional<int> weeks, SimulationObserver& observer,
             const SavedLevel* resume = nullptr, std::string load_file = "");
  // Plays on `table`, whose host is `host`: loads the level when `rewind`
  // is null, else rewinds the table to `rewind`, a save taken on this table
  // (or another of the same level and data), and its random generator to
  // `generator` when given (see RewindLevel).
  Simulation(CoreHost& host, LevelTable& table, int16_t level,
             const std::vector<PlanAction>& plan, std::optional<int> weeks,
             SimulationObserver& observer, const SavedLevel* rewind,
             const RandomSource* generator = nullptr);
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  SimResult Run();
  const LevelSession& session() const { return session_; }

 private:
  bool Load();
  bool Resume();
  bool Going() const { return session_.run_state() == RunState::kGo; }
  void Play(bool resumed);
  void Ended();
  int WeekLimit() const;
  void Act();
  void Do(const PlanAction& a);
  std::string Refusal(const PlanAction& a);

  CoreHost& host_;
  int16_t level_;
  const std::vector<PlanAction>& plan_;
  std::optional<int> weeks_;
  SimulationObserver& observer_;
  const SavedLevel* resume_;
  bool rewind_ = false;
  const RandomSource* generator_ = nullptr;
  std::string load_file_;
  std::unique_ptr<LevelTable> own_table_;
  ComponentEngine& engine_;
  LevelSession& session_;
  SimResult result_;
  std::size_t next_ = 0;
};

}  // namespace korvane

#endif  // KORVANE_TOOLS_SIM_SIMULATION_H_
