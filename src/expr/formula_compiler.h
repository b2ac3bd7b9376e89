// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Compiles a component formula (markers, references, arithmetic) into a
// CompiledFormula by following the same three steps as the text path on a
// text whose markers and references are left open:
//   1. binding: "#x", "#y", "#n" become open values; "#" and any other
//      character vanish, as does a "#" at the end;
//   2. translation: each [reference] becomes one open value; a marker inside
//      a reference may only stand alone as an index ("[A(#n)]");
//   3. conversion to postfix, which proves that every open value forms one
//      operand whatever its sign or digits.
// Anything it cannot prove gives Shape::kText.
#ifndef KORVANE_EXPR_FORMULA_COMPILER_H_
#define KORVANE_EXPR_FORMULA_COMPILER_H_

#include <string_view>

#include "expr/compiled_formula.h"

namespace korvane {

class FormulaCompiler {
 public:
  static CompiledFormula Compile(std::string_view formula);
};

}  // namespace korvane

#endif  // KORVANE_EXPR_FORMULA_COMPILER_H_
