// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the expression engine, each measured against a peer in the same
// run:
//   Calc/i        Equator::Calculate of the translated text of formula i
//   Translate     VarTable::Translate with full tables, referring to the
//                 last-defined names (the worst case of a linear search)
//   Ours/i        Translate + Calculate of formula i, bound to a unit
//   MuParser/i    muparser's parse-and-evaluate of the same translated text
//   EvalText/i    FormulaEngine::EvalText (bind, translate, calculate)
//   Eval/i        FormulaEngine::Eval (the compiled program)
//   MuParserEval/i  muparser's bytecode Eval of formula i parsed once, its
//                 references turned into muparser variables: the peer of
//                 Eval
//   EvalConst/i, MuParserConst/i  the same two for formulas that refer to
//                 nothing
//   Rounding/i    the 15-digit rounding alone, applied to as many values as
//                 Eval/i rounds (one per operation it works out), with the
//                 rounding the compiled path uses: the floor under Eval/i
// After the run it prints the geometric means of the ratios. Run it with
// --benchmark_enable_random_interleaving=true and a few repetitions, so that
// the groups share the machine's ups and downs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "expr/compiled_formula.h"
#include "expr/equator.h"
#include "expr/formula_engine.h"
#include "expr/formula_reader.h"
#include "expr/text_value.h"
#include "expr/var_table.h"

#ifdef KORVANE_HAVE_MUPARSER
#include <muParser.h>
#endif

namespace korvane {
namespace {

// Formulas in the style of the component files, and a few of the plain
// expressions that test the evaluator's rules.
const char* const kFormulas[] = {
    "[Grl.Staff(#n)]*2-[Grl.Fuel(#n)]",
    "30-[Grl.Food(#n)]/2",
    "[Grl.Mood(#n)]*2.5+0.75",
    "[Families]/12+[Truckers]/8+[Grl.Mood(#n)]*3",
    "[Truckers]/5+[Travellers]/9-[Noise(#y,#x)]/4",
    "[Grl.Patrons(#n)]*7.5-[Grl.Staff(#n)]*4",
    "40+[Grl.Staff(#n)]*12+[Grl.Fuel(#n)]*0.5",
    "[Grl.Food(#n)]-[Grl.Patrons(#n)]/3",
    "([Grl.Mood(#n)]*3+1-[Smoke(#y,#x)]/10)/4",
    "[Smoke(#y,#x)]/20+[TGrl]*0.1",
    "3+[Grl.Patrons(#n)]/25",
    "[Grl.Patrons(#n)]*(1-[Noise(#y,#x)]/100)",
    "[Grl.Income(#n)]+[Time]/1000",
    "60+[Grl.Staff(#n)]*5",
    "[Grl.Patrons(#n)]/4+1",
    "2^3^2+8-3-2*3^2",
    "1/3*3+0.1+0.2",
    "1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1",
};
constexpr int kFormulaCount = static_cast<int>(std::size(kFormulas));
// The formulas above that refer to variables come first.
constexpr int kVariableCount = 15;
// Formulas that refer to nothing, as the component files write them.
const char* const kConstants[] = {
    "25", "0.5", "60*4", "(3+4)*2/7", "100-15", "1/3",
};
constexpr int kConstantCount = static_cast<int>(std::size(kConstants));
constexpr int16_t kX = 7, kY = 4, kN = 3;

// The table of a level in full swing: fractional values, as evaluation
// leaves them.
void FillGame(VarTable& t) {
  const char* globals[] = {"Time",     "Families", "Businesses",
                           "Truckers", "Singles",  "Travellers"};
  double g = 1.25;
  for (const char* name : globals) t.AddVarV(name, g *= 3.7);
  t.AddVarV("TGrl", 4);
  const char* attributes[] = {"Patrons", "Income", "Staff",
                              "Food",    "Fuel",   "Mood"};
  for (const char* a : attributes) {
    std::string name = std::string("Grl.") + a;
    t.AddArray(name);
    for (int16_t n = 1; n <= 10; ++n) t.SetArray(name, n, n * 1.37 + 0.1 / 3);
  }
  for (const char* state : {"Noise", "Smoke"}) {
    t.Add2Array(state);
    for (int16_t y = 1; y <= 15; ++y) {
      for (int16_t x = 1; x <= 15; ++x) t.Set2Array(state, y, x, (x + y) / 7.0);
    }
  }
}

struct Fixture {
  VarTable table;
  Equator equator;
  FormulaEngine engine{table, equator};
  std::vector<std::string> built;       // markers bound
  std::vector<std::string> translated;  // references replaced
  std::vector<int> ids;
  std::vector<int> constant_ids;
  Fixture() {
    FillGame(table);
    for (const char* f : kFormulas) {
      built.push_back(FormulaEngine::BuildEq(f, kX, kY, kN));
      table.SetEquationIn(built.back());
      table.Translate();
      translated.push_back(table.EquationOut());
      ids.push_back(engine.Register(f));
    }
    for (const char* f : kConstants) constant_ids.push_back(engine.Register(f));
  }
};

Fixture& Shared() {
  static Fixture* fixture = new Fixture();
  return *fixture;
}

void BM_Calc(benchmark::State& state) {
  Fixture& f = Shared();
  Equator e;
  e.SetEquation(f.translated[state.range(0)]);
  for (auto _ : state) {
    e.Calculate();
    benchmark::DoNotOptimize(e.Result());
  }
}
BENCHMARK(BM_Calc)->Name("Calc")->DenseRange(0, kFormulaCount - 1);

void BM_Translate(benchmark::State& state) {
  VarTable t;
  for (int i = 1; i <= 400; ++i) t.AddVarV("v" + std::to_string(i), i / 3.0);
  for (int i = 1; i <= 200; ++i) t.AddArray("a" + std::to_string(i));
  for (int i = 1; i <= 50; ++i) t.Add2Array("m" + std::to_string(i));
  t.SetArray("a200", 7, 2.5);
  t.Set2Array("m50", 3, 4, 0.125);
  t.SetEquationIn("[v400]*2+[a200(7)]-[m50(3,4)]/2+[v399]");
  for (auto _ : state) {
    t.Translate();
    benchmark::DoNotOptimize(t.EquationOut().data());
  }
}
BENCHMARK(BM_Translate)->Name("Translate");

void BM_Ours(benchmark::State& state) {
  Fixture& f = Shared();
  const std::string& in = f.built[state.range(0)];
  for (auto _ : state) {
    f.table.SetEquationIn(in);
    f.table.Translate();
    f.equator.SetEquation(f.table.EquationOut());
    f.equator.Calculate();
    benchmark::DoNotOptimize(f.equator.Result());
  }
}
BENCHMARK(BM_Ours)->Name("Ours")->DenseRange(0, kFormulaCount - 1);

#ifdef KORVANE_HAVE_MUPARSER
void BM_MuParser(benchmark::State& state) {
  Fixture& f = Shared();
  const std::string& text = f.translated[state.range(0)];
  mu::Parser parser;
  for (auto _ : state) {
    parser.SetExpr(text);  // parse anew, as the game does with every formula
    benchmark::DoNotOptimize(parser.Eval());
  }
}
BENCHMARK(BM_MuParser)->Name("MuParser")->DenseRange(0, kFormulaCount - 1);

// A formula in muparser's terms: its references become variables that hold
// the values the table holds, read once; the markers become numbers.
struct MuFormula : FormulaReader::Handler {
  VarTable& table;
  std::string text;
  std::vector<double> values;  // reserved: muparser keeps their addresses
  explicit MuFormula(VarTable& t) : table(t) { values.reserve(64); }

