// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/formula_ops.h"

#include "components/comp_registry.h"
#include "expr/formula_engine.h"
#include "expr/var_table.h"

namespace korvane {

// Only references are kept, so the registry, table and engine must outlive this object.
FormulaOps::FormulaOps(CompRegistry& registry, VarTable& table,
                       FormulaEngine& engine)
    : registry_(registry), table_(table), engine_(engine) {}

double FormulaOps::EvalFormula(const Formula& formula, int16_t tx, int16_t ty,
                               int16_t tn) {
  // Only a pointer and the markers are stored. Settle later rebuilds the text from them, which is
  // valid only while the pointed-to record is unchanged.
  last_ = &formula;
  last_tx_ = tx;
  last_ty_ = ty;
  last_tn_ = tn;
  // Formulas read from a file keep id -1 and take the text path until the engine registers them.
  if (compiled_ && formula.id >= 0) return engine_.Eval(formula.id, tx, ty, tn);
  return engine_.EvalText(formula.text, tx, ty, tn);
}

void FormulaOps::BuildEq(std::string_view thExp, int16_t tx, int16_t ty,
                         int16_t tn) {
  // Clearing last_ stops a later Settle from replacing this text with the binding of an earlier
  // EvalFormula.
  last_ = nullptr;
  built_ = FormulaEngine::BuildEq(thExp, tx, ty, tn);
}

const std::string& FormulaOps::BuiltEquation() {
  // Settling first makes the answer the latest binding, whether it came from BuildEq or
  // EvalFormula.
  Settle();
  return built_;
}

void FormulaOps::Settle() {
  if (last_ == nullptr) return;
  // The text is built at most once per EvalFormula; resetting last_ makes repeated calls free.
  built_ = FormulaEngine::BuildEq(last_->text, last_tx_, last_ty_, last_tn_);
  last_ = nullptr;
}

CompRecord* FormulaOps::UnitRecord(int c, int unit) {
  // The unit is checked only against kMaxUnits, not against the component's current UnitNo.
  if (unit < 1 || unit > kMaxUnits) return nullptr;
  return registry_.record(c);
}

std::string FormulaOps::GetDisplay(int dComp, int dUnit) {
  const CompRecord* rec = UnitRecord(dComp, dUnit);
  // ComponentFile::Read refuses zero displays, so an empty list only comes from records built some
  // other way.
  if (rec == nullptr || rec->Disps.empty()) return "";
  const int count = static_cast<int>(rec->Disps.size());
  const auto unit = static_cast<int16_t>(dUnit);
  // The last display is the default: its conditions are never looked at.
  for (int i = 0; i + 1 < count; ++i) {
    const DispDef& disp = rec->Disps[i];
    // A display applies when every condition is met. With no conditions, met is 0 and size is 0,
    // so it always applies.
    std::size_t met = 0;
    // Every condition is evaluated, also after one has failed.
    for (const CondDef& cond : disp.Conds) {
      // Display conditions are bound with column and row 0, so #x and #y give 0 in them.
      if (EvalFormula(cond.CondFormula, 0, 0, unit) > cond.Threshold) ++met;
    }
    if (met == disp.Conds.size()) return disp.DispPicture;
  }
  return rec->Disps.back().DispPicture;
}

void FormulaOps::DoProds(int16_t row, int16_t column, int mComp, int16_t mUnit,
                         const std::string& thSq) {
  const CompRecord* rec = UnitRecord(mComp, mUnit);
  if (rec == nullptr) return;
  for (const ProdDef& prod : rec->Prods) {
    // Every block whose type matches is applied in order, and a later block overwrites what an
    // earlier one set.
    if (prod.SquareName != thSq) continue;
    // Productions set the value; they do not add to it.
    for (const FormulaItem& item : prod.ProdItems) {
      // The column binds #x and the row binds #y.
      double v = EvalFormula(item.ItemFormula, column, row, mUnit);
      table_.SetArrayAt(table_.ArraySlot(item.ArrayName, item.array), mUnit, v);
    }
  }
}

void FormulaOps::RunFuncs(int16_t row, int16_t column, int thComp,
                          int16_t thUnit) {
  const CompRecord* rec = UnitRecord(thComp, thUnit);
  if (rec == nullptr) return;
  const int attbs = static_cast<int>(rec->Attbs.size());
  for (const FuncDef& func : rec->Funcs) {
    double v = EvalFormula(func.FuncFormula, column, row, thUnit);
    // An out-of-range FuncAttb still evaluates its formula but writes nothing.
    if (func.FuncAttb >= 1 && func.FuncAttb <= attbs) {
      const AttbDef& attb = rec->Attbs[func.FuncAttb - 1];
      table_.SetArrayAt(table_.ArraySlot(attb.ArrayName, attb.array), thUnit,
                        v);
    }
  }
  // The clamp runs after all functions and covers every kind-1 attribute, including those no
  // function wrote.
  for (const AttbDef& attb : rec->Attbs) {
    if (attb.AttbKind != 1) continue;
    const int slot = table_.ArraySlot(attb.ArrayName, attb.array);
    if (table_.GetArrayAt(slot, thUnit) < 0) {
      table_.SetArrayAt(slot, thUnit, 0);
    }
  }
}

void FormulaOps::DoMaximums(int16_t row, int16_t column, int mComp,
                            int16_t mUnit) {
  const CompRecord* rec = UnitRecord(mComp, mUnit);
  if (rec == nullptr) return;
  for (const MaxDef& max : rec->Maxes) {
    double bound = EvalFormula(max.MaxFormula, column, row, mUnit);
    const int slot = table_.ArraySlot(max.ArrayName, max.array);
    // A value equal to its bound stays as it is.
    if (bound < table_.GetArrayAt(slot, mUnit)) {
      table_.SetArrayAt(slot, mUnit, bound);
    }
  }
}

}  // namespace korvane
