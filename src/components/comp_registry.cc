// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/comp_registry.h"

#include <algorithm>
#include <utility>

#include "board/board_side.h"
#include "expr/formula_engine.h"
#include "expr/var_table.h"
#include "host/control_error.h"
#include "host/data_error.h"

namespace korvane {

namespace {

// The states of `record` that are neither listed yet nor met earlier in the
// same file: each of them takes a place in the list and a map.
int NewStates(const CompRecord& record, const std::vector<std::string>& list) {
  std::vector<std::string> seen = list;
  int fresh = 0;
  for (const std::string& name : record.StateNames) {
    if (std::find(seen.begin(), seen.end(), name) == seen.end()) {
      seen.push_back(name);
      ++fresh;
    }
  }
  return fresh;
}

}  // namespace

CompRegistry::CompRegistry(VarTable& table, FormulaEngine& engine)
    : table_(table), engine_(engine) {}

void CompRegistry::CheckRoom(const CompRecord& record,
                             const std::string& file) const {
  if (count_ >= kMaxComps) {
    throw DataError(file, 0,
                    "a level has at most " + std::to_string(kMaxComps) +
                        " components; this would be component " +
                        std::to_string(count_ + 1));
  }
  int states = NewStates(record, state_list_);
  auto no_room = [&](const std::string& what) {
    throw DataError(file, 0, "no room for the component's " + what);
  };
  if (vars_ + 1 > VarTable::kVarSlots) {
    no_room("count variable: the variable table holds at most " +
            std::to_string(VarTable::kVarSlots) + " scalars");
  }
  if (arrays_ + static_cast<int>(record.Attbs.size()) > VarTable::kArraySlots) {
    no_room(std::to_string(record.Attbs.size()) +
            " attributes: the variable table holds at most " +
            std::to_string(VarTable::kArraySlots) +
            " attributes over all components, and " + std::to_string(arrays_) +
            " are taken");
  }
  // The state list is shorter than the table's 50 maps, so it is the
  // limit that counts.
  static_assert(kMaxStates <= VarTable::kArray2Slots);
  if (static_cast<int>(state_list_.size()) + states > kMaxStates) {
    no_room(std::to_string(states) + " new states: a level has at most " +
            std::to_string(kMaxStates) + " states, and " +
            std::to_string(state_list_.size()) + " are taken");
  }
}

int CompRegistry::Add(CompRecord record, const std::string& file) {
  CheckRoom(record, file);
  int n = ++count_;
  CompRecord& rec = records_[n - 1];
  rec = std::move(record);
  rec.UnitNo = 0;
  table_.AddVar("T" + rec.Code);
  ++vars_;
  table_.SetVar("T" + rec.Code, 1);
  for (const AttbDef& attb : rec.Attbs) {
    table_.AddArray(attb.ArrayName);
    ++arrays_;
  }
  for (const std::string& name : rec.StateNames) AddState(name);
  RegisterFormulas(rec);
  return n;
}

void CompRegistry::RegisterFormulas(CompRecord& rec) {
  ForEachFormula(rec, [this](Formula& f) { f.id = engine_.Register(f.text); });
}

void CompRegistry::AddState(const std::string& name) {
  if (std::find(state_list_.begin(), state_list_.end(), name) !=
      state_list_.end()) {
    return;
  }
  if (static_cast<int>(state_list_.size()) >= kMaxStates) {
    throw ControlError(ControlError::kSubscriptOutOfRange,
                       "the state list is full");
  }
  table_.Add2Array(name);  // raises 9 itself when the table is full
  state_list_.push_back(name);
  const int slot = table_.FindArray2(name);
  for (int16_t y = 1; y <= kBoardSide; ++y) {
    for (int16_t x = 1; x <= kBoardSide; ++x) table_.Set2ArrayAt(slot, y, x, 0);
  }
}

void CompRegistry::AddGlobal(const std::string& name) {
  table_.AddVar(name);  // raises 9 itself when the table is full
  ++vars_;
}

void CompRegistry::Reset() {
  count_ = 0;
  vars_ = arrays_ = 0;
  state_list_.clear();
  table_.ResetVar();
  // The formulas name variables that are gone; the next load registers its
  // own. The records keep their texts until overwritten.
  engine_.Clear();
  for (CompRecord& rec : records_) {
    ForEachFormula(rec, [](Formula& f) { f.id = -1; });
  }
}

void CompRegistry::set_count(int16_t count) {
  count_ = std::clamp<int16_t>(count, 0, kMaxComps);
}

CompRecord* CompRegistry::record(int c) {
  return IsComponentIndex(c, count_) ? &records_[c - 1] : nullptr;
}

const CompRecord* CompRegistry::record(int c) const {
  return IsComponentIndex(c, count_) ? &records_[c - 1] : nullptr;
}

}  // namespace korvane
