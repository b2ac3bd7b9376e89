// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Request matching on a full board of the test facilities whose diners
// request Fuel within reach R (the level session on a plain host; no Qt).
// pumps:0 is a board of 225 diners, which nothing answers; pumps:1 puts a
// pump on every other square (a checkerboard of 113 diners and 112 pumps),
// dry on this board of lots, so no diner is ever served and each search
// goes as far as its reach allows.
//   WeekAtReach/reach:R/pumps:P          one week of the level session
//                                        (ten ticks and the two simulation
//                                        passes of the week)
//   Matching/reach:R/pumps:P/revisit:0   the matching phase of one pass
//                                        alone: every building's requests
//                                        served once
//   Matching/reach:R/pumps:P/revisit:1   the same through the reference
//                                        walk, whose tables have no bound
//                                        (the peer); the counter
//                                        looks_per_search is how many
//                                        squares one search looks at
// Run with --benchmark_enable_random_interleaving=true and repetitions.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "board/square_catalogue.h"
#include "components/component_engine.h"
#include "full_board_data.h"
#include "game/level_session.h"
#include "game/request_matcher.h"
#include "host/core_host.h"
#include "revisiting_search.h"
#include "session_weeks.h"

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

// A game of the full board, every square built, its run begun.
class DinerBoard {
 public:
  DinerBoard(int reach, bool pumps)
      : host_(DataFolder(ReachData(reach).string())), controller_(host_) {
    controller_.Load(1);
    controller_.BeginRun();
    const ComponentEngine& engine = controller_.engine();
    int diner = 0, pump = 0;
    for (int c = 1; c <= engine.comp_count(); ++c) {
      if (engine.record(c)->Name == "Diner") diner = c;
      if (engine.record(c)->Name == "Pump") pump = c;
    }
    for (int k = 0; k < 225; ++k) {
      controller_.Build(k / 15 + 1, k % 15 + 1,
                        pumps && k % 2 == 1 ? pump : diner);
    }
  }

  bool Full() const {
    return controller_.session().PlacedBlocks().PlacedCount() == 225;
  }
  LevelController& controller() { return controller_; }
  LevelSession& session() { return controller_.session(); }
  ComponentEngine& engine() { return controller_.engine(); }

 private:
  PlainHost host_;
  LevelController controller_;
};

// One board per reach and kind, made once and kept for every repetition.
DinerBoard& Board(const benchmark::State& state) {
  static std::map<std::pair<int64_t, int64_t>, std::unique_ptr<DinerBoard>>
      boards;
  std::unique_ptr<DinerBoard>& board = boards[{state.range(0), state.range(1)}];
  if (!board) {
    board = std::make_unique<DinerBoard>(static_cast<int>(state.range(0)),
                                         state.range(1) == 1);
  }
  return *board;
}

void BM_WeekAtReach(benchmark::State& state) {
  DinerBoard& board = Board(state);
  if (!board.Full()) {
    state.SkipWithError("the board did not fill");
    return;
  }
  PlaySessionWeeks(state, board.controller());
}
BENCHMARK(BM_WeekAtReach)
    ->ArgNames({"reach", "pumps"})
    ->ArgsProduct({{0, 2, 8, 15}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_Matching(benchmark::State& state) {
  DinerBoard& board = Board(state);
  if (!board.Full()) {
    state.SkipWithError("the board did not fill");
    return;
  }
  const BuildingTable& table = board.session().PlacedBlocks();
  const bool revisit = state.range(2) == 1;
  RequestMatcher matcher(board.engine(), table);
  RevisitingSearch revisiting(board.engine(), table);
  long looks = 0;
  for (auto _ : state) {
    for (int i = 1; i <= 225; ++i) {
      if (revisit) {
        looks += revisiting.MatchRequests(i);
      } else {
        matcher.MatchRequests(i);
      }
    }
  }
  if (revisit) {
    state.counters["looks_per_search"] = benchmark::Counter(
        static_cast<double>(looks) / 225, benchmark::Counter::kAvgIterations);
  }
}
BENCHMARK(BM_Matching)
    ->ArgNames({"reach", "pumps", "revisit"})
    ->ArgsProduct({{2, 8, 15}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
