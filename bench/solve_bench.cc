// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The solver's speed: the hand plan of a campaign level played whole from
// the level's files (every candidate's way before), from the level kept in
// memory, and resumed as the search resumes most candidates, in plays and
// simulated weeks per second of processor time; the same plays on one
// thread and on two, in wall time. korvane-sim's own play of the plan,
// printing its rows into a string, is the other peer.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "plan/plan.h"
#include "sim/level_simulator.h"
#include "solve/plan_runner.h"
#include "solve/run_pool.h"

namespace korvane {
namespace {

std::vector<PlanAction> HandPlan(int level) {
  const std::string file = std::string(KORVANE_SOURCE_DIR) +
                           "/tests/campaign/level" + std::to_string(level) +
                           ".plan";
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)),
                         std::istreambuf_iterator<char>());
  return ParsePlan(text, file).actions;
}

// The hand plan of `level` as the solver's builds, with the level's facts.
struct HandPlay {
  explicit HandPlay(int level)
      : runner(std::string(KORVANE_SOURCE_DIR) + "/data",
               static_cast<int16_t>(level), 1),
        facts(runner.ReadFacts()) {
    for (const PlanAction& a : HandPlan(level)) {
      int comp = 0;
      for (std::size_t c = 0; c < facts.comps.size(); ++c) {
        if (facts.comps[c].name == a.name) comp = static_cast<int>(c + 1);
      }
      plan.push_back({a.week, comp, a.row, a.column});
    }
  }
  PlanRunner runner;
  LevelFacts facts;
  std::vector<Build> plan;
};

void Report(benchmark::State& state, int64_t weeks) {
  state.counters["plays_per_second"] = benchmark::Counter(
      static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["weeks_per_second"] = benchmark::Counter(
      static_cast<double>(weeks), benchmark::Counter::kIsRate);
}

// A whole play of the hand plan, reading the level's files and making its
// objects anew each time: the way every candidate was played before the
// runner kept the level in memory.
void BM_PlayFromFiles(benchmark::State& state) {
  HandPlay hand(static_cast<int>(state.range(0)));
  int64_t weeks = 0;
  for (auto _ : state) {
    const PlanRun run = hand.runner.RunFromFiles(hand.plan, hand.facts);
    weeks += run.simulated_weeks;
    benchmark::DoNotOptimize(run.weeks.data());
  }
  Report(state, weeks);
}
BENCHMARK(BM_PlayFromFiles)
    ->Arg(1)
    ->Arg(5)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond);

// The same whole play from the level's start kept in memory.
void BM_PlayFromMemory(benchmark::State& state) {
  HandPlay hand(static_cast<int>(state.range(0)));
  int64_t weeks = 0;
  for (auto _ : state) {
    const PlanRun run = hand.runner.Run(hand.plan, hand.facts);
    weeks += run.simulated_weeks;
    benchmark::DoNotOptimize(run.weeks.data());
  }
  Report(state, weeks);
}
BENCHMARK(BM_PlayFromMemory)
    ->Arg(1)
    ->Arg(5)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond);

// A candidate as the search plays most of them: the hand plan with its last
// building moved one square, resumed from the stop of that building's week.
void BM_PlayResumed(benchmark::State& state) {
  HandPlay hand(static_cast<int>(state.range(0)));
  const PlayedPlan base = hand.runner.Record(hand.plan, hand.facts, nullptr);
  std::vector<Build> moved = hand.plan;
  Build& last = moved.back();
  last.column = last.column < 15 ? last.column + 1 : last.column - 1;
  int64_t weeks = 0;
  for (auto _ : state) {
    const PlanRun run = hand.runner.Run(moved, hand.facts, base);
    weeks += run.simulated_weeks;
    benchmark::DoNotOptimize(run.weeks.data());
  }
  Report(state, weeks);
}
BENCHMARK(BM_PlayResumed)
    ->Arg(1)
    ->Arg(5)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond);

// Whole plays of the hand plan shared among one or two threads, in wall
// time: the plays of two threads against one's.
void BM_PoolPlays(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  HandPlay hand(8);
  RunPool pool(std::string(KORVANE_SOURCE_DIR) + "/data", 8, 1, threads);
  const std::vector<std::vector<Build>> plans(32, hand.plan);
  for (auto _ : state) {
    benchmark::DoNotOptimize(pool.RunAll(plans, hand.facts).data());
  }
  state.counters["plays_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations() * 32),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PoolPlays)
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_SimulatorRun(benchmark::State& state) {
  SimOptions options;
  options.data = std::string(KORVANE_SOURCE_DIR) + "/data";
  options.level = static_cast<int16_t>(state.range(0));
  options.plan.actions = HandPlan(options.level);
  for (auto _ : state) {
    std::ostringstream out;
    const SimResult result = RunLevel(options, out);
    benchmark::DoNotOptimize(result.outcome);
  }
}
BENCHMARK(BM_SimulatorRun)
    ->Arg(1)
    ->Arg(5)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
