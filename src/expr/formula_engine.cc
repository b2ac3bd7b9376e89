#include "expr/formula_engine.h"

#include <utility>

#include "expr/equator.h"
#include "expr/formula_compiler.h"
#include "expr/var_table.h"

namespace korvane {

namespace {

void AppendSigned(std::string& out, int16_t value) {
  // The signed style: a blank before a number that is not negative.
  if (value >= 0) out.push_back(' ');
  out += std::to_string(value);
}

}  // namespace

FormulaEngine::FormulaEngine(VarTable& table, Equator& equator)
    : table_(table), equator_(equator) {}

std::string FormulaEngine::BuildEq(std::string_view formula, int16_t tx,
                                   int16_t ty, int16_t tn) {
  std::string out;
  out.reserve(formula.size() + 8);
  for (std::size_t p = 0; p < formula.size(); ++p) {
    if (formula[p] != '#') {
      out.push_back(formula[p]);
      continue;
    }
    ++p;
    if (p >= formula.size()) break;
    switch (formula[p]) {
      case 'x':
        AppendSigned(out, tx);
        break;
      case 'y':
        AppendSigned(out, ty);
        break;
      case 'n':
        AppendSigned(out, tn);
        break;
      default:
        break;
    }
  }
  return out;
}

double FormulaEngine::EvalText(std::string_view formula, int16_t tx, int16_t ty,
                               int16_t tn) {
  table_.SetEquationIn(BuildEq(formula, tx, ty, tn));
  table_.Translate();
  equator_.SetEquation(table_.EquationOut());
  equator_.Calculate();
  return equator_.SolveError() == 0 ? equator_.Result() : 0;
}

int FormulaEngine::Register(std::string formula) {
  auto found = ids_.find(formula);
  if (found != ids_.end()) return found->second;
  int id = static_cast<int>(formulas_.size());
  CompiledFormula code = FormulaCompiler::Compile(formula);
  ids_.emplace(formula, id);
  formulas_.push_back({std::move(formula), std::move(code)});
  return id;
}

double FormulaEngine::Eval(int id, int16_t tx, int16_t ty, int16_t tn) {
  if (id < 0 || static_cast<std::size_t>(id) >= formulas_.size()) return 0;
  Registered& f = formulas_[id];
  switch (f.code.shape()) {
    case CompiledFormula::Shape::kZero:
      return 0;
    case CompiledFormula::Shape::kText:
      return EvalText(f.text, tx, ty, tn);
    case CompiledFormula::Shape::kProgram:
      break;
  }
  if (!f.code.bound() || f.code.bound_generation() != table_.generation()) {
    f.code.BindTo(table_);
  }
  return f.code.Evaluate(tx, ty, tn);
}

void FormulaEngine::Clear() {
  formulas_.clear();
  ids_.clear();
}

}  // namespace korvane
