// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "timing_check.h"

#include <algorithm>
#include <cstddef>

namespace korvane {

Replay ReplayOf(const PlanRun& run) {
  Replay replay;
  replay.outcome = run.outcome;
  replay.victory_week = run.victory_week;
  return replay;
}

std::vector<Build> WhenAffordable(PlanRunner& runner, std::vector<Build> plan,
                                  const LevelFacts& facts) {
  // The first building refused goes to the next week, and every one after
  // it with it, until none is refused. What comes before a refused building
  // plays alike in every try, so it keeps its week.
  const int last_week = facts.week_limit + 1;
  for (;;) {
    const PlanRun run = runner.Run(plan, facts);
    std::size_t first = 0;
    while (first < run.refused.size() && !run.refused[first]) ++first;
    if (first >= run.refused.size()) return plan;
    const int week = plan[first].week + 1;
    if (week > last_week) {
      plan.resize(first);
      return plan;
    }
    for (std::size_t i = first; i < plan.size(); ++i) {
      plan[i].week = std::max(plan[i].week, week);
    }
  }
}

TimingCheck CheckTiming(PlanRunner& runner, const std::vector<Build>& plan,
                        const LevelFacts& facts) {
  TimingCheck check;
  std::vector<Build> eager = plan;
  for (Build& b : eager) b.week = 1;
  check.eager_plan = WhenAffordable(runner, eager, facts);
  check.eager = ReplayOf(runner.Run(check.eager_plan, facts));
  for (std::size_t i = 0; i < plan.size(); ++i) {
    std::vector<Build> late = plan;
    ++late[i].week;
    std::stable_sort(
        late.begin(), late.end(),
        [](const Build& a, const Build& b) { return a.week < b.week; });
    late = WhenAffordable(runner, late, facts);
    check.late.push_back(ReplayOf(runner.Run(late, facts)));
  }
  return check;
}

}  // namespace korvane
