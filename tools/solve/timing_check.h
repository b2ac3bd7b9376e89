// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A winning plan played as a player would play it. A player does not keep
// to a plan's weeks: one builds each building as soon as the money is
// there, another puts one up a week after the plan says; and a player who
// cannot pay for the next building waits until the budget allows, where a
// plan would lose the building. A win that is lost either way hangs on one
// week's timing (a depot's first stock arriving together with a second
// motel) and is a trap for the player, whatever the search found.
#ifndef KORVANE_TOOLS_SOLVE_TIMING_CHECK_H_
#define KORVANE_TOOLS_SOLVE_TIMING_CHECK_H_

#include <vector>

#include "plan_runner.h"
#include "solve_report.h"

namespace korvane {

struct TimingCheck {
  // Every building as soon as the budget allows, in the plan's order.
  std::vector<Build> eager_plan;
  Replay eager;
  // Building i alone a week late, at i.
  std::vector<Replay> late;
};

// `plan` (sorted by week) as a player plays it: each building in its week,
// or when the budget does not pay for it then, in the first week after
// that does, the buildings after it waiting for it. A building the budget
// never pays for before the level ends is left out, with those after it.
std::vector<Build> WhenAffordable(PlanRunner& runner, std::vector<Build> plan,
                                  const LevelFacts& facts);

// Plays `plan` (sorted by week) with every building as soon as it is
// affordable, and with each building a week late, the others as the
// budget then allows.
TimingCheck CheckTiming(PlanRunner& runner, const std::vector<Build>& plan,
                        const LevelFacts& facts);

// How a run ended, as a replay.
Replay ReplayOf(const PlanRun& run);

}  // namespace korvane

#endif  // KORVANE_TOOLS_SOLVE_TIMING_CHECK_H_