  void Text(std::string_view run) override { text.append(run); }
  void OnMarker(FormulaReader::Marker) override {}
  bool OnReference(const FormulaReader::Reference& ref) override {
    double v = 0;
    const std::string& name = ref.name->text;
    if (ref.form == FormulaReader::Form::kScalar) {
      v = table.GetVar(name);
    } else if (ref.form == FormulaReader::Form::kArray) {
      v = table.GetArray(name,
                         static_cast<int16_t>(std::stoi(ref.index1->text)));
    } else {
      v = table.Get2Array(name,
                          static_cast<int16_t>(std::stoi(ref.index1->text)),
                          static_cast<int16_t>(std::stoi(ref.index2->text)));
    }
    text += "v" + std::to_string(values.size());
    values.push_back(v);
    return true;
  }
};

void MuParserCompiled(benchmark::State& state, const std::string& formula) {
  Fixture& f = Shared();
  MuFormula mu(f.table);
  FormulaReader reader;
  reader.ReadBound(FormulaEngine::BuildEq(formula, kX, kY, kN), mu);
  mu::Parser parser;
  for (std::size_t i = 0; i < mu.values.size(); ++i) {
    parser.DefineVar("v" + std::to_string(i), &mu.values[i]);
  }
  parser.SetExpr(mu.text);
  parser.Eval();  // parses once; later calls run the bytecode
  for (auto _ : state) benchmark::DoNotOptimize(parser.Eval());
}

void BM_MuParserEval(benchmark::State& state) {
  MuParserCompiled(state, kFormulas[state.range(0)]);
}
BENCHMARK(BM_MuParserEval)
    ->Name("MuParserEval")
    ->DenseRange(0, kVariableCount - 1);

void BM_MuParserConst(benchmark::State& state) {
  MuParserCompiled(state, kConstants[state.range(0)]);
}
BENCHMARK(BM_MuParserConst)
    ->Name("MuParserConst")
    ->DenseRange(0, kConstantCount - 1);
#endif

void BM_EvalText(benchmark::State& state) {
  Fixture& f = Shared();
  const char* formula = kFormulas[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.engine.EvalText(formula, kX, kY, kN));
  }
}
BENCHMARK(BM_EvalText)->Name("EvalText")->DenseRange(0, kFormulaCount - 1);

void BM_Eval(benchmark::State& state) {
  Fixture& f = Shared();
  int id = f.ids[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.engine.Eval(id, kX, kY, kN));
  }
}
BENCHMARK(BM_Eval)->Name("Eval")->DenseRange(0, kFormulaCount - 1);

