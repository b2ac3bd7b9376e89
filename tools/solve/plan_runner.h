// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays candidate plans of one level for the plan solver and keeps what the
// search and the report need of each run: the outcome, the week of victory,
// the budget and suspicion of every week and each goal's weekly total.
//
// A run is the simulator's own play of the plan (Simulation) on a host
// seeded with the level's seed, so a plan scores here exactly as
// korvane-sim plays it. A runner loads the level once, on its first play,
// and from then on rewinds its objects to a save kept in memory: the
// level's start, or the week where a plan parts from one played before
// (PlayedPlan). A runner belongs to one thread; a PlayedPlan may be shared
// by all.
#ifndef KORVANE_TOOLS_SOLVE_PLAN_RUNNER_H_
#define KORVANE_TOOLS_SOLVE_PLAN_RUNNER_H_

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/saved_level.h"
#include "host/random_source.h"
#include "plan/plan.h"

namespace korvane {

// One building of a plan: component c (1 to the level's count) on a square
// in a week.
struct Build {
  int week = 1;
  int comp = 1;
  int row = 1;
  int column = 1;
  bool operator==(const Build&) const = default;
};

// What the search needs to know of a level before it plays it.
struct LevelFacts {
  struct Comp {
    std::string name;
    double price = 0;
    std::vector<std::pair<int, int>> squares;  // (row, column) that hold it
    std::vector<std::string> requests;  // what it asks its neighbours for
    std::vector<std::string> replies;   // what it hands to those who ask
  };
  std::vector<Comp> comps;  // component c at c - 1
  struct Goal {
    std::string attribute;
    double limit = 0;
  };
  std::vector<Goal> goals;
  int week_limit = 0;
  int raid_limit = 0;
  int32_t budget = 0;
};

struct PlanRun {
  enum class Outcome { kWon, kRaided, kOutOfTime, kRunning };
  Outcome outcome = Outcome::kRunning;
  int victory_week = 0;  // the week the level was won in
  // Per week closed, in order: the week it closed into and its figures.
  struct Week {
    int week = 0;
    int32_t budget = 0;
    int suspect = 0;            // the whole part the raid test compares
    std::vector<double> goals;  // each goal's total
  };
  std::vector<Week> weeks;
  // What the goals test read at the last week closed, in the level's order:
  // each goal's total as it compares it (the whole part) and whether it
  // was met.
  struct Goal {
    int total = 0;
    bool met = false;
    bool operator==(const Goal&) const = default;
  };
  std::vector<Goal> last_goals;
  // The budget as each week began, before its actions (index week - 1).
  std::vector<int32_t> budget_at_week;
  int32_t lowest_budget = 0;  // at every week's end and after every build
  int highest_suspect = 0;
  std::vector<bool> refused;  // per build of the plan
  int simulated_weeks = 0;
};

const char* OutcomeText(PlanRun::Outcome outcome);

// A plan played with the level saved where each of its weeks' actions fell
// due, so that a plan which shares its first weeks resumes from there.
struct PlayedPlan {
  std::vector<Build> plan;
  PlanRun run;
  struct Stop {
    SavedLevel save;      // the level as the week's actions fell due
    RandomSource random;  // its random generator (not kept in `save`)
    PlanRun run;          // the run's figures until then
  };
  // Week w at w - 1, for every week reached; shared by the plans recorded
  // from this one.
  std::vector<std::shared_ptr<const Stop>> stops;
};

// The first week in which `plan` may play otherwise than `base` (both
// sorted by week): the week of the first build in which they differ, the
// earlier of the two. Every build before it is the same in both. A very
// large week when they are the same plan.
int FirstDifferentWeek(const std::vector<Build>& plan,
                       const std::vector<Build>& base);

// The plan in the simulator's form, builds in week order.
std::vector<PlanAction> ToActions(const std::vector<Build>& plan,
                                  const LevelFacts& facts);
// The plan file's text: a comment line, then one action a line.
std::string PlanText(const std::vector<Build>& plan, const LevelFacts& facts,
                     const std::string& comment);

class PlanRunner {
 public:
  PlanRunner(std::filesystem::path data, int16_t level, uint64_t seed);
  ~PlanRunner();
  PlanRunner(PlanRunner&&) noexcept;
  PlanRunner& operator=(PlanRunner&&) noexcept;

  // Reads the level; throws std::runtime_error with the loader's message
  // when it cannot.
  LevelFacts ReadFacts();
  // Plays `plan` (sorted by week) to the level's end, from the level's
  // start. Its simulated_weeks are the weeks it played.
  PlanRun Run(const std::vector<Build>& plan, const LevelFacts& facts);
  // The same, resumed where `plan` parts from `base`: the weeks before that
  // are taken from `base`, and only the weeks played count in
  // simulated_weeks (none when the plans play alike to the level's end).
  PlanRun Run(const std::vector<Build>& plan, const LevelFacts& facts,
              const PlayedPlan& base);
  // Plays `plan` keeping a stop at each of its weeks; resumed from `base`
  // where they part, when given.
  PlayedPlan Record(const std::vector<Build>& plan, const LevelFacts& facts,
                    const PlayedPlan* base);
  // Plays `plan` on objects of its own, reading the level's files again, as
  // korvane-sim does: the peer of the plays from memory.
  PlanRun RunFromFiles(const std::vector<Build>& plan, const LevelFacts& facts);

 private:
  struct Table;
  // Loads the level on the runner's own objects, once.
  Table& Loaded();
  // Plays `plan` from `from` (week `from_week`) to the level's end; with
  // `stops`, keeps a stop at each week.
  PlanRun Play(const std::vector<Build>& plan, const LevelFacts& facts,
               const PlayedPlan::Stop& from,
               std::vector<std::shared_ptr<const PlayedPlan::Stop>>* stops);

  std::filesystem::path data_;
  int16_t level_;
  uint64_t seed_;
  std::unique_ptr<Table> table_;
};

}  // namespace korvane

#endif  // KORVANE_TOOLS_SOLVE_PLAN_RUNNER_H_
