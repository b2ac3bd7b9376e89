// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The compiled path of every formula of the test components, the small game
// data set and the bundled data gives the text path's value bit for bit, as
// the variable table is filled, changed and emptied.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "components/component_engine.h"
#include "host/core_host.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

struct Marker {
  int16_t tx, ty, tn;
};

// Where formulas are bound: ordinary squares and units, the board's edges,
// unit 500, and numbers that push an index outside its table.
const Marker kMarkers[] = {{1, 1, 1},    {8, 3, 2},   {15, 15, 3}, {0, 0, 1},
                           {12, 1, 500}, {-1, 16, 2}, {51, 2, 501}};

const char* const kGlobals[] = {"Time",     "Families", "Businesses",
                                "Truckers", "Singles",  "Travellers"};

class FormulaEquivalenceTest : public testing::TestWithParam<std::string> {
 protected:
  FormulaEquivalenceTest() : host_(DataFolder(GetParam())), engine_(host_) {}

  // Every component file of the folder's "comps" or "town" subfolder, in
  // name order.
  std::vector<std::string> ComponentFiles() {
    std::vector<std::string> files;
    for (const char* sub : {"comps", "town"}) {
      fs::path dir = fs::path(GetParam()) / sub;
      if (!fs::is_directory(dir)) continue;
      for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".cmp") {
          files.push_back(std::string(sub) + "\\" +
                          entry.path().filename().string());
        }
      }
    }
    std::sort(files.begin(), files.end());
    return files;
  }

  void LoadAll() {
    int16_t n = 0;
    for (const std::string& file : ComponentFiles()) {
      engine_.AddComp(++n, file);
    }
  }

  // Compares the two paths on every formula; returns how many were
  // compared.
  int CompareAll(const std::string& stage) {
    FormulaEngine& formula_engine = engine_.formula_engine();
    int compared = 0;
    for (int c = 1; c <= engine_.comp_count(); ++c) {
      CompRecord rec = *engine_.record(c);
      ForEachFormula(rec, [&](Formula& f) {
        EXPECT_GE(f.id, 0) << f.text;
        for (const Marker& m : kMarkers) {
          double fast = formula_engine.Eval(f.id, m.tx, m.ty, m.tn);
          double text = formula_engine.EvalText(f.text, m.tx, m.ty, m.tn);
          EXPECT_EQ(std::bit_cast<uint64_t>(fast),
                    std::bit_cast<uint64_t>(text))
              << stage << ": " << rec.Code << " \"" << f.text << "\" at "
              << m.tx << "," << m.ty << "," << m.tn << ": compiled " << fast
              << ", text " << text;
        }
        ++compared;
      });
    }
    return compared;
  }

  // Values of every kind the game meets: whole, fractional, negative,
  // tiny, huge, thirds that round at 15 digits.
  double Awkward(int i) {
    static const double kValues[] = {
        0,       1,        -1,   2.5,        -0.5,  1e-5,
        1.0 / 3, -2.0 / 3, 1e15, 123456.789, 7e-12, 99999999999999.9,
        -1e20,   0.1};
    return kValues[i % (sizeof(kValues) / sizeof(kValues[0]))];
  }

  void FillEverything(int seed) {
    for (int g = 0; g < 6; ++g)
      engine_.SetGlobal(kGlobals[g], Awkward(seed + g));
    for (int c = 1; c <= engine_.comp_count(); ++c) {
      const CompRecord& rec = *engine_.record(c);
      engine_.SetTotal(rec.Code, Awkward(seed + c));
      int16_t units = rec.UnitNo;
      for (const AttbDef& attb : rec.Attbs) {
        for (int16_t u = 1; u <= std::max<int16_t>(units, 3); ++u) {
          engine_.VarTable1().SetArray(attb.ArrayName, u,
                                       Awkward(seed + u + c));
        }
        engine_.VarTable1().SetArray(attb.ArrayName, 500, Awkward(seed + 5));
      }
    }
    int i = seed;
    for (const std::string& state : engine_.StateList()) {
      for (int16_t y = 1; y <= 16; ++y) {
        for (int16_t x = 1; x <= 16; ++x) {
          engine_.VarTable1().Set2Array(state, y, x, Awkward(i++));
        }
      }
    }
  }

  // One simulation pass over three units of each component on a row.
  void RunPass() {
    engine_.ClearAll();
    for (int c = 1; c <= engine_.comp_count(); ++c) {
      for (int16_t u = 1; u <= engine_.record(c)->UnitNo; ++u) {
        auto y = static_cast<int16_t>(c), x = static_cast<int16_t>(u * 4);
        engine_.DoReleases(y, x, c, u);
        engine_.DoProds(y, x, c, u, "Lot");
        engine_.RunFuncs(y, x, c, u);
        engine_.DoMaximums(y, x, c, u);
      }
    }
  }

  PlainHost host_;
  ComponentEngine engine_;
};

TEST_P(FormulaEquivalenceTest, CompiledAndTextPathsAgree) {
  std::vector<std::string> files = ComponentFiles();
  if (files.empty()) GTEST_SKIP() << "no component files in " << GetParam();
  LoadAll();
  int formulas = CompareAll("just loaded, no globals");
  EXPECT_GT(formulas, 0);

  for (const char* global : kGlobals) engine_.AddGlobal(global);
  CompareAll("globals added, all 0");

  for (int c = 1; c <= engine_.comp_count(); ++c) {
    engine_.SetCompClicked(static_cast<int16_t>(c));
    for (int i = 0; i < 3; ++i) engine_.AddUnit();
  }
  CompareAll("units added");

  for (int seed = 0; seed < 4; ++seed) {
    FillEverything(seed);
    CompareAll("values set, round " + std::to_string(seed));
  }
  RunPass();
  CompareAll("after a pass");
  RunPass();
  CompareAll("after two passes");

  engine_.VarTable1().ResetVar();
  CompareAll("table emptied under the formulas");

  engine_.ResetComp();
  LoadAll();
  CompareAll("level loaded again");
  for (const char* global : kGlobals) engine_.AddGlobal(global);
  FillEverything(7);
  CompareAll("level loaded again, values set");
}

std::vector<std::string> Folders() {
  return {std::string(KORVANE_TEST_FIXTURES) + "/components",
          std::string(KORVANE_TEST_FIXTURES) + "/game",
          std::string(KORVANE_SOURCE_DATA)};
}

std::string FolderName(const testing::TestParamInfo<std::string>& info) {
  static const char* const kNames[] = {"TestComponents", "GameFixtures",
                                       "BundledData"};
  return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(DataSets, FormulaEquivalenceTest,
                         testing::ValuesIn(Folders()), FolderName);

}  // namespace
}  // namespace korvane
