// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The behaviour of a level's components, without a window.
//
// ComponentEngine holds everything the components do: their records read
// from component files, their units, and the formulas that give each unit
// its values, evaluated through its own variable table (VarTable1) and
// evaluator (Equator1). It also keeps the chosen component (CompClicked),
// which AddUnit and the accessors of the choice read. CompBar shows one
// engine as the toolbox and the Info dialog; the headless tools, the tests,
// the benchmarks and the fuzzers use one alone.
//
// Protocol, as the main control drives it:
//   ResetComp, then AddComp per component of the level file (a refused file
//   raises DataError and leaves everything as it was), then AddGlobal and
//   SetGlobal per global. During play: AddUnit then GetCompIndex and
//   GetCompUnit for a new building, RemUnit for a destroyed one, GetUnitInfo
//   to inspect one. Each simulation cycle: ClearAll, then per building
//   DoReleases, DoProds, the request matching (GetReqNo ... DoRequest),
//   RunFuncs and DoMaximums. Each clock tick: GetDisplay per building,
//   SetGlobal, SetTotal, GetCompCode, TotalAttb.
//
// The engine is a facade: reading files (ComponentFile), keeping records and
// states (CompRegistry), units (UnitRoster), formulas (FormulaOps), and
// requests and releases (RequestOps) each live in a class of their own.
#ifndef KORVANE_COMPONENTS_COMPONENT_ENGINE_H_
#define KORVANE_COMPONENTS_COMPONENT_ENGINE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "components/comp_record.h"
#include "components/comp_registry.h"
#include "components/formula_ops.h"
#include "components/request_ops.h"
#include "components/unit_roster.h"
#include "expr/equator.h"
#include "expr/formula_engine.h"
#include "expr/var_table.h"

namespace korvane {

class CoreHost;

// What the Info dialog shows of one placed unit, as text ready to show.
struct UnitInfo {
  struct Row {
    std::string label;  // the row's label and ":"
    std::string value;  // the whole part of the value, in the signed style
    bool operator==(const Row&) const = default;
  };
  std::string picture;    // the component's board picture file
  std::string title;      // the component's name
  std::string number;     // "#" and the unit number in the signed style
  std::vector<Row> rows;  // at most kInfoRows
  bool operator==(const UnitInfo&) const = default;
};

class ComponentEngine {
 public:
  // The Info dialog has six rows; a seventh stored row has no place to show.
  static constexpr int kInfoRows = 6;

  explicit ComponentEngine(CoreHost& host);
  ComponentEngine(const ComponentEngine&) = delete;
  ComponentEngine& operator=(const ComponentEngine&) = delete;

  VarTable& VarTable1() { return var_table_; }
  const VarTable& VarTable1() const { return var_table_; }
  Equator& Equator1() { return equator_; }
  FormulaEngine& formula_engine() { return engine_; }
  // Compiled formulas (the default) or the text path for every formula;
  // both give the same values.
  void SetCompiledFormulas(bool compiled) { formulas_.set_compiled(compiled); }

  // Component files and states. AddComp reads `CompFile` from the host's
  // data folder and takes it as the next component; it returns 1.
  int16_t AddComp(int16_t CompIndex, const std::string& CompFile);
  void AddState(const std::string& SName);
  const std::vector<std::string>& StateList() const {
    return registry_.StateList();
  }
  // Forgets the listed states (the maps stay until the next ResetComp).
  void ClearStateList() { registry_.ClearStateList(); }
  // Component `c` while it is loaded (1 to the count), else nullptr.
  const CompRecord* record(int c) const { return registry_.record(c); }
  int16_t comp_count() const { return registry_.count(); }
  // The stored count, as the host's property store restores it.
  void set_comp_count(int16_t count) { registry_.set_count(count); }

