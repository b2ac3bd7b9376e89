// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Request matching on a full board: 225 diners of the test facilities whose
// request for Fuel has reach R (the level session on a plain host; no Qt).
//   WeekAtReach/reach:R          one week of the level session (ten ticks
//                                and the two simulation passes of the week)
//   Matching/reach:R/revisit:0   the matching phase of one pass alone: every
//                                building's requests served once
//   Matching/reach:R/revisit:1   the same through the search the game had
//                                before it was bounded by the board (the
//                                peer); the counter looks_per_search is how
//                                many squares one search looks at
// Run with --benchmark_enable_random_interleaving=true and repetitions.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "board/square_catalogue.h"
#include "components/component_engine.h"
#include "full_board_data.h"
#include "game/level_session.h"
#include "game/request_matcher.h"
#include "host/core_host.h"
#include "revisiting_search.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// The full-board data set with the diner's request of Fuel given `reach`.
fs::path ReachData(int reach) {
  fs::path dir = FullBoardData("korvane-bench-match-" + std::to_string(reach));
  fs::path diner = dir / "comps" / "diner.cmp";
  std::ifstream in(diner);
  std::string text((std::istreambuf_iterator<char>(in)),
                   std::istreambuf_iterator<char>());
  in.close();
  const std::string request = "Requests\n1\nFuel\n2\n2\n0\n";
  text.replace(text.find(request), request.size(),
               "Requests\n1\nFuel\n2\n" + std::to_string(reach) + "\n0\n");
  std::ofstream(diner, std::ios::trunc) << text;
  return dir;
}

// A level session of the full board, 225 diners placed, its run begun.
class DinerBoard {
 public:
  explicit DinerBoard(int reach)
      : host_(DataFolder(ReachData(reach).string())),
        engine_(host_),
        session_(host_, engine_, squares_) {
    session_.ReadCatalogue();
    session_.SetLevelNumber(1);
    session_.LoadLevel(1);
    session_.BeginRun();
    for (int16_t c = 1; c <= engine_.comp_count(); ++c) {
      if (engine_.record(c)->Name == "Diner") engine_.SetCompClicked(c);
    }
    for (int k = 0; k < 225; ++k) {
      session_.Build(static_cast<int16_t>(k / 15 + 1),
                     static_cast<int16_t>(k % 15 + 1));
    }
  }

  bool Full() const { return session_.PlacedBlocks().PlacedCount() == 225; }
  LevelSession& session() { return session_; }
  ComponentEngine& engine() { return engine_; }

 private:
  PlainHost host_;
  ComponentEngine engine_;
  SquareCatalogue squares_;
  LevelSession session_;
};

// One board per reach, made once and kept for every repetition.
DinerBoard& Board(int reach) {
  static std::map<int, std::unique_ptr<DinerBoard>> boards;
  std::unique_ptr<DinerBoard>& board = boards[reach];
  if (!board) board = std::make_unique<DinerBoard>(reach);
  return *board;
}

void BM_WeekAtReach(benchmark::State& state) {
  DinerBoard& board = Board(static_cast<int>(state.range(0)));
  LevelSession& session = board.session();
  if (!board.Full()) {
    state.SkipWithError("the board did not fill");
    return;
  }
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
BENCHMARK(BM_WeekAtReach)
    ->ArgName("reach")
    ->Arg(0)
    ->Arg(2)
    ->Arg(8)
    ->Arg(15)
    ->Unit(benchmark::kMillisecond);

void BM_Matching(benchmark::State& state) {
  DinerBoard& board = Board(static_cast<int>(state.range(0)));
  if (!board.Full()) {
    state.SkipWithError("the board did not fill");
    return;
  }
  const BuildingTable& table = board.session().PlacedBlocks();
  const bool revisit = state.range(1) == 1;
  RequestMatcher bounded(board.engine(), table);
  RevisitingSearch revisiting(board.engine(), table);
  long looks = 0;
  for (auto _ : state) {
    for (int i = 1; i <= 225; ++i) {
      if (revisit) {
        looks += revisiting.MatchRequests(i);
      } else {
        bounded.MatchRequests(i);
      }
    }
  }
  if (revisit) {
    state.counters["looks_per_search"] = benchmark::Counter(
        static_cast<double>(looks) / 225, benchmark::Counter::kAvgIterations);
  }
}
BENCHMARK(BM_Matching)
    ->ArgNames({"reach", "revisit"})
    ->ArgsProduct({{2, 8, 15}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
