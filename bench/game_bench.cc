// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One week of a full board (225 buildings of the test facilities): through
// the real main control on the scripted host (ten clock ticks and the two
// simulation passes of the week, with every yield the game makes), and
// through the level session alone on a plain host, as the simulator and the
// plan search run it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "board/square_catalogue.h"
#include "components/comp_record.h"
#include "components/component_engine.h"
#include "full_board_data.h"
#include "full_board_session.h"
#include "game/level_controller.h"
#include "game/level_session.h"
#include "game/view/korvane.h"
#include "game/view/player_actions.h"
#include "host/core_host.h"
#include "host/qt/scripted_host.h"
#include "session_weeks.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

void BM_FullBoardWeek(benchmark::State& state) {
  static const fs::path data = FullBoardData("korvane-bench-full-board");
  const char* names[3] = {"Diner", "Pump", "Car Park"};
  for (auto _ : state) {
    state.PauseTiming();
    ScriptedHost host{DataFolder(data)};
    host.SetDefaultDialogAnswer(ScriptedHost::Press("Command1"));
    LevelController controller(host);
    Korvane game(host, controller);
    game.InitBoard();
    int start_tick = -1;
    host.SetYieldHook([&](bool) {
      if (game.run_state() != RunState::kGo) return;
      if (start_tick < 0) {
        for (int k = 0; k < 225; ++k) {
          PlayerBuild(game, names[k % 3], k / 15 + 1, k % 15 + 1);
        }
        start_tick = game.TickCount();
        state.ResumeTiming();
      } else if (game.TickCount() >= start_tick + 10) {
        state.PauseTiming();
        game.ShutDown();
      }
    });
    game.PlayLevel(1);
    state.ResumeTiming();
    if (game.PlacedBlocks().PlacedCount() != 225) {
      state.SkipWithError("the board did not fill");
      break;
    }
  }
}
BENCHMARK(BM_FullBoardWeek)->Unit(benchmark::kMillisecond);

void BM_FullBoardWeekSession(benchmark::State& state) {
  static const fs::path data = FullBoardData("korvane-bench-full-board");
  BenchSession b(data);
  StartAndFill(b.controller, 225);
  if (b.session.PlacedBlocks().PlacedCount() != 225) {
    state.SkipWithError("the board did not fill");
    return;
  }
  PlaySessionWeeks(state, b.controller);
}
BENCHMARK(BM_FullBoardWeekSession)->Unit(benchmark::kMillisecond);

// Loading a level of the bundled campaign: its level file, components,
// square types and board, up to the first turn of its run loop.
void BM_LevelLoad(benchmark::State& state) {
  const int16_t level = static_cast<int16_t>(state.range(0));
  ScriptedHost host{DataFolder(KORVANE_SOURCE_DATA)};
  host.SetDefaultDialogAnswer(ScriptedHost::Press("Command1"));
  LevelController controller(host);
  Korvane game(host, controller);
  game.InitBoard();
  host.SetYieldHook([&](bool) {
    if (game.run_state() == RunState::kGo) game.ShutDown();
  });
  for (auto _ : state) {
    game.PlayLevel(level);
    if (!host.messages().empty()) {
      state.SkipWithError(host.messages().back().text.c_str());
      break;
    }
  }
}
BENCHMARK(BM_LevelLoad)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
