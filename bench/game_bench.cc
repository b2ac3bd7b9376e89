// One week of a full board (225 buildings of the test facilities) through
// the real main control on the scripted host: ten clock ticks and the two
// simulation passes of the week, with every yield the game makes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/korvane.h"
#include "game/player_actions.h"
#include "host/scripted_host.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// The test data set with a board that is all lot, which takes anything.
fs::path FullBoardData() {
  fs::path dir = fs::temp_directory_path() / "korvane-bench-full-board";
  fs::remove_all(dir);
  fs::copy(KORVANE_TEST_FIXTURES "/game", dir, fs::copy_options::recursive);
  std::ofstream board(dir / "boards" / "plot.brd", std::ios::trunc);
  board << "Lot\nSquares\n1\n1, squares\\lot.sq\n";
  for (int i = 0; i < 225; ++i) board << "1" << (i % 15 == 14 ? "\n" : ",");
  // A goal out of reach, so the measured week is not cut short by a win.
  fs::path level = dir / "levels" / "lev1.lts";
  std::ifstream in(level);
  std::string text((std::istreambuf_iterator<char>(in)),
                   std::istreambuf_iterator<char>());
  in.close();
  text.replace(text.find("Income, 100"), 11, "Income, 1e9");
  text.replace(text.find("\n5000\n"), 6, "\n2000000000\n");  // money enough
  text.replace(text.rfind("30"), 2, "32767");  // and no raid
  std::ofstream(level, std::ios::trunc) << text;
  return dir;
}

void BM_FullBoardWeek(benchmark::State& state) {
  static const fs::path data = FullBoardData();
  const char* names[3] = {"Diner", "Pump", "Car Park"};
  for (auto _ : state) {
    state.PauseTiming();
    ScriptedHost host{DataFolder(data)};
    host.SetDefaultDialogAnswer(ScriptedHost::Press("Command1"));
    Korvane game(host);
    game.InitBoard();
    int start_tick = -1;
    host.SetYieldHook([&](bool) {
      if (game.RunState() != "Go") return;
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
