// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/component_formulas.h"

#include "components/comp_record.h"

namespace korvane {

namespace {

std::string Num(std::size_t n) { return std::to_string(n); }

}  // namespace

// Formulas are visited in a fixed order: requests, replies, productions, functions, maximums,
// releases, then display conditions. Findings from a visitor come in that order.
void ForEachFormula(const CompRecord& rec, const FormulaVisitor& visit) {
  for (std::size_t i = 0; i < rec.Reqs.size(); ++i) {
    // Each request yields two formulas, its amount and then its reach.
    visit(rec.Reqs[i].AmtFormula, "the amount of request " + Num(i + 1), false);
    visit(rec.Reqs[i].ReachFormula, "the reach of request " + Num(i + 1),
          false);
  }
  for (std::size_t i = 0; i < rec.Plis.size(); ++i) {
    for (std::size_t k = 0; k < rec.Plis[i].PliItems.size(); ++k) {
      // Reply items are one of the two kinds passed with no_square true.
      visit(rec.Plis[i].PliItems[k].ItemFormula,
            "item " + Num(k + 1) + " of reply " + Num(i + 1), true);
    }
  }
  for (std::size_t i = 0; i < rec.Prods.size(); ++i) {
    for (std::size_t k = 0; k < rec.Prods[i].ProdItems.size(); ++k) {
      visit(rec.Prods[i].ProdItems[k].ItemFormula,
            "item " + Num(k + 1) + " of production block " + Num(i + 1), false);
    }
  }
  for (std::size_t i = 0; i < rec.Funcs.size(); ++i) {
    // Functions, maximums and releases are all passed with no_square false.
    visit(rec.Funcs[i].FuncFormula, "function " + Num(i + 1), false);
  }
  for (std::size_t i = 0; i < rec.Maxes.size(); ++i) {
    visit(rec.Maxes[i].MaxFormula, "maximum " + Num(i + 1), false);
  }
  for (std::size_t i = 0; i < rec.Rels.size(); ++i) {
    visit(rec.Rels[i].RelAmount, "the amount of release " + Num(i + 1), false);
    visit(rec.Rels[i].RelRadius, "the radius of release " + Num(i + 1), false);
  }
  for (std::size_t i = 0; i < rec.Disps.size(); ++i) {
    for (std::size_t k = 0; k < rec.Disps[i].Conds.size(); ++k) {
      // Display conditions are the other kind passed with no_square true.
      visit(rec.Disps[i].Conds[k].CondFormula,
            "condition " + Num(k + 1) + " of display " + Num(i + 1), true);
    }
  }
}

}  // namespace korvane
