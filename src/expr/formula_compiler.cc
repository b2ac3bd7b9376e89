// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "expr/formula_compiler.h"

#include <optional>
#include <string>
#include <vector>

#include "expr/formula_reader.h"
#include "expr/postfix_converter.h"
#include "host/numbers.h"

namespace korvane {

namespace {

using Source = CompiledFormula::Source;

using Marker = FormulaReader::Marker;

// The longest texts of a bound marker (" 32767", "-32768") and of a
// substituted value.
constexpr std::size_t kLongestMarker = 6;
constexpr std::size_t kLongestValue = kDecimalTextMax;
// The translation reads at most 32767 characters; the calculation at most
// 32766.
constexpr std::size_t kLongestIn = 32767;
constexpr std::size_t kLongestEquation = 32766;

Source SourceOf(Marker marker) {
  switch (marker) {
    case Marker::kColumn:
      return Source::kColumn;
    case Marker::kRow:
      return Source::kRow;
    case Marker::kUnit:
      break;
  }
  return Source::kUnit;
}

// The longest text that binding the markers can make of the formula.
class BoundLength : public FormulaReader::Handler {
 public:
  void Text(std::string_view text) override { length += text.size(); }
  void OnMarker(Marker) override { length += kLongestMarker; }
  bool OnReference(const FormulaReader::Reference&) override { return true; }
  std::size_t length = 0;
};

enum class Outcome { kOk, kFails, kUnprovable };

// An index text: a constant, or one marker standing alone. A bound
// marker's blank is ignored in a reference and its digits (and sign) join
// the index, so a marker with anything else in the same index gives a
// text whose number depends on the marker's digits.
Outcome IndexOf(const FormulaReader::Part& part,
                CompiledFormula::Index* index) {
  if (part.markers > 0) {
    std::optional<Marker> marker = part.LoneMarker();
    if (!marker) return Outcome::kUnprovable;
    // A marker's text is its number, which always fits 16 bits.
    index->source = SourceOf(*marker);
    return Outcome::kOk;
  }
  std::optional<int16_t> value = ToInt16(NumberValue(part.text));
  if (!value) return Outcome::kFails;
  index->source = Source::kConstant;
  index->value = *value;
  return Outcome::kOk;
}

// The translation of the formula with its markers and references left
// open: `text` gets one character per position, `slot_at` the operand
// number of an open position (-1 for a character).
class OpenTranslation : public FormulaReader::Handler {
 public:
  explicit OpenTranslation(CompiledFormula& out) : out_(out) {}

  Outcome Run(std::string_view formula) {
    BoundLength bound;
    FormulaReader::ReadMarkers(formula, bound);
    if (bound.length > kLongestIn) return Outcome::kUnprovable;
    FormulaReader reader;
    switch (reader.ReadFormula(formula, *this)) {
      case FormulaReader::Outcome::kRead:
        break;
      case FormulaReader::Outcome::kUnclosed:
        return Outcome::kFails;
      case FormulaReader::Outcome::kStopped:
        return outcome_;
    }
    if (longest_out_ > kLongestEquation) return Outcome::kUnprovable;
    return Outcome::kOk;
  }

  const std::string& text() const { return text_; }
  const std::vector<int16_t>& slot_at() const { return slot_at_; }

  void Text(std::string_view text) override {
    text_.append(text);
    slot_at_.insert(slot_at_.end(), text.size(), -1);
    longest_out_ += text.size();
  }

  void OnMarker(Marker marker) override {
    Open({SourceOf(marker), 0});
    longest_out_ += kLongestMarker;
  }

  bool OnReference(const FormulaReader::Reference& ref) override {
    // A marker in a name makes the name depend on the marker's digits.
    if (ref.name->markers > 0) return Stop(Outcome::kUnprovable);
    using Table = CompiledFormula::Reference::Table;
    CompiledFormula::Reference r;
    r.name = ref.name->text;
    if (ref.form == FormulaReader::Form::kArray) {
      r.table = Table::kArray;
      Outcome o = IndexOf(*ref.index1, &r.y);
      if (o != Outcome::kOk) return Stop(o);
    } else if (ref.form == FormulaReader::Form::kMap) {
      r.table = Table::kArray2;
      Outcome o = IndexOf(*ref.index1, &r.y);
      if (o == Outcome::kUnprovable) return Stop(o);
      Outcome o2 = IndexOf(*ref.index2, &r.x);
      if (o2 == Outcome::kUnprovable) return Stop(o2);
      if (o == Outcome::kFails || o2 == Outcome::kFails) {
        return Stop(Outcome::kFails);
      }
    }
    CompiledFormula::Operand operand;
    operand.source = Source::kReference;
    operand.reference = out_.AddReference(std::move(r));
    Open(operand);
    longest_out_ += kLongestValue;
    return true;
  }

 private:
  bool Stop(Outcome outcome) {
    outcome_ = outcome;
    return false;
  }

  void Open(CompiledFormula::Operand operand) {
    slot_at_.push_back(out_.AddOperand(operand));
    text_.push_back(0);
  }

  CompiledFormula& out_;
  std::string text_;
  std::vector<int16_t> slot_at_;
  std::size_t longest_out_ = 0;
  Outcome outcome_ = Outcome::kOk;
};

}  // namespace

CompiledFormula FormulaCompiler::Compile(std::string_view formula) {
  CompiledFormula out;
  OpenTranslation translation(out);
  Outcome o = translation.Run(formula);
  if (o != Outcome::kOk) {
    out.SetShape(o == Outcome::kFails ? CompiledFormula::Shape::kZero
                                      : CompiledFormula::Shape::kText);
    return out;
  }
  PostfixEntry entries[kPostfixSlots];
  int count = 0;
  int16_t code = ConvertToPostfix(
      translation.text(), translation.slot_at().data(), entries, &count);
  if (code == kUnprovable || out.operands().size() > kPostfixSlots) {
    out.SetShape(CompiledFormula::Shape::kText);
  } else if (code != kSolveOk) {
    out.SetShape(CompiledFormula::Shape::kZero);
  } else {
    out.SetProgram(entries, count);
  }
  return out;
}

}  // namespace korvane
