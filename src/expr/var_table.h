// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// VarTable: the game's named numbers and the translation of formulas.
//
// Three separate tables, each found by name: 400 scalars, 200 arrays of 500
// elements (1 to 500) and 50 maps of 50 by 50 elements (y and x from 1 to
// 50). Names compare exactly, and a search stops at the first slot of that
// name: a name added twice is found in its first slot only. ResetVar only
// empties the counts; each add sets the values of the slot it takes.
//
// The capacities are limits, not allocations: the elements of an array or
// map slot are allocated when the slot is first taken and kept for the
// table's life, so a table costs what its levels use, and a pointer to a
// taken slot's elements never dangles.
//
// Translate copies EquationIn to EquationOut, replacing each reference
// [Name], [Name(x)] or [Name(y,x)] by the value's decimal text (150, 0.5,
// 0.333333333333333, 1E-05, 1E+15). Blanks inside a reference are ignored.
// A name that is not found reads 0. A "[" without "]", an index that does
// not fit 16 bits, or an index outside a found array empties EquationOut
// and sets TranslateErr to 1.
#ifndef KORVANE_EXPR_VAR_TABLE_H_
#define KORVANE_EXPR_VAR_TABLE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "expr/formula_reader.h"
#include "expr/text_value.h"
#include "host/control_properties.h"
#include "host/property_bag.h"

namespace korvane {

class VarTable {
 public:
  static constexpr int kVarSlots = 400;
  static constexpr int kArraySlots = 200;
  static constexpr int kArrayLength = 500;
  static constexpr int kArray2Slots = 50;
  static constexpr int kArray2Side = 50;

  VarTable();
  ~VarTable();
  VarTable(const VarTable&) = delete;
  VarTable& operator=(const VarTable&) = delete;

  // Adds raise ControlError(9) when their table is full; they return 1.
  int16_t AddVar(const std::string& name);
  int16_t AddVarV(const std::string& name, double value);
  // 1 when found, -1 when not (nothing is added).
  int16_t SetVar(const std::string& name, double value);
  double GetVar(const std::string& name) const;
  int16_t ResetVar();

  int16_t AddArray(const std::string& name);
  // 1 / -1; ControlError(9) for an index outside 1..500 of a found array.
  int16_t SetArray(const std::string& name, int16_t x, double value);
  double GetArray(const std::string& name, int16_t x) const;

  int16_t Add2Array(const std::string& name);
  // Returns 0 whether found or not; ControlError(9) for an index outside
  // 1..50 of a found map.
  int16_t Set2Array(const std::string& name, int16_t y, int16_t x,
                    double value);
  double Get2Array(const std::string& name, int16_t y, int16_t x) const;

  int16_t Translate();

  // A name looked up once for many reads and writes, as the passes do with
  // the same attributes of every unit: it keeps the slot it found until the
  // table's names change (generation), then looks again.
  struct Handle {
    int slot = -1;
    uint64_t generation = ~uint64_t{0};
  };
  // The slot of the first array (or map) of that name, -1 when there is
  // none.
  int VarSlot(std::string_view name, Handle& handle) const {
    if (handle.generation != generation_) {
      handle.slot = FindVar(name);
      handle.generation = generation_;
    }
    return handle.slot;
  }
  int ArraySlot(std::string_view name, Handle& handle) const {
    if (handle.generation != generation_) {
      handle.slot = FindArray(name);
      handle.generation = generation_;
    }
    return handle.slot;
  }
  int Array2Slot(std::string_view name, Handle& handle) const {
    if (handle.generation != generation_) {
      handle.slot = FindArray2(name);
      handle.generation = generation_;
    }
    return handle.slot;
  }
  // GetVar, SetVar, GetArray, SetArray and Set2Array by slot (-1: a name
  // not found).
  double GetVarAt(int slot) const { return slot < 0 ? 0 : var_values_[slot]; }
  int16_t SetVarAt(int slot, double value) {
    if (slot < 0) return -1;
    var_values_[slot] = value;
    return 1;
  }
  double GetArrayAt(int slot, int16_t x) const;
  int16_t SetArrayAt(int slot, int16_t x, double value);
  int16_t Set2ArrayAt(int slot, int16_t y, int16_t x, double value);

  const std::string& EquationIn() const { return equation_in_; }
  void SetEquationIn(std::string text);
  const std::string& EquationOut() const { return equation_out_; }
  // Only Translate writes it: refused with 394 (design) or 393 (user).
  void SetEquationOut(std::string text);
  PropertyValue TranslateErr() const { return translate_err_; }
  void SetTranslateErr(PropertyValue value);

