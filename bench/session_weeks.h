// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The timed loop of the benchmarks that play whole weeks of a full board
// through the level session alone.
#ifndef KORVANE_BENCH_SESSION_WEEKS_H_
#define KORVANE_BENCH_SESSION_WEEKS_H_

#include <benchmark/benchmark.h>

#include "game/level_session.h"

namespace korvane {

// One week (ten ticks, each turn first) per iteration.
inline void PlaySessionWeeks(benchmark::State& state, LevelSession& session) {
  for (auto _ : state) {
    if (session.WeekNumber() > 900) {
      // Far from the level's week limit again, buildings and all.
      state.PauseTiming();
      session.BeginRun();
      state.ResumeTiming();
    }
    for (int tick = 0; tick < 10; ++tick) {
      session.Turn();
      session.Tick();
    }
  }
  if (session.run_state() != RunState::kGo) {
    state.SkipWithError("the level ended");
  }
}

}  // namespace korvane

#endif  // KORVANE_BENCH_SESSION_WEEKS_H_
