// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_pool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace korvane {

// Plays plans on a fixed set of runners, one per thread. RunAll hands the plans out by index over
// a shared counter, RunOne plays a single plan through RunAll from the level's start, and Record
// plays on the first runner alone. Each adds the weeks played to the work and counts its runs only
// after its play succeeds. The constructor makes at least one runner, so zero or negative threads
// still give one.
RunPool::RunPool(std::filesystem::path data, int16_t level, uint64_t seed,
                 int threads) {
  for (int t = 0; t < std::max(1, threads); ++t) {
    runners_.emplace_back(data, level, seed);
  }
}

std::vector<PlanRun> RunPool::RunAll(
    const std::vector<std::vector<Build>>& plans, const LevelFacts& facts,
    const PlayedPlan* base) {
  std::vector<PlanRun> runs(plans.size());
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failure_lock;
  auto work = [&](PlanRunner& runner) {
    try {
      // Each pass claims the next unplayed index, so each plan is played once by whichever thread
      // claims it, and its run lands at its own index whatever the thread.
      for (std::size_t i = next++; i < plans.size(); i = next++) {
        runs[i] = base == nullptr ? runner.Run(plans[i], facts)
                                  : runner.Run(plans[i], facts, *base);
      }
    } catch (...) {
      // Handed to the caller once every thread has stopped.
      const std::lock_guard<std::mutex> hold(failure_lock);
      // Only the first failure is kept; moving the counter past the end makes every thread stop at
      // its next claim.
      if (!failure) failure = std::current_exception();
      next = plans.size();
    }
  };
  // The calling thread plays too, so there is one helper fewer than the runners used: 4 runners
  // and 2 plans give 1 helper, and an empty batch gives none.
  const std::size_t helpers =
      std::min(runners_.size(), std::max<std::size_t>(plans.size(), 1)) - 1;
  std::vector<std::thread> threads;
  for (std::size_t t = 1; t <= helpers; ++t) {
    threads.emplace_back(work, std::ref(runners_[t]));
  }
  work(runners_[0]);
  for (std::thread& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);
  // Added after the join, and only when nothing failed, so a failed batch adds no work and no
  // runs.
  for (const PlanRun& run : runs) work_ += run.simulated_weeks;
  runs_ += static_cast<int64_t>(runs.size());
  return runs;
}

PlayedPlan RunPool::Record(const std::vector<Build>& plan,
                           const LevelFacts& facts, const PlayedPlan* base) {
  PlayedPlan played = runners_.front().Record(plan, facts, base);
  work_ += played.run.simulated_weeks;
  ++runs_;
  return played;
}

PlanRun RunPool::RunOne(const std::vector<Build>& plan,
                        const LevelFacts& facts) {
  return RunAll({plan}, facts).front();
}

}  // namespace korvane
