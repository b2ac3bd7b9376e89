// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/unit_roster.h"

#include "components/comp_record.h"
#include "components/comp_registry.h"
#include "expr/var_table.h"
#include "host/control_error.h"

namespace korvane {

namespace {
constexpr int kBoardSize = 15;
}  // namespace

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
  double total = 0;
  for (int c = 1; c <= registry_.count(); ++c) {
    const CompRecord* rec = registry_.record(c);
    std::string array = rec->Code + "." + name;
    for (int u = 1; u <= rec->UnitNo; ++u) total += table_.GetArray(array, u);
  }
  return total;
}

void UnitRoster::ClearAll() {
  for (const std::string& name : registry_.StateList()) {
    // One search per map, not one per square.
    const int slot = table_.FindArray2(name);
    for (int16_t y = 1; y <= kBoardSize; ++y) {
      for (int16_t x = 1; x <= kBoardSize; ++x) {
        table_.Set2ArrayAt(slot, y, x, 0);
      }
    }
  }
}

}  // namespace korvane
