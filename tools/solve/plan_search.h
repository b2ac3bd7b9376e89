// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The search for a plan that wins a level, and how a run is scored.
//
// The search first builds a plan week by week: at each week it tries a
// sample of affordable buildings (component and square), plays each
// candidate plan to the level's end, and keeps the best while it improves
// the score, then moves on to the next week. It then improves that plan by
// local changes (a building moved to another week or square, changed to
// another component, added or removed), a batch of changed plans at a time,
// keeping the best of each batch when it scores no lower.
//
// Every choice comes from the search's own random numbers (its seed) and
// from the runs, which come back in the order of the candidates; the
// search stops at the end of the batch that spends its work (simulated
// weeks), so its result depends on the seed and the work alone.
#ifndef KORVANE_TOOLS_SOLVE_PLAN_SEARCH_H_
#define KORVANE_TOOLS_SOLVE_PLAN_SEARCH_H_

#include <cstdint>
#include <vector>

#include "plan_runner.h"
#include "run_pool.h"

namespace korvane {

// Higher is better. A won run scores above 3, more the earlier it wins
// (fewer buildings break a tie); any other run scores from 0 to 1 by its
// progress towards all the goals at once in its last and its best week
// and by the money it earned, halved by a raid.
double ScoreRun(const PlanRun& run, const LevelFacts& facts,
                std::size_t builds);

struct SearchOptions {
  std::vector<int> comps;  // the components it may build; empty: all
  int64_t work = 0;        // simulated weeks it may spend
  uint64_t seed = 1;
  bool improve = true;  // after the week-by-week plan, local changes
  int candidates = 40;  // buildings tried for each step of that plan
};

struct SearchResult {
  std::vector<Build> plan;
  PlanRun run;
  double score = 0;
};

SearchResult SearchPlan(RunPool& pool, const LevelFacts& facts,
                        const SearchOptions& options);

// Drops the builds that were refused or come at or after the week of
// victory, when the plan plays the same without them.
SearchResult Tidy(RunPool& pool, const LevelFacts& facts,
                  const SearchResult& found);

}  // namespace korvane

#endif  // KORVANE_TOOLS_SOLVE_PLAN_SEARCH_H_
