// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How hard a level is over several of its own random seeds. A cook's cheer
// or a bar's mood can make a level quick to win with one seed and slow with
// the next, and the player meets a seed from the clock; so a level writer
// judges a level by the middle of the spread, not by one seed.
//
// A search of its own for each seed mixes the level's luck with the
// search's; so the plan found with the first seed is played as it stands
// with every seed before the others are searched: where it loses and a
// seed's own plan wins, the level's luck decides what a player must build.
#ifndef KORVANE_TOOLS_SOLVE_SEED_SPREAD_H_
#define KORVANE_TOOLS_SOLVE_SEED_SPREAD_H_

#include <cstdint>
#include <ostream>
#include <vector>

#include "level_solver.h"
#include "solve_report.h"

namespace korvane {

struct SeedSpread {
  std::vector<SolveReport> reports;  // one per level seed, in order
  // The first seed's plan played with each level seed, in the same order.
  std::vector<Replay> first_plan;

  int seeds() const { return static_cast<int>(reports.size()); }
  int wins() const;
  // Over the won seeds, the median (the lower middle of an even count),
  // the earliest and the latest victory week; 0 when none is won.
  int MedianVictoryWeek() const;
  int EarliestVictoryWeek() const;
  int LatestVictoryWeek() const;
  // Over every seed: the median and the lowest of the lowest budgets, and
  // the highest suspicion any seed's plan reached.
  int32_t MedianLowestBudget() const;
  int32_t LowestBudget() const;
  int HighestSuspicion() const;
  // Seeds with which the first seed's plan wins.
  int FirstPlanWins() const;
};

// Solves the level for its first level seed (options.level_seed), plays
// the plan found with each of `count` level seeds from it on, then solves
// the level for each of the other seeds, each with the whole budget of
// options.
SeedSpread SolveSeeds(const SolveOptions& options, int count);

void WriteText(const SeedSpread& spread, std::ostream& out);
void WriteJson(const SeedSpread& spread, std::ostream& out);

}  // namespace korvane

#endif  // KORVANE_TOOLS_SOLVE_SEED_SPREAD_H_
