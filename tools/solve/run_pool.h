// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays batches of candidate plans on every thread it is given. Each thread
// plays on objects of its own; the runs come back in the order of the
// plans, whatever thread played them, so a search that decides from them
// decides the same way for any number of threads.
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

  std::vector<PlanRun> RunAll(const std::vector<std::vector<Build>>& plans,
                              const LevelFacts& facts);
  PlanRun RunOne(const std::vector<Build>& plan, const LevelFacts& facts);

  // The work done so far, in simulated weeks; a level's load counts as a
  // week of its own.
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