void BM_EvalConst(benchmark::State& state) {
  Fixture& f = Shared();
  int id = f.constant_ids[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.engine.Eval(id, kX, kY, kN));
  }
}
BENCHMARK(BM_EvalConst)->Name("EvalConst")->DenseRange(0, kConstantCount - 1);

// The whole timing loop is compiled for the rounding's instructions, so
// nothing but the rounding stands between the values.
KORVANE_FUSED_TARGET void RoundFused(benchmark::State& state,
                                     const std::vector<double>& values) {
  for (auto _ : state) {
    for (double v : values) benchmark::DoNotOptimize(TextValueFused(v));
  }
}

void RoundDivided(benchmark::State& state, const std::vector<double>& values) {
  for (auto _ : state) {
    for (double v : values) benchmark::DoNotOptimize(TextValue(v));
  }
}

// Values with more digits than 15, as most results of operations on the
// table's values have: each takes the whole rounding.
void BM_Rounding(benchmark::State& state) {
  Fixture& f = Shared();
  const int i = static_cast<int>(state.range(0));
  const int count = f.engine.compiled(f.ids[i]).rounded_operations();
  std::vector<double> values;
  for (int j = 0; j < count; ++j) values.push_back((j * 1.37 + i + 0.1) / 7);
  if (CompiledFormula::fused_rounding()) {
    RoundFused(state, values);
  } else {
    RoundDivided(state, values);
  }
  state.counters["values"] = count;
}
BENCHMARK(BM_Rounding)->Name("Rounding")->DenseRange(0, kVariableCount - 1);

// Keeps the time per iteration of every run, to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // With repetitions, the median of each benchmark's runs counts.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.iterations == 0) continue;
      const bool median =
          run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      std::string name = run.run_name.str();
      if (median || medians_.count(name) == 0) {
        times_[name] =
            run.GetAdjustedCPUTime();  // CPU time: the machine may be shared
      }
      if (median) medians_.insert(name);
    }
  }

  void PrintRatio(const char* slow, const char* fast, int first = 0,
                  int end = kFormulaCount,
                  const char* what = "formulas") const {
    double log_sum = 0;
    int n = 0;
    for (int i = first; i < end; ++i) {
      std::string suffix = "/" + std::to_string(i);
      auto s = times_.find(slow + suffix);
      auto f = times_.find(fast + suffix);
      if (s == times_.end() || f == times_.end()) continue;
      log_sum += std::log(s->second / f->second);
      ++n;
    }
    if (n > 0) {
      std::printf("%s / %s: geometric mean %.2fx over %d %s\n", slow, fast,
                  std::exp(log_sum / n), n, what);
    }
  }

 private:
  std::map<std::string, double> times_;
  std::set<std::string> medians_;
};

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  korvane::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("MuParser", "Calc");
  reporter.PrintRatio("MuParser", "Ours");
  reporter.PrintRatio("EvalText", "Eval");
  reporter.PrintRatio("Ours", "Eval");
  reporter.PrintRatio("Eval", "MuParserEval", 0, korvane::kVariableCount,
                      "formulas with variables");
  reporter.PrintRatio("Rounding", "MuParserEval", 0, korvane::kVariableCount,
                      "formulas with variables");
  reporter.PrintRatio("Eval", "Rounding", 0, korvane::kVariableCount,
                      "formulas with variables");
  reporter.PrintRatio("EvalConst", "MuParserConst", 0, korvane::kConstantCount,
                      "constant formulas");
  benchmark::Shutdown();
  return 0;
}
