// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The compiled formula path against the text path, bit for bit, over random
// formulas and random states of the table.
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "expr/equator.h"
#include "expr/formula_engine.h"
#include "expr/text_value.h"
#include "expr/var_table.h"
#include "formula_generator.h"

namespace korvane {
namespace {

// Runs a test once with each rounding of the compiled path that this
// processor has.
class FormulaDifferentialTest : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam() && !HasFusedMultiplyAdd()) {
      GTEST_SKIP() << "no fused multiply-add on this processor";
    }
    CompiledFormula::set_fused_rounding(GetParam());
  }
  void TearDown() override {
    CompiledFormula::set_fused_rounding(HasFusedMultiplyAdd());
  }
};

INSTANTIATE_TEST_SUITE_P(Roundings, FormulaDifferentialTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Fused" : "Divided";
                         });

TEST_P(FormulaDifferentialTest, CompiledEqualsText) {
  FormulaGenerator gen(0x6b6f7276616e65);
  int programs = 0;
  int texts = 0;
  for (int round = 0; round < 60; ++round) {
    VarTable table;
    Equator equator;
    FormulaEngine engine(table, equator);
    std::vector<int> ids;
    for (int i = 0; i < 60; ++i) ids.push_back(engine.Register(gen.Formula()));
    for (int id : ids) {
      auto shape = engine.compiled(id).shape();
      if (shape == CompiledFormula::Shape::kProgram) ++programs;
      if (shape == CompiledFormula::Shape::kText) ++texts;
    }
    for (int step = 0; step < 12; ++step) {
      int changes = 1 + step % 4;
      for (int c = 0; c < changes; ++c) {
        try {
          gen.ChangeTable(table);
        } catch (const std::exception&) {
          // A full table or an index out of range: the table is unchanged.
        }
      }
      for (int id : ids) {
        int16_t tx = gen.Marker(), ty = gen.Marker(), tn = gen.Marker();
        double fast = engine.Eval(id, tx, ty, tn);
        double text = engine.EvalText(engine.text(id), tx, ty, tn);
        ASSERT_EQ(std::bit_cast<uint64_t>(fast), std::bit_cast<uint64_t>(text))
            << "formula: \"" << engine.text(id) << "\" tx=" << tx
            << " ty=" << ty << " tn=" << tn << " built: \""
            << FormulaEngine::BuildEq(engine.text(id), tx, ty, tn)
            << "\" translated: \"" << table.EquationOut() << "\" fast=" << fast
            << " text=" << text;
      }
    }
  }
  // Both paths were really exercised.
  EXPECT_GT(programs, 0);
  EXPECT_GT(texts, 0);
  std::printf("compiled %d, as text %d\n", programs, texts);
}

