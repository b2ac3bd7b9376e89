// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of one simulation pass driven directly on the component engine,
// without a window, compiled formulas against the text path in the same run:
//   Pass/compiled, Pass/text      ClearAll, then per building: releases,
//                                 productions, a request served through
//                                 DoRequest, functions and maximums, for
//                                 225 buildings of four realistic
//                                 components on a full board
//   Displays/compiled, .../text   GetDisplay for each of the 225 units
//   Formula/compiled, .../text    every formula of the four components
//                                 once; the counter ns_per_formula is the
//                                 time of one evaluation
// The goal is a pass and its displays in well under 1 ms of processor time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "components/component_engine.h"
#include "host/core_host.h"

namespace korvane {
namespace {

constexpr int kSide = 15;

struct Building {
  int16_t y, x, comp, unit;
  std::string square;
  // The request served each pass, if the component has one a neighbour
  // can answer: its number and the provider's component and unit.
  int16_t request = 0, provider_comp = 0, provider_unit = 0;
};

class Town {
 public:
  Town()
      : host_(DataFolder(std::string(KORVANE_TEST_FIXTURES) + "/components")),
        engine_(host_) {
    const char* files[] = {"town\\grill.cmp", "town\\depot.cmp",
                           "town\\arcade.cmp", "town\\bunkhouse.cmp"};
    int16_t n = 0;
    for (const char* file : files) engine_.AddComp(++n, file);
    const char* globals[] = {"Time",     "Families", "Businesses",
                             "Truckers", "Singles",  "Travellers"};
    const double values[] = {37, 152.5, 80, 211.25, 96, 130.75};
    for (int g = 0; g < 6; ++g) {
      engine_.AddGlobal(globals[g]);
      engine_.SetGlobal(globals[g], values[g]);
    }
    const char* squares[] = {"Lot", "Road", "Verge"};
    for (int16_t y = 1; y <= kSide; ++y) {
      for (int16_t x = 1; x <= kSide; ++x) {
        auto comp = static_cast<int16_t>((y * kSide + x) % 4 + 1);
        engine_.SetCompClicked(comp);
        engine_.AddUnit();
        buildings_.push_back(
            {y, x, comp, engine_.GetCompUnit(), squares[(x + y) % 3]});
      }
    }
    for (int16_t c = 1; c <= 4; ++c) {
      engine_.SetTotal(engine_.GetCompCode(c), engine_.record(c)->UnitNo);
    }
    // Each building asks its first request of the first unit of the first
    // component that replies to it.
    for (Building& b : buildings_) {
      for (int16_t r = 1; r <= engine_.GetReqNo(b.comp) && !b.request; ++r) {
        for (int16_t p = 1; p <= 4 && !b.request; ++p) {
          for (int16_t k = 1; k <= engine_.GetPliNo(p); ++k) {
            if (engine_.GetReply(p, k) == engine_.GetRequest(b.comp, r)) {
              b.request = r;
              b.provider_comp = p;
              b.provider_unit = 1;
              break;
            }
          }
        }
      }
    }
  }

  void Pass() {
    for (int phase = 0; phase < kPhases; ++phase) Phase(phase);
  }

  static constexpr int kPhases = 6;
  void Phase(int phase) {
    switch (phase) {
      case 0:
        engine_.ClearAll();
        break;
      case 1:
        for (const Building& b : buildings_) {
          engine_.DoReleases(b.y, b.x, b.comp, b.unit);
        }
        break;
      case 2:
        for (const Building& b : buildings_) {
          engine_.DoProds(b.y, b.x, b.comp, b.unit, b.square);
        }
        break;
      case 3:
        Requests();
        break;
      case 4:
        for (const Building& b : buildings_) {
          engine_.RunFuncs(b.y, b.x, b.comp, b.unit);
        }
        break;
      default:
        for (const Building& b : buildings_) {
          engine_.DoMaximums(b.y, b.x, b.comp, b.unit);
        }
        break;
    }
  }

