// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The timed loop of the benchmarks that play whole weeks of a full board
// through the level controller alone, on its virtual clock.
#ifndef KORVANE_BENCH_SESSION_WEEKS_H_
#define KORVANE_BENCH_SESSION_WEEKS_H_

#include <benchmark/benchmark.h>

#include "game/level_controller.h"

namespace korvane {

// One week (ten steps of the run loop, a tick each) per iteration.
inline void PlaySessionWeeks(benchmark::State& state,
                             LevelController& controller) {
  for (auto _ : state) {
    if (controller.session().WeekNumber() > 900) {
      // Far from the level's week limit again, buildings and all.
      state.PauseTiming();
      controller.BeginRun();
      state.ResumeTiming();
    }
    for (int tick = 0; tick < 10; ++tick) controller.Step();
  }
  if (!controller.Going()) state.SkipWithError("the level ended");
}

}  // namespace korvane

#endif  // KORVANE_BENCH_SESSION_WEEKS_H_
