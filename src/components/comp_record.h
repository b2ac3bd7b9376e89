// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the toolbox keeps of one component: the definitions read from its
// component file. The numbers of the simulation (attribute values, totals,
// state maps) live in the variable table, never here.
//
// Lists hold their entries in file order; an entry's number is its position
// counted from 1. Every list is filled by the component file reader, which
// refuses a file whose counts exceed the capacities below, so the lists never
// hold more. Each entry keeps the line of the file it was read from (0 for
// a record made by hand), so that a message about it can point there.
#ifndef KORVANE_COMPONENTS_COMP_RECORD_H_
#define KORVANE_COMPONENTS_COMP_RECORD_H_

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "expr/var_table.h"

namespace korvane {

// Capacities of a level's components.
inline constexpr int kMaxComps = 20;
inline constexpr int kMaxAttbs = 80;
// Requests, replies, production blocks, maximums, releases and displays.
inline constexpr int kMaxSectionEntries = 80;
inline constexpr int kMaxFuncs = 300;
inline constexpr int kMaxInfos = 7;
inline constexpr int kMaxExtras = 3;
// Items of a reply or of a production block.
inline constexpr int kMaxItems = 4;
inline constexpr int kMaxConds = 5;

// True when `c` numbers one of a level's `count` components: they are
// numbered from 1, and 0 stands for none.
inline constexpr bool IsComponentIndex(int c, int count) {
  return c >= 1 && c <= count;
}
// Names in the shared list of states.
inline constexpr int kMaxStates = 30;
// Units of one component: the length of an attribute array.
inline constexpr int kMaxUnits = 500;

// A formula text and, once the component is added, the number under which
// the formula engine knows it (-1 before).
struct Formula {
  std::string text;
  int id = -1;
  int line = 0;  // where the text stands in the component file
};

struct AttbDef {
  std::string AttbName;
  int16_t AttbKind = 2;  // 1: never negative, 2: may be negative
  int16_t InitMode = 1;  // 1: constant, 2: random
  double InitLow = 0;
  double InitHigh = 0;
  std::string ArrayName;  // the component's code, ".", AttbName
  int line = 0;           // of AttbName
  // Where the passes find ArrayName in the variable table.
  mutable VarTable::Handle array;
};

struct ReqDef {
  std::string ReqName;
  Formula AmtFormula;
  Formula ReachFormula;
  // Pairs of lines kept as written; no operation reads them.
  std::vector<std::pair<std::string, std::string>> Extras;
  int line = 0;  // of ReqName
};

// An item of a reply or of a production block: an attribute and the formula
// of what it receives.
struct FormulaItem {
  std::string ItemAttb;
  Formula ItemFormula;
  // Production items only: this component's code, ".", ItemAttb. A reply's
  // items name attributes of whoever requests, so they have none.
  std::string ArrayName;
  mutable VarTable::Handle array;
  int line = 0;  // of ItemAttb
};

struct PliDef {
  std::string PliName;
  std::vector<FormulaItem> PliItems;
  int line = 0;  // of PliName
};

struct ProdDef {
  std::string SquareName;
  std::vector<FormulaItem> ProdItems;
  int line = 0;  // of SquareName
};

struct FuncDef {
  int16_t FuncAttb = -1;  // position of the target attribute in Attbs
  Formula FuncFormula;
  int line = 0;  // of the attribute's name
};

struct MaxDef {
  std::string MaxAttb;
  Formula MaxFormula;
  std::string ArrayName;
  mutable VarTable::Handle array;
  int line = 0;  // of MaxAttb
};

struct RelDef {
  std::string RelState;
  Formula RelAmount;
  Formula RelRadius;
  int line = 0;  // of RelState
  // Where the passes find RelState's map in the variable table.
  mutable VarTable::Handle map;
};

struct CondDef {
  Formula CondFormula;
  double Threshold = 0;
};

struct DispDef {
  std::vector<CondDef> Conds;
  std::string DispPicture;
  int picture_line = 0;
};

struct InfoDef {
  std::string InfoAttb;
  std::string InfoLabel;
  std::string ArrayName;
  int line = 0;  // of InfoAttb
};

struct CompRecord {
  std::string Name;
  std::string ToolPicture;
  std::string BoardPicture;
  std::string Code;
  int16_t CompIndex = 0;
  std::string CompFile;
  int16_t UnitNo = 0;
  std::vector<AttbDef> Attbs;
  // The states the file declares, in file order, as handed to AddState.
  std::vector<std::string> StateNames;
  std::vector<ReqDef> Reqs;
  std::vector<PliDef> Plis;
  std::vector<ProdDef> Prods;
  std::vector<FuncDef> Funcs;
  std::vector<MaxDef> Maxes;
  std::vector<RelDef> Rels;
  std::vector<DispDef> Disps;
  std::vector<InfoDef> Infos;
  // Lines of the two pictures and of each state name.
  int tool_picture_line = 0;
  int board_picture_line = 0;
  std::vector<int> state_lines;
};

// Calls `fn(Formula&)` for every formula of `rec`, section by section in
// file order.
template <typename Fn>
void ForEachFormula(CompRecord& rec, Fn fn) {
  for (ReqDef& req : rec.Reqs) {
    fn(req.AmtFormula);
    fn(req.ReachFormula);
  }
  for (PliDef& pli : rec.Plis) {
    for (FormulaItem& item : pli.PliItems) fn(item.ItemFormula);
  }
  for (ProdDef& prod : rec.Prods) {
    for (FormulaItem& item : prod.ProdItems) fn(item.ItemFormula);
  }
  for (FuncDef& func : rec.Funcs) fn(func.FuncFormula);
  for (MaxDef& max : rec.Maxes) fn(max.MaxFormula);
  for (RelDef& rel : rec.Rels) {
    fn(rel.RelAmount);
    fn(rel.RelRadius);
  }
  for (DispDef& disp : rec.Disps) {
    for (CondDef& cond : disp.Conds) fn(cond.CondFormula);
  }
}

}  // namespace korvane

#endif  // KORVANE_COMPONENTS_COMP_RECORD_H_
