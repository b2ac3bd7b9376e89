// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/formula_scan.h"

#include "expr/formula_reader.h"
#include "host/numbers.h"

namespace korvane {

namespace {

// Binds the markers as the game does, but keeps #x, #y and #n as they are so
// that a reference's index can be told apart from a number.
class KeptMarkers : public FormulaReader::Handler {
 public:
  void Text(std::string_view text) override { bound.append(text); }
  void OnMarker(FormulaReader::Marker marker) override {
    bound += FormulaReader::MarkerText(marker);
  }
  bool OnReference(const FormulaReader::Reference&) override { return true; }
  std::string bound;
};

// The references as the game reads them, and the sample: each marker
// written as a bound marker of 1 (" 1"), each reference as its value 1.
class Scanner : public FormulaReader::Handler {
 public:
  Scanner(std::string_view formula, FormulaScan& scan)
      : formula_(formula), scan_(scan) {}

  void Text(std::string_view text) override {
    scan_.pieces.back().append(text);
  }
  void OnMarker(FormulaReader::Marker) override {
    scan_.pieces.back() += ' ';
    scan_.pieces.emplace_back();
  }

  bool OnReference(const FormulaReader::Reference& ref) override {
    FormulaReference found;
    KeptMarkers text;
    FormulaReader::ReadMarkers(formula_.substr(ref.begin, ref.end - ref.begin),
                               text);
    found.text = std::move(text.bound);
    found.name = ref.name->text;
    // The index texts the reference reads.
    switch (ref.form) {
      case FormulaReader::Form::kScalar:
        break;
      case FormulaReader::Form::kArray:
        found.indexes = 1;
        found.index1 = ref.index1->text;
        break;
      case FormulaReader::Form::kMap:
        found.indexes = 2;
        found.index1 = ref.index1->text;
        found.index2 = ref.index2->text;
        break;
    }
    found.malformed = ref.row_carried;
    scan_.references.push_back(std::move(found));
    scan_.pieces.emplace_back();
    return true;
  }

 private:
  std::string_view formula_;
  FormulaScan& scan_;
};

}  // namespace

IndexText ReadIndexText(const std::string& index) {
  IndexText read;
  if (index == "#x") {
    read.kind = IndexText::kColumn;
  } else if (index == "#y") {
    read.kind = IndexText::kRow;
  } else if (index == "#n") {
    read.kind = IndexText::kUnit;
  } else if (std::optional<double> value = StrictNumber(index)) {
    read.kind = IndexText::kNumber;
    read.value = *value;
  }
  return read;
}

FormulaScan FormulaScan::Of(std::string_view formula) {
  FormulaScan scan;
  Scanner scanner(formula, scan);
  FormulaReader reader;
  scan.unclosed =
      reader.ReadFormula(formula, scanner) == FormulaReader::Outcome::kUnclosed;
  scan.sample = scan.SampleWith("1");
  return scan;
}

std::string FormulaScan::SampleWith(std::string_view value) const {
  std::string sample = pieces.front();
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    sample.append(value);
    sample += pieces[i];
  }
  return sample;
}

}  // namespace korvane
