// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the hover readout pays to tell what one more building would do, on
// a board with one square left of 225: a whole trial on the kept copy of the
// level (the board as it stands and with one more, settled: what the first
// square asked about on each new board or week costs), a question on
// another square or component of a board already settled (one settling:
// what each further square under the pointer costs), the first trial of a
// level (the copy loads the level), a question asked again (every other
// move of the pointer), and making a forecast (once, with the window: the
// copy's engine). The peer is a week of the same board through the level
// session, measured in the same run. No Qt.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "board/square_catalogue.h"
#include "components/component_engine.h"
#include "full_board_data.h"
#include "full_board_session.h"
#include "game/build_forecast.h"
#include "game/level_session.h"
#include "host/core_host.h"
#include "session_weeks.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

constexpr int kFree = 15;  // (15, 15) stays free

struct Board : BenchSession {
  using BenchSession::BenchSession;
  int diner = 0;
  int park = 0;
};

// 224 buildings a week into play.
std::unique_ptr<Board> NearlyFullBoard() {
  static const fs::path data = FullBoardData("korvane-bench-forecast");
  auto b = std::make_unique<Board>(data);
  StartAndFill(b->controller, 224);
  b->diner = ComponentNamed(b->engine, "Diner");
  b->park = ComponentNamed(b->engine, "Car Park");
  for (int tick = 0; tick < 10; ++tick) b->controller.Step();
  return b;
}

// The board the trials look at, built once. The weeks play on a board of
// their own: their restarts would register the clock's global again.
Board& TrialBoard() {
  static std::unique_ptr<Board> board = NearlyFullBoard();
  return *board;
}

// An empty board of the same level in another data folder.
Board& OtherBoard() {
  static std::unique_ptr<Board> board = [] {
    auto b =
        std::make_unique<Board>(FullBoardData("korvane-bench-forecast-other"));
    StartAndFill(b->controller, 0);
    b->diner = ComponentNamed(b->engine, "Diner");
    return b;
  }();
  return *board;
}

bool Ready(benchmark::State& state, const Board& board) {
  if (board.session.PlacedBlocks().PlacedCount() != 224) {
    state.SkipWithError("the board did not fill");
    return false;
  }
  return true;
}

void BM_TrialOnKeptCopy(benchmark::State& state) {
  Board& board = TrialBoard();
  if (!Ready(state, board)) return;
  BuildForecast forecast;
  forecast.TryOneMore(board.session, board.diner, kFree, kFree);
  for (auto _ : state) {
    if (!forecast.TryOneMore(board.session, board.diner, kFree, kFree)) {
      state.SkipWithError("the trial failed");
      break;
    }
  }
}
BENCHMARK(BM_TrialOnKeptCopy)->Unit(benchmark::kMillisecond);

void BM_FirstTrialOfALevel(benchmark::State& state) {
  Board& board = TrialBoard();
  if (!Ready(state, board)) return;
  BuildForecast forecast;
  // Another level in play before each: the copy loads the level again.
  Board& other = OtherBoard();
  for (auto _ : state) {
    state.PauseTiming();
    forecast.TryOneMore(other.session, other.diner, 1, 1);
    state.ResumeTiming();
    if (!forecast.TryOneMore(board.session, board.diner, kFree, kFree)) {
      state.SkipWithError("the trial failed");
      break;
    }
  }
}
BENCHMARK(BM_FirstTrialOfALevel)->Unit(benchmark::kMillisecond);

void BM_EffectOnASettledBoard(benchmark::State& state) {
  Board& board = TrialBoard();
  if (!Ready(state, board)) return;
  BuildForecast forecast;
  forecast.Effect(board.session, board.diner, kFree, kFree);
  // Another question each time, on the board settled once: the two
  // components take turns on the free square.
  bool diner = false;
  for (auto _ : state) {
    const int c = diner ? board.diner : board.park;
    diner = !diner;
    if (!forecast.Effect(board.session, c, kFree, kFree)) {
      state.SkipWithError("the trial failed");
      break;
    }
  }
}
BENCHMARK(BM_EffectOnASettledBoard)->Unit(benchmark::kMillisecond);

void BM_EffectAskedAgain(benchmark::State& state) {
  Board& board = TrialBoard();
  if (!Ready(state, board)) return;
  BuildForecast forecast;
  forecast.Effect(board.session, board.diner, kFree, kFree);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        forecast.Effect(board.session, board.diner, kFree, kFree));
  }
}
BENCHMARK(BM_EffectAskedAgain)->Unit(benchmark::kMillisecond);

void BM_MakingAForecast(benchmark::State& state) {
  for (auto _ : state) {
    BuildForecast forecast;
    benchmark::DoNotOptimize(&forecast);
  }
}
BENCHMARK(BM_MakingAForecast)->Unit(benchmark::kMillisecond);

void BM_WeekOfTheSameBoard(benchmark::State& state) {
  static std::unique_ptr<Board> own = NearlyFullBoard();
  Board& board = *own;
  if (!Ready(state, board)) return;
  PlaySessionWeeks(state, board.controller);
}
BENCHMARK(BM_WeekOfTheSameBoard)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
