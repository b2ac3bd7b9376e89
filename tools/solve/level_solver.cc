// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "level_solver.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "plan_search.h"
#include "run_pool.h"
#include "timing_check.h"

namespace korvane {

// Facts are read on the reader's own controller; every search then runs on the pool. The budget is
// seconds times threads times kWeeksPerSecond, at least 1: 60 seconds on 2 threads gives 480000
// weeks, of which the main search takes 480000 - 120000 = 360000 and, with 3 kinds, each
// single-kind search 40000.
Solution SolveLevel(const SolveOptions& options) {
  Solution solution;
  PlanRunner reader(options.data, options.level, options.level_seed);
  solution.facts = reader.ReadFacts();
  const LevelFacts& facts = solution.facts;
  RunPool pool(options.data, options.level, options.level_seed,
               options.threads);
  const int64_t work = std::max<int64_t>(
      1, std::llround(options.seconds * pool.threads() * kWeeksPerSecond));

  SolveReport& report = solution.report;
  report.level = options.level;
  report.week_limit = facts.week_limit;
  report.raid_limit = facts.raid_limit;
  report.seed = options.seed;
  report.level_seed = options.level_seed;
  report.threads = pool.threads();
  // The idle plan is the empty plan, played once; its weeks count in the pool's totals.
  report.idle_wins = pool.RunOne({}, facts).outcome == PlanRun::Outcome::kWon;

  SearchOptions all;
  all.work = std::max<int64_t>(1, work - work / 4);
  all.seed = options.seed;
  const SearchResult best = Tidy(pool, facts, SearchPlan(pool, facts, all));

  // Then each kind alone, with its share of the last quarter of the work
  // and fewer candidates a step; a plan of the main search that happens to
  // use one kind counts as well.
  const int kinds = static_cast<int>(facts.comps.size());
  // Indexed by kind number from 1, as Build::comp is; slot 0 is never set.
  std::vector<bool> alone_wins(kinds + 1, false);
  for (int c = 1; c <= kinds; ++c) {
    SearchOptions one;
    one.comps = {c};
    one.work = std::max<int64_t>(1, work / 4 / std::max(1, kinds));
    one.candidates = 10;
    // Each kind's search gets its own seed, derived from the run's seed, so the searches differ
    // yet stay reproducible.
    one.seed = options.seed + static_cast<uint64_t>(c);
    one.improve = true;
    alone_wins[c] =
        SearchPlan(pool, facts, one).run.outcome == PlanRun::Outcome::kWon;
  }

  std::map<int, int> used;
  for (const Build& b : best.plan) ++used[b.comp];
  // Only a winning plan of exactly one kind credits that kind; an empty winning plan has no kind
  // to credit.
  if (best.run.outcome == PlanRun::Outcome::kWon && used.size() == 1) {
    alone_wins[used.begin()->first] = true;
  }
  for (int c = 1; c <= kinds; ++c) {
    if (alone_wins[c])
      report.single_kind_wins.push_back(facts.comps[c - 1].name);
  }
  // The map keeps kinds in number order, so facilities are listed in that order with their build
  // counts.
  for (const auto& [comp, count] : used) {
    report.facilities.emplace_back(facts.comps[comp - 1].name, count);
  }
  report.outcome = best.run.outcome;
  report.victory_week = best.run.victory_week;
  report.lowest_budget = best.run.lowest_budget;
  report.highest_suspicion = best.run.highest_suspect;
  report.builds = static_cast<int>(best.plan.size());
  // Read after every search, so these totals include the idle run and the single-kind searches;
  // the timing check below runs on the reader, not the pool, and is left out.
  report.plans_played = pool.runs();
  report.weeks_simulated = pool.work();

  // The goals as the best plan's last week read them.
  if (!best.run.weeks.empty()) report.goals_week = best.run.weeks.back().week;
  // A goal with no reading in the best run's last week keeps the default total and met; goals_week
  // keeps its default when no week closed.
  for (std::size_t g = 0; g < facts.goals.size(); ++g) {
    SolveReport::Goal goal;
    goal.attribute = facts.goals[g].attribute;
    goal.threshold = facts.goals[g].limit;
    if (g < best.run.last_goals.size()) {
      goal.total = best.run.last_goals[g].total;
      goal.met = best.run.last_goals[g].met;
    }
    report.goals.push_back(goal);
  }

  // The winning plan played as a player would, outside the search's count.
  if (report.won()) {
    // late is read by each build's place in the best plan.
    const TimingCheck timing = CheckTiming(reader, best.plan, facts);
    report.timing_checked = true;
    report.eager = timing.eager;
    for (std::size_t i = 0; i < best.plan.size(); ++i) {
      const Build& b = best.plan[i];
      report.late.push_back({facts.comps[b.comp - 1].name, b.week, b.row,
                             b.column, timing.late[i]});
    }
  }

  solution.plan = best.plan;
  // The first line is a comment naming the outcome and the level seed, so korvane-sim plays the
  // same level from this text.
  solution.plan_text = PlanText(
      best.plan, facts,
      "korvane-solve, level " + std::to_string(options.level) + ": " +
          OutcomeText(report.outcome) +
          (report.won() ? " in week " + std::to_string(report.victory_week)
                        : std::string()) +
          "; play with korvane-sim --seed " +
          std::to_string(options.level_seed));
  return solution;
}

}  // namespace korvane
