// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/formula_scan.h"

#include "host/numbers.h"

namespace korvane {

namespace {

// Binds the markers as the game does, but keeps #x, #y and #n as they are so
// that a reference's index can be told apart from a number.
std::string Bind(std::string_view formula) {
  std::string bound;
  bound.reserve(formula.size());
  for (std::size_t p = 0; p < formula.size(); ++p) {
    if (formula[p] != '#') {
      bound.push_back(formula[p]);
      continue;
    }
    ++p;
    if (p < formula.size() &&
        (formula[p] == 'x' || formula[p] == 'y' || formula[p] == 'n')) {
      bound.push_back('#');
      bound.push_back(formula[p]);
    }
  }
  return bound;
}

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
  const std::string bound = Bind(formula);
  const std::size_t n = bound.size();
  std::size_t pos = 0;
  while (pos < n) {
    char c = bound[pos];
    if (c == '#' && pos + 1 < n) {
      scan.sample += " 1";
      pos += 2;
      continue;
    }
    if (c != '[') {
      scan.sample.push_back(c);
      ++pos;
      continue;
    }
    FormulaReference ref;
    std::size_t start = pos;
    bool closed = false;
    bool opened = false;
    while (pos < n) {
      c = bound[pos++];
      if (c == ']') {
        closed = true;
        break;
      }
      switch (c) {
        case '(':
          ref.index1.clear();
          ref.indexes = 1;
          opened = true;
          break;
        case ',':
          ref.index2.clear();
          ref.indexes = 2;
          if (!opened) ref.malformed = true;
          break;
        case ')':
        case ' ':
          break;
        default:
          if (ref.indexes == 1) {
            ref.index1.push_back(c);
          } else if (ref.indexes == 2) {
            ref.index2.push_back(c);
          } else if (c != '[') {
            ref.name.push_back(c);
          }
      }
    }
    if (!closed) {
      scan.unclosed = true;
      break;
    }
    ref.text = bound.substr(start, pos - start);
    scan.references.push_back(std::move(ref));
    scan.sample.push_back('1');
  }
  return scan;
}

}  // namespace korvane
