// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random formulas and table states for the differential test of the
// compiled formula path: well-formed arithmetic with markers and references
// as the component files write them, mixed with every odd shape the text
// path gives a meaning to (references glued to numbers, signs in front of
// references, markers inside names, unclosed brackets, exponents).
#ifndef KORVANE_TESTS_EXPR_FORMULA_GENERATOR_H_
#define KORVANE_TESTS_EXPR_FORMULA_GENERATOR_H_

#include <cstdint>
#include <random>
#include <string>

#include "expr/var_table.h"

namespace korvane {

class FormulaGenerator {
 public:
  explicit FormulaGenerator(uint64_t seed) : random_(seed) {}

  std::string Formula();
  // One change of the table: an add (possibly of a name already there), a
  // set, or now and then a reset.
  void ChangeTable(VarTable& table);
  int16_t Marker();
  double Value();

 private:
  int Below(int n) { return static_cast<int>(random_() % n); }
  bool Chance(int percent) { return Below(100) < percent; }
  void Expression(std::string& out, int depth);
  void Operand(std::string& out, int depth);
  void Reference(std::string& out);
  void Number(std::string& out);
  void Fragment(std::string& out);
  std::string Index();

  std::mt19937_64 random_;
};

}  // namespace korvane

#endif  // KORVANE_TESTS_EXPR_FORMULA_GENERATOR_H_