// Every form of straight code (both operands loaded, a result with a
// loaded operand on either side, two results) with every operator, on
// values whose results are hard to round or leave the rounding's short
// range: halves at the 16th digit, the edge of a decade, 0, tiny and huge
// results, a division by 0.
TEST_P(FormulaDifferentialTest, HardValuesAgree) {
  const char* const formulas[] = {
      "[A]+[B]",          "[A]-[B]",
      "[A]*[B]",          "[A]/[B]",
      "[A]^[B]",          "[A]%[B]",
      "[A]*3+[B]",        "[A]/3-[B]",
      "[A]-[B]*3",        "[A]*[A]/[B]",
      "[B]/([A]*2)",      "[B]^([A]-1)",
      "[A]%([B]+0.5)",    "([A]+[B])*([A]-[B])",
      "([A]*3)/([B]-1)",  "([A]+1)^([B]-[B])",
      "([A]*7)%([B]+1)",  "(([A]+[B])*([A]-[B]))-(([A]*[B])/([A]+[B]))",
      "#n*[A]+#x/[B]-#y", "[A]",
  };
  const double values[] = {0,
                           1,
                           -1,
                           3,
                           0.5,
                           100000000000000.5,
                           999999999999999.4,
                           -999999999999999.6,
                           9.999999999999995,
                           0.09999999999999999,
                           1.37 * 3 + 0.1 / 3,
                           1e-9,
                           3e-5,
                           1e154,
                           -1e300,
                           123456.789};
  VarTable table;
  Equator equator;
  FormulaEngine engine(table, equator);
  table.AddVarV("A", 0);
  table.AddVarV("B", 0);
  std::vector<int> ids;
  for (const char* f : formulas) {
    ids.push_back(engine.Register(f));
    EXPECT_EQ(engine.compiled(ids.back()).shape(),
              CompiledFormula::Shape::kProgram)
        << f;
  }
  for (double a : values) {
    for (double b : values) {
      table.SetVar("A", a);
      table.SetVar("B", b);
      for (int id : ids) {
        const double fast = engine.Eval(id, 3, 4, 5);
        const double text = engine.EvalText(engine.text(id), 3, 4, 5);
        ASSERT_EQ(std::bit_cast<uint64_t>(fast), std::bit_cast<uint64_t>(text))
            << engine.text(id) << " A=" << a << " B=" << b << " fast=" << fast
            << " text=" << text;
      }
    }
  }
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

// Every line of every component file, and every quoted text in it, taken as
// a formula, with the names it refers to defined in the table.
std::vector<std::string> DataFormulas() {
  std::vector<std::string> formulas;
  for (const char* root : {KORVANE_SOURCE_DATA, KORVANE_TEST_FIXTURES}) {
    if (!std::filesystem::exists(root)) continue;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(root)) {
      std::string ext = entry.path().extension().string();
      for (char& c : ext) c = static_cast<char>(std::tolower(c));
      if (ext != ".cmp") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::string line;
      while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        formulas.push_back(line);
        std::size_t open = line.find('"');
        while (open != std::string::npos) {
          std::size_t close = line.find('"', open + 1);
          if (close == std::string::npos) break;
          formulas.push_back(line.substr(open + 1, close - open - 1));
          open = line.find('"', close + 1);
        }
      }
    }
  }
  return formulas;
}

void DefineReferences(const std::string& formula, VarTable& table,
                      FormulaGenerator& gen) {
  std::size_t open = formula.find('[');
  while (open != std::string::npos) {
    std::size_t close = formula.find(']', open);
    if (close == std::string::npos) return;
    std::string ref = formula.substr(open + 1, close - open - 1);
    std::size_t paren = ref.find('(');
    std::string name = ref.substr(0, paren);
    try {
      if (paren == std::string::npos) {
        if (table.SetVar(name, gen.Value()) < 0)
          table.AddVarV(name, gen.Value());
      } else if (ref.find(',') == std::string::npos) {
        if (table.FindArray(name) < 0) table.AddArray(name);
        for (int16_t x = 1; x <= 20; ++x) table.SetArray(name, x, gen.Value());
      } else {
        if (table.FindArray2(name) < 0) table.Add2Array(name);
        for (int16_t y = 1; y <= 15; ++y) {
          for (int16_t x = 1; x <= 15; ++x)
            table.Set2Array(name, y, x, gen.Value());
        }
      }
    } catch (const std::exception&) {
      // A full table: the name stays undefined and reads 0.
    }
    open = formula.find('[', close);
  }
}

TEST_P(FormulaDifferentialTest, DataFormulasCompileAndAgree) {
  FormulaGenerator gen(77);
  VarTable table;
  Equator equator;
  FormulaEngine engine(table, equator);
  std::vector<std::string> formulas = DataFormulas();
  ASSERT_FALSE(formulas.empty());
  for (const std::string& f : formulas) DefineReferences(f, table, gen);
  for (const std::string& f : formulas) {
    int id = engine.Register(f);
    // The shapes the component files use all compile (lines of several
    // fields, with quotes or ", ", are no formulas of their own).
    if (f.find('[') != std::string::npos && f.find('"') == std::string::npos &&
        f.find(", ") == std::string::npos) {
      EXPECT_EQ(engine.compiled(id).shape(), CompiledFormula::Shape::kProgram)
          << f;
    }
    for (int16_t n = 1; n <= 12; ++n) {
      int16_t x = static_cast<int16_t>(n % 15 + 1);
      int16_t y = static_cast<int16_t>((n * 7) % 15 + 1);
      double fast = engine.Eval(id, x, y, n);
      double text = engine.EvalText(f, x, y, n);
      ASSERT_EQ(std::bit_cast<uint64_t>(fast), std::bit_cast<uint64_t>(text))
          << f << " x=" << x << " y=" << y << " n=" << n;
    }
  }
}

}  // namespace
}  // namespace korvane
