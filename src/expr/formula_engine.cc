// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "expr/formula_engine.h"

#include <utility>

#include "expr/equator.h"
#include "expr/formula_compiler.h"
#include "expr/formula_reader.h"
#include "expr/var_table.h"

namespace korvane {

namespace {

// Binding: the markers become the building's numbers in the signed style,
// a blank before a number that is not negative.
class Binding : public FormulaReader::Handler {
 public:
  Binding(std::string& out, int16_t tx, int16_t ty, int16_t tn)
      : out_(out), tx_(tx), ty_(ty), tn_(tn) {}

  void Text(std::string_view text) override { out_.append(text); }
  // ReadMarkers only reports column, row or unit, so any marker that is neither column nor row
  // takes the unit number.
  void OnMarker(FormulaReader::Marker marker) override {
    int16_t value = tn_;
    if (marker == FormulaReader::Marker::kColumn) value = tx_;
    if (marker == FormulaReader::Marker::kRow) value = ty_;
    // The blank goes only before a value that is not negative: 7 is written " 7" and -3 is written
    // "-3", with no blank.
    if (value >= 0) out_.push_back(' ');
    out_ += std::to_string(value);
  }
  // ReadMarkers treats references as plain text and never calls this.
  bool OnReference(const FormulaReader::Reference&) override { return true; }

 private:
  std::string& out_;
  int16_t tx_, ty_, tn_;
};

}  // namespace

FormulaEngine::FormulaEngine(VarTable& table, Equator& equator)
    : table_(table), equator_(equator) {}

std::string FormulaEngine::BuildEq(std::string_view formula, int16_t tx,
                                   int16_t ty, int16_t tn) {
  std::string out;
  // A bound int16_t takes up to six characters ("-32768") where its marker took two, so a few
  // markers fit without a reallocation.
  out.reserve(formula.size() + 8);
  Binding binding(out, tx, ty, tn);
  FormulaReader::ReadMarkers(formula, binding);
  return out;
}

double FormulaEngine::EvalText(std::string_view formula, int16_t tx, int16_t ty,
                               int16_t tn) {
  table_.SetEquationIn(BuildEq(formula, tx, ty, tn));
  table_.Translate();
  equator_.SetEquation(table_.EquationOut());
  equator_.Calculate();
  // Result is read only when SolveError is 0.
  return equator_.SolveError() == 0 ? equator_.Result() : 0;
}

int FormulaEngine::Register(std::string formula) {
  // Keyed on the whole text, so a second Register of the same text returns the first id without
  // compiling again.
  auto found = ids_.find(formula);
  if (found != ids_.end()) return found->second;
  // The id is the index the entry is about to take in formulas_. Ids therefore run densely from 0
  // and stay valid until Clear.
  int id = static_cast<int>(formulas_.size());
  CompiledFormula code = FormulaCompiler::Compile(formula);
  // The map key is copied from `formula` before it is moved into formulas_. Swapping these two
  // lines would key the map on a moved-from string.
  ids_.emplace(formula, id);
  formulas_.push_back({std::move(formula), std::move(code)});
  return id;
}

double FormulaEngine::EvalUnbound(int id, int16_t tx, int16_t ty, int16_t tn) {
  // A negative id turns into a huge size_t here, so it also gives 0.
  if (static_cast<std::size_t>(id) >= formulas_.size()) return 0;
  Registered& f = formulas_[id];
  switch (f.code.shape()) {
    case CompiledFormula::Shape::kConstant:
      return f.code.value();
    case CompiledFormula::Shape::kZero:
      return 0;
    case CompiledFormula::Shape::kText:
      return EvalText(f.text, tx, ty, tn);
    case CompiledFormula::Shape::kProgram:
      break;
  }
  // Only kProgram reaches this point. It is bound to the table's current names before evaluation;
  // Eval's inline path skips this step when bound_generation matches the table's generation.
  f.code.BindTo(table_);
  return f.code.Evaluate(tx, ty, tn);
}

void FormulaEngine::Clear() {
  // Both containers are emptied together, so ids start again at 0.
  formulas_.clear();
  ids_.clear();
}

}  // namespace korvane
