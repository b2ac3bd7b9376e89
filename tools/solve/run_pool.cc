// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_pool.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace korvane {

RunPool::RunPool(std::filesystem::path data, int16_t level, uint64_t seed,
                 int threads) {
  for (int t = 0; t < std::max(1, threads); ++t) {
    runners_.emplace_back(data, level, seed);
  }
}

std::vector<PlanRun> RunPool::RunAll(
    const std::vector<std::vector<Build>>& plans, const LevelFacts& facts) {
  std::vector<PlanRun> runs(plans.size());
  std::atomic<std::size_t> next{0};
  auto work = [&](PlanRunner& runner) {
    for (std::size_t i = next++; i < plans.size(); i = next++) {
      runs[i] = runner.Run(plans[i], facts);
    }
  };
  const std::size_t helpers =
      std::min(runners_.size(), std::max<std::size_t>(plans.size(), 1)) - 1;
  std::vector<std::thread> threads;
  for (std::size_t t = 1; t <= helpers; ++t) {
    threads.emplace_back(work, std::ref(runners_[t]));
  }
  work(runners_[0]);
  for (std::thread& t : threads) t.join();
  for (const PlanRun& run : runs) work_ += run.simulated_weeks + 1;
  runs_ += static_cast<int64_t>(runs.size());
  return runs;
}

PlanRun RunPool::RunOne(const std::vector<Build>& plan,
                        const LevelFacts& facts) {
  return RunAll({plan}, facts).front();
}

}  // namespace korvane
