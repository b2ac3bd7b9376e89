// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays batches of candidate plans on every thread it is given. Each thread
// plays on objects of its own, loaded once; the runs come back in the order
// of the plans, whatever thread played them, and each resumes from the same
// stop of the plan it is compared with, so a search that decides from them
// decides the same way, and counts the same work, for any number of
// threads.
#ifndef KORVANE_TOOLS_SOLVE_RUN_POOL_H_
#define KORVANE_TOOLS_SOLVE_RUN_POOL_H_

#include <cstdint>
#include <filesystem>
#include <vector>

#include "plan_runner.h"

namespace korvane {

class RunPool {
 public:
  RunPool(std::filesystem::path data, int16_t level, uint64_t seed,
          int threads);

  // Plays each plan from the level's start, or from where it parts from
  // `base` when given.
  std::vector<PlanRun> RunAll(const std::vector<std::vector<Build>>& plans,
                              const LevelFacts& facts,
                              const PlayedPlan* base = nullptr);
  PlanRun RunOne(const std::vector<Build>& plan, const LevelFacts& facts);
  // Plays `plan` keeping its stops (from where it parts from `base`).
  PlayedPlan Record(const std::vector<Build>& plan, const LevelFacts& facts,
                    const PlayedPlan* base);

  // The work done so far, in weeks simulated: the weeks each play played,
  // from where it resumed.
  int64_t work() const { return work_; }
  int64_t runs() const { return runs_; }
  int threads() const { return static_cast<int>(runners_.size()); }

 private:
  std::vector<PlanRunner> runners_;
  int64_t work_ = 0;
  int64_t runs_ = 0;
};

}  // namespace korvane

#endif  // KORVANE_TOOLS_SOLVE_RUN_POOL_H_
