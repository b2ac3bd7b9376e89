// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The solver's speed: plans of a campaign level played from the level's
// start, as the search plays each candidate, in simulated weeks per second
// of one thread. The peer is korvane-sim's own play of the same plan,
// printing its rows into a string.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "sim/level_simulator.h"
#include "sim/plan.h"
#include "solve/plan_runner.h"

namespace korvane {
namespace {

std::vector<PlanAction> HandPlan(int level) {
  const std::string file = std::string(KORVANE_SOURCE_DIR) +
                           "/tests/campaign/level" + std::to_string(level) +
                           ".plan";
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)),
                         std::istreambuf_iterator<char>());
  return ParsePlan(text, file);
}

void BM_SolverRun(benchmark::State& state) {
  const auto level = static_cast<int16_t>(state.range(0));
  PlanRunner runner(std::string(KORVANE_SOURCE_DIR) + "/data", level, 1);
  const LevelFacts facts = runner.ReadFacts();
  std::vector<Build> plan;
  for (const PlanAction& a : HandPlan(level)) {
    int comp = 0;
    for (std::size_t c = 0; c < facts.comps.size(); ++c) {
      if (facts.comps[c].name == a.name) comp = static_cast<int>(c + 1);
    }
    plan.push_back({a.week, comp, a.row, a.column});
  }
  int64_t weeks = 0;
  for (auto _ : state) {
    const PlanRun run = runner.Run(plan, facts);
    weeks += run.simulated_weeks;
    benchmark::DoNotOptimize(run.weeks.data());
  }
  state.counters["weeks_per_second"] = benchmark::Counter(
      static_cast<double>(weeks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolverRun)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_SimulatorRun(benchmark::State& state) {
  SimOptions options;
  options.data = std::string(KORVANE_SOURCE_DIR) + "/data";
  options.level = static_cast<int16_t>(state.range(0));
  options.plan = HandPlan(options.level);
  for (auto _ : state) {
    std::ostringstream out;
    benchmark::DoNotOptimize(RunLevel(options, out).outcome.data());
  }
}
BENCHMARK(BM_SimulatorRun)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
