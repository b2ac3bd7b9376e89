// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The components of the current level and the shared list of states, with
// the variables that loading them creates in the variable table.
//
// Adding a component is all or nothing: the record is read in full first
// (ComponentFile), then Add checks that the level has room for one more
// component, the table room for its variables and the state list room for
// its new states, and only then takes the record, creates "T" + code, one
// array per attribute and a map per new state, and registers the record's
// formulas with the formula engine. A refused component changes nothing.
//
// Records are kept in a fixed table of 20 and are not wiped when the level
// is forgotten; the next load overwrites them. Only components 1 to count()
// are live.
#ifndef KORVANE_COMPONENTS_COMP_REGISTRY_H_
#define KORVANE_COMPONENTS_COMP_REGISTRY_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "components/comp_record.h"

namespace korvane {

class FormulaEngine;
class VarTable;

class CompRegistry {
 public:
  CompRegistry(VarTable& table, FormulaEngine& engine);

  // Takes `record` as component count() + 1 and creates its variables and
  // states. Raises DataError (reported under `file`) when the level already
  // has 20 components or when the variable table or the state list has no
  // room for what the component needs; then nothing has changed.
  int Add(CompRecord record, const std::string& file);

  // Lists `name` and creates its map (all cells 0) unless it is listed
  // already. Raises ControlError 9 when the list or the table is full.
  void AddState(const std::string& name);

  // Creates a scalar (value 0) for a global of the level: counted with the
  // others so that a later component knows the room left.
  void AddGlobal(const std::string& name);

  // Forgets the components, the states, every variable and every formula.
  void Reset();

  int16_t count() const { return count_; }
  // The stored count, as the host's property store restores it; kept
  // within the table.
  void set_count(int16_t count);

  // Component `c` when it is live (1 to count()), else nullptr.
  CompRecord* record(int c);
  const CompRecord* record(int c) const;

  const std::vector<std::string>& StateList() const { return state_list_; }
  void ClearStateList() { state_list_.clear(); }

 private:
  void CheckRoom(const CompRecord& record, const std::string& file) const;
  void RegisterFormulas(CompRecord& record);

  VarTable& table_;
  FormulaEngine& engine_;
  std::array<CompRecord, kMaxComps> records_;
  int16_t count_ = 0;
  std::vector<std::string> state_list_;
  // What this registry has put in the variable table since the last reset.
  // The table does not tell its counts, and every variable of the component
  // engine is created here.
  int vars_ = 0;
  int arrays_ = 0;
};

}  // namespace korvane

#endif  // KORVANE_COMPONENTS_COMP_REGISTRY_H_
