// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/unit_roster.h"

#include <algorithm>

#include "board/board_side.h"
#include "components/comp_record.h"
#include "components/comp_registry.h"
#include "expr/var_table.h"
#include "host/control_error.h"

namespace korvane {

// A state's map holds the whole board.
static_assert(kBoardSide <= VarTable::kArray2Side);

UnitRoster::UnitRoster(CompRegistry& registry, VarTable& table)
    : registry_(registry), table_(table) {}

void UnitRoster::AddUnit(int c, const std::function<double()>& random) {
  CompRecord* rec = registry_.record(c);
  if (rec == nullptr) return;
  if (rec->UnitNo >= kMaxUnits) {
    throw ControlError(ControlError::kSubscriptOutOfRange,
                       "a component has at most 500 units");
  }
  int n = ++rec->UnitNo;
  for (const AttbDef& attb : rec->Attbs) {
    double value = attb.InitLow;
    if (attb.InitMode != 1) {
      value = attb.InitLow + random() * (attb.InitHigh - attb.InitLow);
    }
    table_.SetArray(attb.ArrayName, n, value);
  }
}

void UnitRoster::RemUnit(int c, int unit) {
  CompRecord* rec = registry_.record(c);
  if (rec == nullptr || unit < 1 || unit > rec->UnitNo) return;
  for (const AttbDef& attb : rec->Attbs) {
    for (int i = unit; i < rec->UnitNo; ++i) {
      table_.SetArray(attb.ArrayName, i,
                      table_.GetArray(attb.ArrayName, i + 1));
    }
  }
  --rec->UnitNo;
}

double UnitRoster::TotalAttb(const std::string& name) const {
  return TotalAttb(AttbTotal(name));
}

double UnitRoster::TotalAttb(const AttbTotal& t) const {
  const int count = registry_.count();
  if (t.generation != table_.generation() || t.comps != count) {
    t.places.assign(static_cast<std::size_t>(count), -1);
    std::string array;
    for (int c = 1; c <= count; ++c) {
      array = registry_.record(c)->Code;
      array += '.';
      array += t.name;
      t.places[c - 1] = table_.FindArray(array);
    }
    t.generation = table_.generation();
    t.comps = count;
  }
  // A component without the attribute adds nothing: its units would each
  // add a 0, which leaves the sum as it is (the sum starts at +0, so it is
  // never -0).
  double total = 0;
  for (int c = 1; c <= count; ++c) {
    const int slot = t.places[c - 1];
    if (slot < 0) continue;
    const double* values = table_.ArrayValues(slot);
    const int units = registry_.record(c)->UnitNo;
    for (int u = 0; u < units; ++u) total += values[u];
  }
  return total;
}

void UnitRoster::ClearAll() {
  for (const std::string& name : registry_.StateList()) {
    // One search per map, not one per square, and the board's part of each
    // row of the map at once.
    const int slot = table_.FindArray2(name);
    if (slot < 0) continue;
    double* cells = table_.MutableArray2Values(slot);
    for (int y = 0; y < kBoardSide; ++y) {
      double* row = cells + y * VarTable::kArray2Side;
      std::fill(row, row + kBoardSide, 0.0);
    }
  }
}

}  // namespace korvane
