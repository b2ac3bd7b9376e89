// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Solves one level: plays the idle plan, searches for a plan of each kind of
// facility alone, then for the best plan with every kind, and reports.
//
// --seconds becomes a work budget in simulated weeks (kWeeksPerSecond per
// thread), never a clock: the same seed, level seed, seconds and thread
// count give the same plan and the same report on any machine, however
// busy. A quarter of the work goes to the searches with one kind alone.
#ifndef KORVANE_TOOLS_SOLVE_LEVEL_SOLVER_H_
#define KORVANE_TOOLS_SOLVE_LEVEL_SOLVER_H_

#include <cstdint>
#include <filesystem>
#include <string>

#include "plan_runner.h"
#include "solve_report.h"

namespace korvane {

// Weeks of a campaign level one thread simulates in a second on the
// project's build machine, the load of each run included (see the README's
// speed table).
constexpr int64_t kWeeksPerSecond = 4000;

struct SolveOptions {
  std::filesystem::path data;
  int16_t level = 1;
  double seconds = 60;
  uint64_t seed = 1;        // the search's random numbers
  uint64_t level_seed = 1;  // the level's, as korvane-sim --seed
  int threads = 1;
};

struct Solution {
  SolveReport report;
  std::vector<Build> plan;
  LevelFacts facts;
  std::string plan_text;  // the best plan, as korvane-sim reads it
};

// Throws std::runtime_error when the level cannot be read.
Solution SolveLevel(const SolveOptions& options);

}  // namespace korvane

#endif  // KORVANE_TOOLS_SOLVE_LEVEL_SOLVER_H_
