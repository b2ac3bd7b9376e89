// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The placed units of each component and their attribute values.
//
// Unit n of a component is element n of each of its attribute arrays in the
// variable table; units are numbered 1 to UnitNo without gaps, so removing
// one moves the values of those behind it down by one.
#ifndef KORVANE_COMPONENTS_UNIT_ROSTER_H_
#define KORVANE_COMPONENTS_UNIT_ROSTER_H_

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace korvane {

class CompRegistry;
class VarTable;

// An attribute to total over every unit of every component, as the clock
// books it each week: the name, and where each component keeps that
// attribute in the variable table, looked up again only when the table's
// names or the components change.
struct AttbTotal {
  explicit AttbTotal(std::string attb) : name(std::move(attb)) {}
  std::string name;
  mutable uint64_t generation = ~uint64_t{0};
  mutable int comps = -1;
  mutable std::vector<int> places;  // component c at c - 1; -1 without it
};

class UnitRoster {
 public:
  UnitRoster(CompRegistry& registry, VarTable& table);

  // Adds a unit to component `c` and gives every attribute its initial
  // value: the constant, or low + r * (high - low) with r = random() drawn
  // anew per attribute. Raises ControlError 9, changing nothing, when the
  // component already has 500 units. An unknown component is ignored.
  void AddUnit(int c, const std::function<double()>& random);

  // Removes unit `unit` of component `c`; the units behind it move down by
  // one. A unit that does not exist is ignored (the count never drops for
  // it).
  void RemUnit(int c, int unit);

  // The sum of attribute `name` over all units of all components; a
  // component without that attribute adds 0.
  double TotalAttb(const std::string& name) const;
  double TotalAttb(const AttbTotal& total) const;

  // Sets every listed state's map to 0 on the board.
  void ClearAll();

 private:
  CompRegistry& registry_;
  VarTable& table_;
};

}  // namespace korvane

#endif  // KORVANE_COMPONENTS_UNIT_ROSTER_H_