  void set_site(PropertySite* site) { site_ = site; }
  // Stored keys in order: EquationIn, EquationOut, TranslateErr.
  const PropertyList& properties();

  // Fast access for compiled formulas. A slot number counts from 0 and is
  // -1 for a name that is not found; only slots below the count (taken at
  // least once) have elements. The storage never moves, so a pointer to a
  // slot stays good for the life of the table; which name a slot holds
  // changes only with generation().
  uint64_t generation() const { return generation_; }
  int FindVar(std::string_view name) const;
  int FindArray(std::string_view name) const;
  int FindArray2(std::string_view name) const;
  const double* VarValue(int slot) const { return &var_values_[slot]; }
  // Element x (1 to 500) is at [x - 1].
  const double* ArrayValues(int slot) const { return arrays_[slot]->values; }
  // Element (y, x) is at [(y - 1) * 50 + (x - 1)].
  const double* Array2Values(int slot) const { return maps_[slot]->values; }
  // What a saved level reads and restores: the live slots of each table in
  // the order they were added, their names and their values. Writing a
  // value through these pointers is seen by every reader at once, the
  // compiled formulas' text values included (their cache checks the bits).
  int16_t var_count() const { return var_count_; }
  int16_t array_count() const { return array_count_; }
  int16_t array2_count() const { return array2_count_; }
  const std::string& VarName(int slot) const { return var_names_[slot]; }
  const std::string& ArrayName(int slot) const { return array_names_[slot]; }
  const std::string& Array2Name(int slot) const { return array2_names_[slot]; }
  double* MutableVarValue(int slot) { return &var_values_[slot]; }
  double* MutableArrayValues(int slot) { return arrays_[slot]->values; }
  double* MutableArray2Values(int slot) { return maps_[slot]->values; }
  // The text values of the same elements, laid out the same way, for
  // compiled formulas to read through CachedTextValue. Those of an array or
  // map are allocated when a formula first asks for them.
  TextValueCell* VarTextValues(int slot) { return &var_text_[slot]; }
  TextValueCell* ArrayTextValues(int slot) {
    return Cells(arrays_[slot]->text, kArrayLength);
  }
  TextValueCell* Array2TextValues(int slot) {
    return Cells(maps_[slot]->text, kArray2Side * kArray2Side);
  }

 private:
  // Exact, first-match lookup by name within the live slots of one table.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const {
      return std::hash<std::string_view>()(s);
    }
  };
  using NameIndex =
      std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

  // The elements of one array or map slot, and their text values once a
  // compiled formula reads them.
  template <int kLength>
  struct Block {
    double values[kLength];
    std::unique_ptr<TextValueCell[]> text;
  };
  using ArrayBlock = Block<kArrayLength>;
  using MapBlock = Block<kArray2Side * kArray2Side>;

  static int Find(const NameIndex& index, std::string_view name);
  static TextValueCell* Cells(std::unique_ptr<TextValueCell[]>& cells,
                              int length) {
    if (!cells) cells.reset(new TextValueCell[length]);
    return cells.get();
  }
  HostMode mode() const { return site_ ? site_->mode() : HostMode::kUser; }
  void Notify(const char* key) const;
  bool TranslateInto(std::string& out);

  int16_t var_count_ = 0;
  int16_t array_count_ = 0;
  int16_t array2_count_ = 0;
  std::unique_ptr<std::string[]> var_names_;
  std::unique_ptr<double[]> var_values_;
  std::unique_ptr<std::string[]> array_names_;
  std::unique_ptr<std::unique_ptr<ArrayBlock>[]> arrays_;
  std::unique_ptr<std::string[]> array2_names_;
  std::unique_ptr<std::unique_ptr<MapBlock>[]> maps_;
  std::unique_ptr<TextValueCell[]> var_text_;
  NameIndex var_index_;
  NameIndex array_index_;
  NameIndex array2_index_;
  uint64_t generation_ = 0;

  std::string equation_in_;
  std::string equation_out_;
  PropertyValue translate_err_ = int16_t{0};
  PropertySite* site_ = nullptr;
  PropertyList properties_;
  // The reader of Translate, kept to reuse the storage of its texts.
  FormulaReader reader_;
};

}  // namespace korvane

#endif  // KORVANE_EXPR_VAR_TABLE_H_
