// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving and resuming a full board (225 buildings, every state map filled by
// a week of play), each as the game does it: to a file and back. The peer
// is loading the same level from its data files alone, which resuming does
// too. The week's save the game keeps is measured in its two halves: taking
// the level between two turns, on the window's thread, and writing it
// whole, flushed to the disk, on a thread of its own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/square_catalogue.h"
#include "components/component_engine.h"
#include "full_board_data.h"
#include "full_board_session.h"
#include "game/level_session.h"
#include "game/level_snapshot.h"
#include "game/save_file.h"
#include "host/core_host.h"
#include "save_writer.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

using Board = BenchSession;

const fs::path& Data() {
  static const fs::path data = FullBoardData("korvane-bench-save");
  return data;
}

// A full board a week into play, built once.
Board& FullBoard() {
  static std::unique_ptr<Board> board = [] {
    auto b = std::make_unique<Board>(Data());
    StartAndFill(b->controller, 225);
    for (int tick = 0; tick < 10; ++tick) b->controller.Step();
    return b;
  }();
  return *board;
}

std::string SavePath() { return (Data() / "full.sav").string(); }

void BM_SaveFullBoard(benchmark::State& state) {
  Board& board = FullBoard();
  if (board.session.PlacedBlocks().PlacedCount() != 225) {
    state.SkipWithError("the board did not fill");
    return;
  }
  for (auto _ : state) {
    WriteSaveFile(SavePath(), CaptureLevel(board.session, Data().string()));
  }
}
BENCHMARK(BM_SaveFullBoard)->Unit(benchmark::kMillisecond);

// The part of a week's save on the window's thread: the level taken whole.
void BM_CaptureFullBoard(benchmark::State& state) {
  Board& board = FullBoard();
  for (auto _ : state) {
    benchmark::DoNotOptimize(CaptureLevel(board.session, Data().string()));
  }
}
BENCHMARK(BM_CaptureFullBoard)->Unit(benchmark::kMillisecond);

// The part on the save's own thread: the text written to a temporary file,
// flushed to the disk and renamed over the save.
void BM_WriteFullBoardWhole(benchmark::State& state) {
  const SavedLevel save = CaptureLevel(FullBoard().session, Data().string());
  const fs::path path = Data() / "kept.ksave";
  for (auto _ : state) WriteSave(path, save);
}
BENCHMARK(BM_WriteFullBoardWhole)->Unit(benchmark::kMillisecond);

void BM_LoadFullBoard(benchmark::State& state) {
  WriteSaveFile(SavePath(), CaptureLevel(FullBoard().session, Data().string()));
  Board board(Data());
  for (auto _ : state) {
    RestoreLevel(board.session, ReadSaveFile(SavePath()), SavePath());
  }
  if (board.session.PlacedBlocks().PlacedCount() != 225) {
    state.SkipWithError("the board did not come back");
  }
}
BENCHMARK(BM_LoadFullBoard)->Unit(benchmark::kMillisecond);

// The peer: the level read from its data files, as every resume reads it.
void BM_LoadLevelAlone(benchmark::State& state) {
  Board board(Data());
  board.session.ReadCatalogue();
  for (auto _ : state) {
    board.session.LoadLevel(1);
    board.session.BeginRun();
  }
}
BENCHMARK(BM_LoadLevelAlone)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
