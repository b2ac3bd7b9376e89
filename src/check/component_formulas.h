// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every formula of a component, with the words that name its place
// ("function 2", "the reach of request 1"): the one walk over a component's
// formulas that the checks share.
#ifndef KORVANE_CHECK_COMPONENT_FORMULAS_H_
#define KORVANE_CHECK_COMPONENT_FORMULAS_H_

#include <functional>
#include <string>

namespace korvane {

struct CompRecord;
struct Formula;

// `no_square` is true for the formulas the game computes with 0 for #x and
// #y (display conditions and reply items).
using FormulaVisitor = std::function<void(
    const Formula& formula, const std::string& what, bool no_square)>;

void ForEachFormula(const CompRecord& rec, const FormulaVisitor& visit);

}  // namespace korvane

#endif  // KORVANE_CHECK_COMPONENT_FORMULAS_H_
