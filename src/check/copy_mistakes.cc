// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/copy_mistakes.h"

#include <algorithm>
#include <set>
#include <string>

#include "board/square_file.h"
#include "check/component_formulas.h"
#include "check/finding_list.h"
#include "check/formula_scan.h"
#include "check/loaded_data.h"

namespace korvane {

namespace {

// Whether `name` is one of `code`'s variables: its count or an attribute.
bool NamesVariableOf(const std::string& name, const std::string& code) {
  // This matches "T" plus the code exactly, or the code followed by a dot. Code "Snk" matches
  // "TSnk" and "Snk.Patrons", but not "TSnkx" or "Snkx.Patrons".
  return name == "T" + code ||
         (name.size() > code.size() &&
          name.compare(0, code.size(), code) == 0 && name[code.size()] == '.');
}

}  // namespace

void CheckBorrowedNames(const LoadedLevel& level, FindingList& out) {
  for (const LoadedComponent* comp : level.comps) {
    // A null entry stands for a component file that did not load.
    if (comp == nullptr) continue;
    const CompRecord& rec = comp->rec;
    ForEachFormula(rec, [&](const Formula& formula, const std::string& what,
                            bool) {
      for (const FormulaReference& ref :
           FormulaScan::Of(formula.text).references) {
        // A code that is also the start of this component's own variable
        // is this component's ("Sn" against "Snk.Cheer").
        if (NamesVariableOf(ref.name, rec.Code)) continue;
        for (const LoadedComponent* other : level.comps) {
          // Another component with the same code is skipped, since its variables cannot be told
          // apart from this one's.
          if (other == nullptr || other == comp ||
              other->rec.Code == rec.Code ||
              !NamesVariableOf(ref.name, other->rec.Code)) {
            continue;
          }
          out.Warning(comp->file, formula.line,
                      what + " reads " + ref.text + ", a variable of " +
                          other->rec.Name + " (code " + other->rec.Code +
                          "), not of " + rec.Name + " (code " + rec.Code +
                          "); a component copied from another reads its own "
                          "code",
                      level.number);
          // Each reference is reported at most once, against the first other component whose code
          // it matches.
          break;
        }
      }
    });
  }
}

void CheckIdleGrounds(const LoadedLevel& level, FindingList& out) {
  const LoadedBoard* board = level.board;
  if (board == nullptr) return;
  std::set<int> used;
  // `used` holds every square value on the board, 0 and out-of-range values included; the loop
  // below filters them.
  for (const auto& row : board->board.squares) {
    used.insert(row.begin(), row.end());
  }
  for (const LoadedComponent* comp : level.comps) {
    // A component without production blocks acts the same on any ground.
    if (comp == nullptr || comp->rec.Prods.empty()) continue;
    const CompRecord& rec = comp->rec;
    for (int type : used) {
      // Bare ground (0) and values that name no type are skipped; types is indexed by value minus
      // one.
      if (type < 1 || type > static_cast<int>(board->types.size())) continue;
      const LoadedSquare* square = board->types[type - 1];
      // Only grounds whose lists accept this component by name are considered.
      if (square == nullptr ||
          !CountAndListAccept(square->square.can_count, square->square.can_list,
                              rec.Name)) {
        continue;
      }
      const std::string& ground = square->square.name;
      // A production block covers a ground only when its square name matches exactly.
      if (std::any_of(
              rec.Prods.begin(), rec.Prods.end(),
              [&](const ProdDef& p) { return p.SquareName == ground; })) {
        continue;
      }
      // There is one warning per ground type actually used on the board, placed at the first
      // production block.
      out.Warning(comp->file, rec.Prods.front().line,
                  rec.Name + " can be built on " + ground + " (" +
                      square->file + " on " + board->file +
                      "), but no production block names " + ground +
                      "; built there it produces nothing",
                  level.number);
    }
  }
}

}  // namespace korvane
