// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The compiled formula path against the text path. The first six bytes give
// the column, row and unit; the next eight a value for every name; the rest
// is the formula. Aborts when the two paths give different doubles, with
// either rounding of the compiled path.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "expr/equator.h"
#include "expr/formula_engine.h"
#include "expr/var_table.h"

namespace {

int16_t Take16(const uint8_t* p) {
  return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 14) return 0;
  const int16_t tx = Take16(data);
  const int16_t ty = Take16(data + 2);
  const int16_t tn = Take16(data + 4);
  uint64_t bits;
  std::memcpy(&bits, data + 6, sizeof bits);
  const double value = std::bit_cast<double>(bits);
  std::string formula(reinterpret_cast<const char*>(data) + 14, size - 14);

  // One table for every run: emptied by its own reset, as the game does
  // between levels.
  static korvane::VarTable& table = *new korvane::VarTable();
  static korvane::Equator& equator = *new korvane::Equator();
  static korvane::FormulaEngine& engine =
      *new korvane::FormulaEngine(table, equator);
  table.ResetVar();
  engine.Clear();
  int id = engine.Register(formula);
  // Once with empty tables, once with every name defined.
  for (int round = 0; round < 2; ++round) {
    if (round == 1) {
      for (const char* name : {"a", "b", "x", "Time"})
        table.AddVarV(name, value);
      for (const char* name : {"A", "B.C"}) {
        table.AddArray(name);
        for (int16_t i = 1; i <= 16; ++i) table.SetArray(name, i, value * i);
      }
      table.Add2Array("M");
      for (int16_t y = 1; y <= 15; ++y) {
        for (int16_t x = 1; x <= 15; ++x) table.Set2Array("M", y, x, -value);
      }
    }
    double text = engine.EvalText(formula, tx, ty, tn);
    // Each rounding of the compiled path that the processor has.
    for (bool fused : {false, true}) {
      korvane::CompiledFormula::set_fused_rounding(fused);
      double fast = engine.Eval(id, tx, ty, tn);
      if (std::bit_cast<uint64_t>(fast) != std::bit_cast<uint64_t>(text)) {
        std::abort();
      }
    }
  }
  return 0;
}