  // Units, attributes and globals.
  // AddUnit adds a unit to the chosen component; AddUnit(c) to component c.
  void AddUnit();
  void AddUnit(int16_t component);
  void RemUnit(int16_t rComp, int16_t rUnit);
  // Sets the unit count of component `c` as a saved level had it (its
  // attribute values are restored in the variable table); false, changing
  // nothing, for a component that is not loaded or a count outside 0..500.
  bool RestoreUnitNo(int c, int16_t count);
  // The total of `attribute` over every unit of every component.
  double TotalAttb(const std::string& attribute) const;
  // The same with the attribute's arrays looked up once per change of the
  // table's names, as the clock books its totals each week.
  double TotalAttb(const AttbTotal& total) const {
    return units_.TotalAttb(total);
  }
  // What the Info dialog shows of unit `iUnit` of component `iComp`;
  // nothing for a component that is not loaded or a unit number outside
  // 1 to 500.
  std::optional<UnitInfo> GetUnitInfo(int16_t iComp, int16_t iUnit) const;
  void ResetComp();
  void ClearAll();
  void AddGlobal(const std::string& globName);
  void SetGlobal(const std::string& globName, double globVal);
  // SetGlobal and SetTotal with the scalar looked up once per change of the
  // table's names (`place` keeps where it was found).
  void SetGlobal(std::string_view globName, VarTable::Handle& place,
                 double globVal) {
    var_table_.SetVarAt(var_table_.VarSlot(globName, place), globVal);
  }
  void SetTotal(const std::string& thComp, double thval);
  std::string GetCompCode(int16_t thComp) const;
  void SetAttb(int16_t attbInd, int16_t attbUnit, const std::string& attbName,
               const std::string& attbVal);

  // Formulas. A placed building is given as its square (`row`, `column`,
  // each 1 to 15), its component and its unit.
  void BuildEq(std::string_view thExp, int16_t tx, int16_t ty, int16_t tn);
  const std::string& BuiltEquation() { return formulas_.BuiltEquation(); }
  std::string GetDisplay(int16_t dComp, int16_t dUnit);
  void DoProds(int16_t row, int16_t column, int16_t mComp, int16_t mUnit,
               const std::string& thSq);
  void RunFuncs(int16_t row, int16_t column, int16_t thComp, int16_t thUnit);
  void DoMaximums(int16_t row, int16_t column, int16_t mComp, int16_t mUnit);

  // Requests and releases. GetRAmt and GetRMax evaluate request `thReq` of
  // component `thComp` for `unit` standing at `row`, `column`; DoRequest
  // moves at most `wanted` units of `rAttb` from the provider to the
  // requester.
  int16_t GetReqNo(int16_t thComp) const;
  std::string GetRequest(int16_t thComp, int16_t thReq) const;
  int16_t GetRAmt(int16_t thComp, int16_t thReq, int16_t row, int16_t column,
                  int16_t unit);
  int16_t GetRMax(int16_t thComp, int16_t thReq, int16_t row, int16_t column,
                  int16_t unit);
  int16_t GetPliNo(int16_t thComp) const;
  std::string GetReply(int16_t thComp, int16_t thPli) const;
  int16_t DoRequest(int16_t rComp, int16_t rUnit, int16_t pComp, int16_t pUnit,
                    const std::string& rAttb, int16_t wanted);
  void DoReleases(int16_t row, int16_t column, int16_t rComp, int16_t rUnit);

  // The chosen component: 0 for none, or one beyond the level's components,
  // which names nothing.
  int16_t CompClicked() const { return comp_clicked_; }
  void SetCompClicked(int16_t value) { comp_clicked_ = value; }
  int16_t GetCompIndex() const { return comp_clicked_; }
  std::string GetCompName() const;
  std::string GetPicture() const;
  int16_t GetCompUnit() const;

 private:
  CoreHost& host_;
  VarTable var_table_;
  Equator equator_;
  FormulaEngine engine_;
  CompRegistry registry_;
  UnitRoster units_;
  FormulaOps formulas_;
  RequestOps requests_;
  int16_t comp_clicked_ = 0;
};

}  // namespace korvane

#endif  // KORVANE_COMPONENTS_COMPONENT_ENGINE_H_
