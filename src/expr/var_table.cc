// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "expr/var_table.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "host/control_error.h"
#include "host/numbers.h"

namespace korvane {

namespace {

// Character positions are 16-bit.
constexpr std::size_t kLongestText = 32767;

// Every full slot table and every index outside its bounds ends here as a thrown ControlError, not
// as a return code.
[[noreturn]] void OutOfRange() {
  throw ControlError(ControlError::kSubscriptOutOfRange);
}

// Indices count from 1: an array accepts 1 through kArrayLength, and both coordinates of a
// two-dimensional array accept 1 through kArray2Side.
bool InArray(int x) { return x >= 1 && x <= VarTable::kArrayLength; }
bool InArray2(int y, int x) {
  return y >= 1 && y <= VarTable::kArray2Side && x >= 1 &&
         x <= VarTable::kArray2Side;
}

// An index text: its number value rounded half to even, which must fit 16
// bits.
std::optional<int16_t> IndexValue(std::string_view text) {
  // An empty result, for a number outside the 16-bit range, makes the reference fail rather than
  // wrap.
  return ToInt16(NumberValue(text));
}

}  // namespace

// Each slot table is allocated once at full size, and the variable values start at 0; the blocks
// behind arrays and two-dimensional arrays are made only when a slot is first added.
VarTable::VarTable()
    : var_names_(new std::string[kVarSlots]),
      var_values_(new double[kVarSlots]()),
      array_names_(new std::string[kArraySlots]),
      arrays_(new std::unique_ptr<ArrayBlock>[kArraySlots]),
      array2_names_(new std::string[kArray2Slots]),
      maps_(new std::unique_ptr<MapBlock>[kArray2Slots]),
      var_text_(new TextValueCell[kVarSlots]) {}

VarTable::~VarTable() = default;

void VarTable::Notify(const char* key) const {
  if (site_) site_->NotifyChanged(key);
}

int VarTable::Find(const NameIndex& index, std::string_view name) {
  auto it = index.find(name);
  return it == index.end() ? -1 : it->second;
}

int VarTable::FindVar(std::string_view name) const {
  return Find(var_index_, name);
}
int VarTable::FindArray(std::string_view name) const {
  return Find(array_index_, name);
}
int VarTable::FindArray2(std::string_view name) const {
  return Find(array2_index_, name);
}

int16_t VarTable::AddVar(const std::string& name) { return AddVarV(name, 0); }

// A full table throws. A repeated name still uses up a slot. Only adding and resetting bump
// generation_; setting values does not.
int16_t VarTable::AddVarV(const std::string& name, double value) {
  if (var_count_ == kVarSlots) OutOfRange();
  int slot = var_count_++;
  var_names_[slot] = name;
  var_values_[slot] = value;
  // emplace keeps an earlier slot of the same name: first match wins.
  var_index_.emplace(name, slot);
  ++generation_;
  return 1;
}

// An unknown name is not added: the call returns -1 and changes nothing.
int16_t VarTable::SetVar(const std::string& name, double value) {
  int slot = FindVar(name);
  if (slot < 0) return -1;
  var_values_[slot] = value;
  return 1;
}

// An unknown name reads as 0, the same as a variable added without a value.
double VarTable::GetVar(const std::string& name) const {
  int slot = FindVar(name);
  return slot < 0 ? 0 : var_values_[slot];
}

// Only the counts and name indexes are cleared; names, values and blocks stay allocated and are
// overwritten when their slots are added again, which is why each Add call sets every value.
int16_t VarTable::ResetVar() {
  var_count_ = 0;
  array_count_ = 0;
  array2_count_ = 0;
  var_index_.clear();
  array_index_.clear();
  array2_index_.clear();
  ++generation_;
  return 0;
}

int16_t VarTable::AddArray(const std::string& name) {
  if (array_count_ == kArraySlots) OutOfRange();
  int slot = array_count_++;
  array_names_[slot] = name;
  // make_unique_for_overwrite leaves the block's values indeterminate, so the fill below is needed
  // for a new block as much as for a reused one.
  if (!arrays_[slot])
    arrays_[slot] = std::make_unique_for_overwrite<ArrayBlock>();
  double* values = arrays_[slot]->values;
  std::fill(values, values + kArrayLength, 0.0);
  array_index_.emplace(name, slot);
  ++generation_;
  return 1;
}

int16_t VarTable::SetArray(const std::string& name, int16_t x, double value) {
  return SetArrayAt(FindArray(name), x, value);
}

// The slot is checked before the index, so an unknown name returns -1 even with an index out of
// range; x = 1 addresses values[0].
int16_t VarTable::SetArrayAt(int slot, int16_t x, double value) {
  if (slot < 0) return -1;
  if (!InArray(x)) OutOfRange();
  arrays_[slot]->values[x - 1] = value;
  return 1;
}

double VarTable::GetArray(const std::string& name, int16_t x) const {
  return GetArrayAt(FindArray(name), x);
}

double VarTable::GetArrayAt(int slot, int16_t x) const {
  if (slot < 0) return 0;
  if (!InArray(x)) OutOfRange();
  return arrays_[slot]->values[x - 1];
}

int16_t VarTable::Add2Array(const std::string& name) {
  if (array2_count_ == kArray2Slots) OutOfRange();
  int slot = array2_count_++;
  array2_names_[slot] = name;
  if (!maps_[slot]) maps_[slot] = std::make_unique_for_overwrite<MapBlock>();
  double* values = maps_[slot]->values;
  std::fill(values, values + kArray2Side * kArray2Side, 0.0);
  array2_index_.emplace(name, slot);
  ++generation_;
  return 1;
}

int16_t VarTable::Set2Array(const std::string& name, int16_t y, int16_t x,
                            double value) {
  return Set2ArrayAt(FindArray2(name), y, x, value);
}

// Returns 0 both for an unknown name and after a write. Storage is row by row: with y = 2 and x =
// 3, the value sits at kArray2Side + 2.
int16_t VarTable::Set2ArrayAt(int slot, int16_t y, int16_t x, double value) {
  if (slot < 0) return 0;
  if (!InArray2(y, x)) OutOfRange();
  maps_[slot]->values[(y - 1) * kArray2Side + (x - 1)] = value;
  return 0;
}

double VarTable::Get2Array(const std::string& name, int16_t y,
                           int16_t x) const {
  int slot = FindArray2(name);
  if (slot < 0) return 0;
  if (!InArray2(y, x)) OutOfRange();
  return maps_[slot]->values[(y - 1) * kArray2Side + (x - 1)];
}

namespace {

// The translation's part of the reading: text is copied, each reference
// becomes the decimal text of its value.
class Translation : public FormulaReader::Handler {
 public:
  Translation(const VarTable& table, std::string& out)
      : table_(table), out_(out) {}

