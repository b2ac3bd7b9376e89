// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a formula names: its variable references, read by the game's own
// reader of the reference syntax (FormulaReader), with the markers #x, #y
// and #n kept as written so that an index can be told apart from a number.
#ifndef KORVANE_CHECK_FORMULA_SCAN_H_
#define KORVANE_CHECK_FORMULA_SCAN_H_

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

struct FormulaReference {
  std::string text;  // as bound, markers kept, "[" to "]"
  std::string name;
  int indexes = 0;  // 0, 1 or 2
  std::string index1;
  std::string index2;
  // A "," before any "(": the game would read an index left over from an
  // earlier reference.
  bool malformed = false;
};

// How an index text reads once the formula is bound.
struct IndexText {
  enum Kind { kColumn, kRow, kUnit, kNumber, kOther };
  Kind kind = kOther;
  double value = 0;  // kNumber: the number as written
};
IndexText ReadIndexText(const std::string& index);

struct FormulaScan {
  std::vector<FormulaReference> references;
  bool unclosed = false;  // a "[" without its "]": the formula reads 0
  // The formula with every reference and marker replaced by 1: whether it
  // computes does not depend on the values.
  std::string sample;
  // The formula with every reference and marker replaced by `value`.
  std::string SampleWith(std::string_view value) const;

  static FormulaScan Of(std::string_view formula);

  // The text between the stand-ins of the references and markers; a
  // marker's piece ends in the blank that the bound marker brings.
  std::vector<std::string> pieces{std::string()};
};

}  // namespace korvane

#endif  // KORVANE_CHECK_FORMULA_SCAN_H_
