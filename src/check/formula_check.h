// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks one formula of a component against the names of a level: every
// reference must name something of the right form with indexes that the
// variable table accepts, and the arithmetic must compute. Each fault is a
// warning, since the game plays on with the formula reading 0.
#ifndef KORVANE_CHECK_FORMULA_CHECK_H_
#define KORVANE_CHECK_FORMULA_CHECK_H_

#include <string>

namespace korvane {

class FindingList;
class LevelNames;

struct FormulaSite {
  std::string file;
  int line = 0;
  int level = 0;
  std::string what;  // "the formula of function 2"
  // Display conditions and reply items are computed with 0 for #x and #y.
  bool no_square = false;
};

void CheckFormula(const std::string& formula, const FormulaSite& site,
                  const LevelNames& names, FindingList& out);

}  // namespace korvane

#endif  // KORVANE_CHECK_FORMULA_CHECK_H_
