// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FormulaEngine: evaluates a component formula for one placed building.
//
// The text path binds the markers (#x column, #y row, #n unit) into the
// formula, translates its references with the VarTable and calculates the
// result with the Equator, exactly as a level writer can retrace it in
// korvane-eval. The fast path evaluates a formula registered once and
// compiled into a postfix program; it gives the same double as the text
// path for every formula and every state of the table, and falls back to
// the text path for formulas whose shape it cannot prove equivalent.
//
// Both give 0 when the translation or the calculation fails: a failed
// formula never leaks the result of an earlier one.
#ifndef KORVANE_EXPR_FORMULA_ENGINE_H_
#define KORVANE_EXPR_FORMULA_ENGINE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "expr/compiled_formula.h"
#include "expr/var_table.h"

namespace korvane {

class Equator;

class FormulaEngine {
 public:
  FormulaEngine(VarTable& table, Equator& equator);

  // Copies the formula replacing #x, #y and #n by tx, ty and tn in the
  // signed style (" 7", "-3"); "#" and any other character behind it are
  // dropped, and so is a "#" at the end.
  static std::string BuildEq(std::string_view formula, int16_t tx, int16_t ty,
                             int16_t tn);

  // BuildEq, Translate, Calculate: Result on success, 0 on a failure.
  double EvalText(std::string_view formula, int16_t tx, int16_t ty, int16_t tn);

  // Registers a formula once (the same text gives the same id).
  int Register(std::string formula);
  // The value of a registered formula, as EvalText gives it.
  double Eval(int id, int16_t tx, int16_t ty, int16_t tn) {
    if (static_cast<std::size_t>(id) < formulas_.size()) {
      CompiledFormula& code = formulas_[id].code;
      if (code.bound_generation() == table_.generation() ||
          code.shape() == CompiledFormula::Shape::kConstant) {
        return code.Evaluate(tx, ty, tn);
      }
    }
    return EvalUnbound(id, tx, ty, tn);
  }
  // Forgets every registered formula.
  void Clear();

  // The compiled form of a registered formula, for tests and tools.
  const CompiledFormula& compiled(int id) const { return formulas_[id].code; }
  const std::string& text(int id) const { return formulas_[id].text; }

 private:
  struct Registered {
    std::string text;
    CompiledFormula code;
  };

  // Eval of a formula that is not bound to the table's names as they are,
  // or not compiled.
  double EvalUnbound(int id, int16_t tx, int16_t ty, int16_t tn);

  VarTable& table_;
  Equator& equator_;
  std::vector<Registered> formulas_;
  std::unordered_map<std::string, int> ids_;
};

}  // namespace korvane

#endif  // KORVANE_EXPR_FORMULA_ENGINE_H_
