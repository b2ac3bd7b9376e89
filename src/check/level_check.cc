// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/level_check.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "check/component_formulas.h"
#include "check/copy_mistakes.h"
#include "check/finding_list.h"
#include "check/formula_check.h"
#include "check/goal_text_check.h"
#include "check/level_names.h"
#include "check/loaded_data.h"
#include "expr/var_table.h"

namespace korvane {

namespace {

std::string Num(std::size_t n) { return std::to_string(n); }

// Codes and the room the variable table and the state list have for the
// level's components: the game refuses a component that does not fit.
void CheckRoom(const LoadedLevel& level, FindingList& out) {
  // Codes, attribute counts and state names gather over the components in order, skipping those
  // that did not read.
  std::vector<std::string> codes;
  std::set<std::string> states;
  int arrays = 0;
  for (std::size_t j = 0; j < level.comps.size(); ++j) {
    const LoadedComponent* comp = level.comps[j];
    if (comp == nullptr) continue;
    const CompRecord& rec = comp->rec;
    const int line = level.ComponentLine(j + 1);
    auto same = std::find(codes.begin(), codes.end(), rec.Code);
    if (same != codes.end()) {
      // Keep the position of the first holder: codes holds one entry per
      // component read so far.
      out.Error(level.file, line,
                comp->file + " has the code \"" + rec.Code +
                    "\", as component " + Num(same - codes.begin() + 1) +
                    " has; each component needs its own");
    }
    codes.push_back(rec.Code);
    arrays += static_cast<int>(rec.Attbs.size());
    // Reports only at the component whose attributes carry the total past the limit; later
    // components start above it and are not reported again.
    if (arrays > VarTable::kArraySlots &&
        arrays - static_cast<int>(rec.Attbs.size()) <= VarTable::kArraySlots) {
      out.Error(level.file, line,
                "with " + comp->file + " the level's components have " +
                    Num(arrays) + " attributes; at most " +
                    Num(VarTable::kArraySlots) + " fit");
    }
    std::size_t before = states.size();
    // States are counted as distinct names across components, so a state that two components
    // declare takes one place, while attributes are counted with repeats.
    states.insert(rec.StateNames.begin(), rec.StateNames.end());
    if (states.size() > kMaxStates && before <= kMaxStates) {
      out.Error(level.file, line,
                "with " + comp->file + " the level's components declare " +
                    Num(states.size()) + " states; at most " + Num(kMaxStates) +
                    " fit");
    }
  }
}

void CheckExchanges(const LoadedLevel& level, const LevelNames& names,
                    FindingList& out) {
  // Findings here are placed in the component's file with this level's number, so a component
  // shared by several levels gets one finding listing those levels.
  const int n = level.number;
  for (const LoadedComponent* comp : level.comps) {
    if (comp == nullptr) continue;
    const CompRecord& rec = comp->rec;
    for (std::size_t i = 0; i < rec.Reqs.size(); ++i) {
      if (!names.IsReplied(rec.Reqs[i].ReqName)) {
        out.Warning(comp->file, rec.Reqs[i].line,
                    "no component of this level replies to request \"" +
                        rec.Reqs[i].ReqName + "\"; it is never served",
                    n);
      }
    }
    for (std::size_t i = 0; i < rec.Plis.size(); ++i) {
      const PliDef& pli = rec.Plis[i];
      if (!names.IsRequested(pli.PliName)) {
        out.Warning(comp->file, pli.line,
                    "no component of this level requests \"" + pli.PliName +
                        "\"; the reply is never used",
                    n);
        continue;
      }
      // A reply's items name attributes of whoever asks.
      for (const LoadedComponent* asker : level.comps) {
        if (asker == nullptr) continue;
        const CompRecord& a = asker->rec;
        if (std::none_of(a.Reqs.begin(), a.Reqs.end(), [&](const ReqDef& r) {
              return r.ReqName == pli.PliName;
            })) {
          continue;
        }
        for (std::size_t k = 0; k < pli.PliItems.size(); ++k) {
          const std::string& attb = pli.PliItems[k].ItemAttb;
          if (std::any_of(
                  a.Attbs.begin(), a.Attbs.end(),
                  [&](const AttbDef& d) { return d.AttbName == attb; })) {
            continue;
          }
          out.Warning(comp->file, pli.PliItems[k].line,
                      "item " + Num(k + 1) + " of reply \"" + pli.PliName +
                          "\" names \"" + attb + "\", which " + a.Name +
                          " (which requests it) does not have; it gets nothing",
                      n);
        }
      }
    }
    for (std::size_t i = 0; i < rec.Rels.size(); ++i) {
      if (!names.IsState(rec.Rels[i].RelState)) {
        out.Warning(comp->file, rec.Rels[i].line,
                    "release " + Num(i + 1) + " spreads the state \"" +
                        rec.Rels[i].RelState +
                        "\", which no component of this level declares; it "
                        "is lost",
                    n);
      }
    }
  }
}

void CheckFormulas(const LoadedLevel& level, const LevelNames& names,
                   FindingList& out) {
  for (const LoadedComponent* comp : level.comps) {
    if (comp == nullptr) continue;
    ForEachFormula(comp->rec, [&](const Formula& formula,
                                  const std::string& what, bool no_square) {
      CheckFormula(formula.text,
                   {comp->file, formula.line, level.number, what, no_square},
                   names, out);
    });
  }
}

void CheckGoals(const LoadedLevel& level, const LevelNames& names,
                FindingList& out) {
  // A goal's attribute must be an attribute of some component of this level.
  for (std::size_t k = 0; k < level.data.goals.size(); ++k) {
    const std::string& attb = level.data.goals[k].attribute;
    if (names.IsAttribute(attb)) continue;
    out.Warning(level.file, level.data.goals[k].line,
                "goal " + Num(k + 1) + " totals \"" + attb +
                    "\", which no component of this level has; the total "
                    "stays 0");
  }
}

// Limits that end a level before the player can do anything: no goals win
// it at once, a week limit below 1 loses it at the first week's end, and a
// raid limit below 0 brings the police at the first week's end whatever
// is built.
void CheckLimits(const LoadedLevel& level, FindingList& out) {
  // These findings go against the level's own file, so they carry no level number.
  const LevelData& d = level.data;
  if (d.goals.empty()) {
    out.Warning(level.file, d.goal_count_line,
                "the level has no goals, so it is won as soon as it starts");
  }
  if (d.WeekLimit < 1) {
    out.Warning(level.file, d.week_limit_line,
                "the week limit is " + std::to_string(d.WeekLimit) +
                    ", below 1: the level is lost at the end of its first "
                    "week");
  }
  if (d.RaidLimit < 0) {
    out.Warning(level.file, d.raid_limit_line,
                "the raid limit is " + std::to_string(d.RaidLimit) +
                    ", below 0: the police raid at the end of the first week "
                    "whatever is built");
  }
}

// A component that no square of the board accepts can never be built.
void CheckBuildable(const LoadedLevel& level, FindingList& out) {
  const LoadedBoard* board = level.board;
  if (board == nullptr) return;
  // The square type numbers the board uses; each is a 1-based index into board->types, and numbers
  // outside that range are skipped.
  std::set<int> used;
  for (const auto& row : board->board.squares)
    used.insert(row.begin(), row.end());
  for (std::size_t j = 0; j < level.comps.size(); ++j) {
    const LoadedComponent* comp = level.comps[j];
    if (comp == nullptr) continue;
    bool holds = false;
    for (int type : used) {
      if (type < 1 || type > static_cast<int>(board->types.size())) continue;
      const LoadedSquare* square = board->types[type - 1];
      // A square type that did not read has been reported; assume the best.
      if (square == nullptr ||
          CountAndListAccept(square->square.can_count, square->square.can_list,
                             comp->rec.Name)) {
        holds = true;
        break;
      }
    }
    if (!holds) {
      out.Warning(level.file, level.ComponentLine(j + 1),
                  "no square of " + board->file + " can hold \"" +
                      comp->rec.Name + "\"; it can never be built");
    }
  }
}

}  // namespace

// Builds the level's names from the components that read; the checks before the size test run even
// when some are missing.
void CheckLevel(const LoadedLevel& level, FindingList& out) {
  std::vector<const CompRecord*> records;
  for (const LoadedComponent* comp : level.comps) {
    if (comp != nullptr) records.push_back(&comp->rec);
  }
  LevelNames names(records);
  CheckRoom(level, out);
  CheckLimits(level, out);
  CheckBuildable(level, out);
  CheckIdleGrounds(level, out);
  CheckGoalText(level, out);
  // With a component missing, every name it would have brought would be
  // reported as well; its own finding says enough.
  if (records.size() != level.comps.size()) return;
  CheckExchanges(level, names, out);
  CheckFormulas(level, names, out);
  CheckGoals(level, names, out);
  CheckBorrowedNames(level, out);
}

}  // namespace korvane