  void Requests() {
    for (const Building& b : buildings_) {
      if (!b.request) continue;
      int16_t want = engine_.GetRAmt(b.comp, b.request, b.y, b.x, b.unit);
      benchmark::DoNotOptimize(
          engine_.GetRMax(b.comp, b.request, b.y, b.x, b.unit));
      if (want > 0) {
        engine_.DoRequest(b.comp, b.unit, b.provider_comp, b.provider_unit,
                          engine_.GetRequest(b.comp, b.request), want);
      }
    }
  }

  void Displays() {
    for (const Building& b : buildings_) {
      benchmark::DoNotOptimize(engine_.GetDisplay(b.comp, b.unit));
    }
  }

  // Every formula of the four components, evaluated once.
  std::vector<Formula> Formulas() {
    std::vector<Formula> all;
    for (int c = 1; c <= 4; ++c) {
      CompRecord rec = *engine_.record(c);
      ForEachFormula(rec, [&](Formula& f) { all.push_back(f); });
    }
    return all;
  }

  ComponentEngine& engine() { return engine_; }
  int buildings() const { return static_cast<int>(buildings_.size()); }

 private:
  PlainHost host_;
  ComponentEngine engine_;
  std::vector<Building> buildings_;
};

Town& TheTown() {
  static Town* town = new Town();
  return *town;
}

void BM_Pass(benchmark::State& state) {
  Town& town = TheTown();
  town.engine().SetCompiledFormulas(state.range(0) != 0);
  for (auto _ : state) town.Pass();
  state.counters["buildings"] = town.buildings();
}
BENCHMARK(BM_Pass)
    ->ArgName("compiled")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

// One phase of the pass alone (compiled formulas): where the time goes.
void BM_Phase(benchmark::State& state) {
  Town& town = TheTown();
  town.engine().SetCompiledFormulas(true);
  const int phase = static_cast<int>(state.range(0));
  for (auto _ : state) town.Phase(phase);
  static const char* const kNames[] = {"clear",    "releases",  "productions",
                                       "requests", "functions", "maximums"};
  state.SetLabel(kNames[phase]);
}
BENCHMARK(BM_Phase)
    ->DenseRange(0, Town::kPhases - 1)
    ->Unit(benchmark::kMicrosecond);

void BM_Displays(benchmark::State& state) {
  Town& town = TheTown();
  town.engine().SetCompiledFormulas(state.range(0) != 0);
  for (auto _ : state) town.Displays();
}
BENCHMARK(BM_Displays)
    ->ArgName("compiled")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

void BM_PassAndDisplays(benchmark::State& state) {
  Town& town = TheTown();
  town.engine().SetCompiledFormulas(state.range(0) != 0);
  for (auto _ : state) {
    town.Pass();
    town.Displays();
  }
}
BENCHMARK(BM_PassAndDisplays)
    ->ArgName("compiled")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

void BM_Formula(benchmark::State& state) {
  Town& town = TheTown();
  FormulaEngine& formula_engine = town.engine().formula_engine();
  std::vector<Formula> formulas = town.Formulas();
  int compiled = 0;
  for (const Formula& f : formulas) {
    compiled += formula_engine.compiled(f.id).shape() ==
                CompiledFormula::Shape::kProgram;
  }
  const bool fast = state.range(0) != 0;
  for (auto _ : state) {
    for (const Formula& f : formulas) {
      double v = fast ? formula_engine.Eval(f.id, 8, 3, 2)
                      : formula_engine.EvalText(f.text, 8, 3, 2);
      benchmark::DoNotOptimize(v);
    }
  }
  state.counters["formulas"] = static_cast<double>(formulas.size());
  state.counters["compiled_programs"] = compiled;
  state.counters["ns_per_formula"] =
      benchmark::Counter(static_cast<double>(formulas.size()) * 1e-9,
                         benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_Formula)->ArgName("compiled")->Arg(1)->Arg(0);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
