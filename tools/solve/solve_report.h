// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What korvane-solve tells a level writer about a level: whether a plan was
// found that wins it and how close it runs to losing, each goal's total in
// its week of victory against the threshold, whether the level is won by
// doing nothing or by one kind of facility alone, what the best plan builds,
// and whether it still wins when played as a player would, a little early
// or late. Written as text or as JSON.
#ifndef KORVANE_TOOLS_SOLVE_SOLVE_REPORT_H_
#define KORVANE_TOOLS_SOLVE_SOLVE_REPORT_H_

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "plan_runner.h"

namespace korvane {

// A plan played once more, otherwise than the search played it.
struct Replay {
  PlanRun::Outcome outcome = PlanRun::Outcome::kRunning;
  int victory_week = 0;  // when won
  bool won() const { return outcome == PlanRun::Outcome::kWon; }
};

struct SolveReport {
  int level = 0;
  PlanRun::Outcome outcome = PlanRun::Outcome::kRunning;  // the best plan's
  int victory_week = 0;                                   // when won
  int week_limit = 0;
  // The goals as the best plan's last week read them: in the week of
  // victory when it won.
  struct Goal {
    std::string attribute;
    double threshold = 0;  // the total must exceed it
    int total = 0;         // the whole part, which the test compares
    bool met = false;
  };
  std::vector<Goal> goals;
  int goals_week = 0;
  int32_t lowest_budget = 0;
  int highest_suspicion = 0;
  int raid_limit = 0;
  bool idle_wins = false;
  std::vector<std::string> single_kind_wins;            // kinds that win alone
  std::vector<std::pair<std::string, int>> facilities;  // name, buildings
  int builds = 0;
  // The winning plan played as a player would: every building as soon as
  // the budget allows (in the plan's order), and each building alone a
  // week late. Only when the plan won.
  bool timing_checked = false;
  Replay eager;
  struct LateBuild {
    std::string name;
    int week = 0;  // in the plan; played in the week after
    int row = 0;
    int column = 0;
    Replay replay;
  };
  std::vector<LateBuild> late;
  // The search.
  uint64_t seed = 0;
  uint64_t level_seed = 0;
  int threads = 0;
  int64_t plans_played = 0;
  int64_t weeks_simulated = 0;

  bool won() const { return outcome == PlanRun::Outcome::kWon; }
  int margin() const { return raid_limit - highest_suspicion; }
  // Buildings whose week late loses the level.
  int LateLosses() const;
  // The win hangs on one week's timing: built as soon as it can be, or
  // with one building a week late, the plan no longer wins.
  bool trap() const {
    return timing_checked && (!eager.won() || LateLosses() > 0);
  }
};

void WriteText(const SolveReport& report, std::ostream& out);
void WriteJson(const SolveReport& report, std::ostream& out);
// How a replay ended, as the report words it: "won in week 8",
// "not won (time)".
std::string ReplayText(const Replay& replay);
// A replay as a JSON object: {"outcome": ..., "victory_week": ...}.
std::string ReplayJson(const Replay& replay);

}  // namespace korvane

#endif  // KORVANE_TOOLS_SOLVE_SOLVE_REPORT_H_