  void Text(std::string_view text) override { out_.append(text); }
  void OnMarker(FormulaReader::Marker) override {}

  // A reference to an unknown name becomes 0. An index text outside 16 bits fails the reading even
  // for an unknown name, while an index outside the bounds fails it only for a known name; both
  // return false rather than throw.
  bool OnReference(const FormulaReader::Reference& ref) override {
    double value = 0;
    switch (ref.form) {
      case FormulaReader::Form::kScalar: {
        int slot = table_.FindVar(ref.name->text);
        if (slot >= 0) value = *table_.VarValue(slot);
        break;
      }
      case FormulaReader::Form::kArray: {
        std::optional<int16_t> x = IndexValue(ref.index1->text);
        if (!x) return false;
        int slot = table_.FindArray(ref.name->text);
        if (slot >= 0) {
          if (!InArray(*x)) return false;
          value = table_.ArrayValues(slot)[*x - 1];
        }
        break;
      }
      case FormulaReader::Form::kMap: {
        std::optional<int16_t> y = IndexValue(ref.index1->text);
        std::optional<int16_t> x = IndexValue(ref.index2->text);
        if (!y || !x) return false;
        int slot = table_.FindArray2(ref.name->text);
        if (slot >= 0) {
          if (!InArray2(*y, *x)) return false;
          value = table_.Array2Values(
              slot)[(*y - 1) * VarTable::kArray2Side + (*x - 1)];
        }
        break;
      }
    }
    char buffer[kDecimalTextMax];
    out_.append(buffer, WriteDecimalText(value, buffer));
    return true;
  }

 private:
  const VarTable& table_;
  std::string& out_;
};

}  // namespace

// Text longer than 16-bit character positions allow is refused before reading. Output is appended
// to out, so the caller must start it empty.
bool VarTable::TranslateInto(std::string& out) {
  if (equation_in_.size() > kLongestText) return false;
  Translation translation(*this, out);
  return reader_.ReadBound(equation_in_, translation) ==
         FormulaReader::Outcome::kRead;
}

// A failed reading leaves no partial output: equation_out_ is emptied and translate_err_ set to 1.
// The return value is 0 either way.
int16_t VarTable::Translate() {
  equation_out_.clear();
  if (TranslateInto(equation_out_)) {
    translate_err_ = int16_t{0};
  } else {
    equation_out_.clear();
    translate_err_ = int16_t{1};
  }
  return 0;
}

void VarTable::SetEquationIn(std::string text) {
  equation_in_ = std::move(text);
  Notify("EquationIn");
}

// The text is ignored and the write is refused as a read-only property, in whatever way RefuseSet
// handles the current mode.
void VarTable::SetEquationOut(std::string) {
  RefuseSet(mode(), ControlError::kReadOnlyProperty);
}

void VarTable::SetTranslateErr(PropertyValue value) {
  translate_err_ = std::move(value);
  Notify("TranslateErr");
}

// The list is rebuilt on each call, with accessors that capture this. Its setters assign the
// fields directly, so unlike SetEquationIn and SetTranslateErr they raise no change notice.
const PropertyList& VarTable::properties() {
  properties_ = PropertyList();
  properties_.Add(
      "EquationIn", std::string(),
      [this] { return PropertyValue(equation_in_); },
      [this](const PropertyValue& v) { equation_in_ = PropertyAsText(v); });
  properties_.Add(
      "EquationOut", std::string(),
      [this] { return PropertyValue(equation_out_); },
      [this](const PropertyValue& v) { equation_out_ = PropertyAsText(v); });
  properties_.Add(
      "TranslateErr", int16_t{0}, [this] { return translate_err_; },
      [this](const PropertyValue& v) { translate_err_ = v; });
  return properties_;
}

}  // namespace korvane
