// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Binding a component's formulas to one placed unit and applying them: the
// unit's picture (GetDisplay), its productions (DoProds), its functions
// (RunFuncs) and its maximums (DoMaximums).
//
// Every formula is evaluated the same way (EvalFormula): its markers #x, #y
// and #n are replaced by the column, the row and the unit, its variable
// references by their values, and the result is calculated. A formula whose
// translation or calculation fails is worth 0. Formulas registered with the
// formula engine at load take its compiled path, which gives the text
// path's value bit for bit.
//
// Operations on a component or unit that does not exist do nothing (and
// GetDisplay gives ""): the run loop never asks for one, and a stray call
// must not write outside the tables.
#ifndef KORVANE_COMPONENTS_FORMULA_OPS_H_
#define KORVANE_COMPONENTS_FORMULA_OPS_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "components/comp_record.h"

namespace korvane {

class CompRegistry;
class FormulaEngine;
class VarTable;

class FormulaOps {
 public:
  FormulaOps(CompRegistry& registry, VarTable& table, FormulaEngine& engine);

  double EvalFormula(const Formula& formula, int16_t tx, int16_t ty,
                     int16_t tn);

  std::string GetDisplay(int dComp, int dUnit);
  void DoProds(int16_t row, int16_t column, int mComp, int16_t mUnit,
               const std::string& thSq);
  void RunFuncs(int16_t row, int16_t column, int thComp, int16_t thUnit);
  void DoMaximums(int16_t row, int16_t column, int mComp, int16_t mUnit);

  // The text that the last binding produced: by BuildEq, or by the binding
  // step of the last EvalFormula.
  void BuildEq(std::string_view thExp, int16_t tx, int16_t ty, int16_t tn);
  const std::string& BuiltEquation();
  // Writes down the last binding while its formula still exists: called
  // before the records change.
  void Settle();

  // With false, every formula takes the text path: for tools and
  // benchmarks that compare the two, and to rule the compiler out when a
  // formula misbehaves.
  void set_compiled(bool compiled) { compiled_ = compiled; }
  bool compiled() const { return compiled_; }

  // The record of a live component, if `unit` can be one of its units.
  CompRecord* UnitRecord(int c, int unit);

 private:
  CompRegistry& registry_;
  VarTable& table_;
  FormulaEngine& engine_;
  // The hot path only remembers what it bound; the text is built when it
  // is asked for.
  const Formula* last_ = nullptr;
  int16_t last_tx_ = 0, last_ty_ = 0, last_tn_ = 0;
  std::string built_;
  bool compiled_ = true;
};

}  // namespace korvane

#endif  // KORVANE_COMPONENTS_FORMULA_OPS_H_
