// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the hover readout pays to tell what one more building would cost,
// on a board with one square left of 225: a trial on the kept copy of the
// level (what each new square, board or week under the pointer costs), the
// first trial of a level (the copy loads the level), and a question asked
// again (every other move of the pointer). The peer is a week of the same
// board through the level session, measured in the same run. No Qt.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "board/square_catalogue.h"
#include "components/component_engine.h"
#include "full_board_data.h"
#include "game/level_session.h"
#include "game/patron_forecast.h"
#include "host/core_host.h"
#include "session_weeks.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

constexpr int kFree = 15;  // (15, 15) stays free

struct Board {
  explicit Board(const fs::path& data)
      : host(DataFolder(data)), engine(host), session(host, engine, squares) {}
  PlainHost host;
  ComponentEngine engine;
  SquareCatalogue squares;
  LevelSession session;
  int diner = 0;
};

// 224 buildings a week into play, built once.
Board& NearlyFullBoard() {
  static std::unique_ptr<Board> board = [] {
    auto b = std::make_unique<Board>(FullBoardData("korvane-bench-forecast"));
    const char* names[3] = {"Diner", "Pump", "Car Park"};
    b->session.ReadCatalogue();
    b->session.SetLevelNumber(1);
    b->session.LoadLevel(1);
    b->session.BeginRun();
    for (int k = 0; k < 224; ++k) {
      for (int c = 1; c <= b->engine.comp_count(); ++c) {
        if (b->engine.record(c)->Name == names[k % 3]) {
          if (k == 0) b->diner = c;
          b->engine.SetCompClicked(static_cast<int16_t>(c));
        }
      }
      b->session.Build(static_cast<int16_t>(k / 15 + 1),
                       static_cast<int16_t>(k % 15 + 1));
    }
    for (int tick = 0; tick < 10; ++tick) {
      b->session.Turn();
      b->session.Tick();
    }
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
  Board& board = NearlyFullBoard();
  if (!Ready(state, board)) return;
  PatronForecast forecast;
  forecast.TryOneMore(board.session, board.diner, kFree, kFree);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        forecast.TryOneMore(board.session, board.diner, kFree, kFree));
  }
}
BENCHMARK(BM_TrialOnKeptCopy)->Unit(benchmark::kMillisecond);

void BM_FirstTrialOfALevel(benchmark::State& state) {
  Board& board = NearlyFullBoard();
  if (!Ready(state, board)) return;
  for (auto _ : state) {
    PatronForecast forecast;
    benchmark::DoNotOptimize(
        forecast.TryOneMore(board.session, board.diner, kFree, kFree));
  }
}
BENCHMARK(BM_FirstTrialOfALevel)->Unit(benchmark::kMillisecond);

void BM_CostAskedAgain(benchmark::State& state) {
  Board& board = NearlyFullBoard();
  if (!Ready(state, board)) return;
  PatronForecast forecast;
  forecast.Cost(board.session, board.diner, kFree, kFree);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        forecast.Cost(board.session, board.diner, kFree, kFree));
  }
}
BENCHMARK(BM_CostAskedAgain)->Unit(benchmark::kMillisecond);

void BM_WeekOfTheSameBoard(benchmark::State& state) {
  Board& board = NearlyFullBoard();
  if (!Ready(state, board)) return;
  PlaySessionWeeks(state, board.session);
}
BENCHMARK(BM_WeekOfTheSameBoard)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
