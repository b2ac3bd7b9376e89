// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays one level of a data folder headless: the game's level session on a
// plain host (no window, a fixed seed), driven by a plan of player actions
// (Simulation plays it). It writes one row per week boundary and the
// level's outcome.
//
// Actions happen when a player would make them: at the first moment the
// game hands control to its host once the action's week has begun (for
// week 1, after the first pass of the run loop; for a later week, right
// after the tick that began it).
//
// Saving and resuming: with `save_at` W, the run writes a save to
// `save_file` at the first moment the plan may act in week W (for week 1,
// after the first pass; for a later week, right after the tick that began
// it), before the plan's actions of that week, and goes on. With
// `load_file` it resumes such a save instead of loading a level: the data
// folder and the level are the save's, the plan's lines before the save's
// week are skipped, and the run goes on from the plan's actions of that
// week, printing the rows of the weeks after it exactly as the run that
// saved it printed them.
#ifndef KORVANE_TOOLS_SIM_LEVEL_SIMULATOR_H_
#define KORVANE_TOOLS_SIM_LEVEL_SIMULATOR_H_

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "plan/plan.h"
#include "simulation.h"

namespace korvane {

struct SimOptions {
  std::filesystem::path data;
  int16_t level = 1;
  uint64_t seed = 1;
  Plan plan;  // its seed, sound and pause, where it says, come before ours
  std::string plan_file;     // named in a replay's fault
  std::optional<int> weeks;  // default: the level's week limit + 1
  // Whether SimResult::weeks holds a record of every week; without it a
  // run of any length keeps nothing per week.
  bool keep_weeks = true;
  std::optional<int> save_at;
  std::string save_file;
  std::string load_file;
};

// The last week the clock can begin without its tick counter running over:
// the most that `weeks` and `save_at` may ask for.
inline constexpr int kMaxSimWeeks = 214748366;

// Runs the level, writing the week table, refusals and the outcome to `out`.
SimResult RunLevel(const SimOptions& options, std::ostream& out);

}  // namespace korvane

#endif  // KORVANE_TOOLS_SIM_LEVEL_SIMULATOR_H_
