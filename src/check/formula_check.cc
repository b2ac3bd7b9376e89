// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/formula_check.h"

#include "board/board_side.h"
#include "check/finding_list.h"
#include "check/formula_scan.h"
#include "check/level_names.h"
#include "expr/equator.h"
#include "host/numbers.h"
#include "host/text_excerpt.h"

namespace korvane {

namespace {

// The variable table's sizes: attribute arrays of 500 units, state maps of
// 50 by 50 of which the board uses 15 by 15.
constexpr int kArrayLength = 500;
// Row and column numbers above this are outside the table and make the whole formula read 0;
// numbers up to it but above kBoardSide are inside the table but off the board.
constexpr int kMapSide = 50;
// Formulas longer than this are not scanned at all: CheckFormula gives its one warning and stops.
constexpr std::size_t kLongestFormula = 32767;

class Checker {
 public:
  Checker(const FormulaSite& site, const LevelNames& names, FindingList& out)
      : site_(site), names_(names), out_(out) {}

  // Picks the finding from the count of indexes and the kind of thing the name is; each reference
  // gives at most one finding, since Index stops at its first fault. For example, [cash] with cash
  // an attribute array gives "write [cash(#n)]".
  void Reference(const FormulaReference& ref) {
    if (ref.malformed) {
      Warn(ref.text +
           " has a \",\" before its \"(\"; it reads an index "
           "left from an earlier reference");
      return;
    }
    const bool scalar = names_.IsScalar(ref.name);
    const bool array = names_.IsArray(ref.name);
    const bool state = names_.IsState(ref.name);
    switch (ref.indexes) {
      case 0:
        if (scalar) return;
        if (array) {
          Warn(ref.text + " gives no unit, so it reads 0; write [" + ref.name +
               "(#n)]");
        } else if (state) {
          Warn(ref.text + " gives no square, so it reads 0; write [" +
               ref.name + "(#y,#x)]");
        } else {
          Nothing(ref);
        }
        return;
      case 1:
        if (array) {
          Index(ref, ref.index1, "unit", kArrayLength, kArrayLength);
        } else if (state) {
          Warn(ref.text +
               " gives one index, but a state needs a row and a "
               "column, so it reads 0");
        } else if (scalar) {
          Warn(ref.text + " gives an index to a single value, so it reads 0");
        } else {
          Nothing(ref);
        }
        return;
      // Two indexes, the map form.
      default:
        if (state) {
          // The column is checked only when the row passes, keeping to one finding per reference.
          if (Index(ref, ref.index1, "row", kMapSide, kBoardSide)) {
            Index(ref, ref.index2, "column", kMapSide, kBoardSide);
          }
        } else if (array || scalar) {
          Warn(ref.text + " gives a row and a column, but " + ref.name +
               " is not a state, so it reads 0");
        } else {
          Warn(ref.text + " reads the state \"" + ref.name +
               "\", which no component of this level declares, so it reads 0");
        }
    }
  }

  void Warn(const std::string& message) {
    out_.Warning(site_.file, site_.line, site_.what + ": " + message,
                 site_.level);
  }
  void Error(const std::string& message) {
    out_.Error(site_.file, site_.line, site_.what + ": " + message,
               site_.level);
  }

 private:
  void Nothing(const FormulaReference& ref) {
    Warn(ref.text + " names nothing in this level, so it reads 0");
  }

  // Checks one index of a reference whose name is found; false when it is
  // faulty (one finding per reference is enough).
  bool Index(const FormulaReference& ref, const std::string& index,
             const char* what, int length, int useful) {
    // Markers pass unless the site computes with 0 for #x and #y. A number is rounded and first
    // tested against the table's size, then against the part in use. For a row, 51 is outside 1 to
    // 50 and the whole formula reads 0. For a unit, length and useful are both kArrayLength, so
    // the off-board test never fires.
    IndexText read = ReadIndexText(index);
    switch (read.kind) {
      case IndexText::kColumn:
      case IndexText::kRow:
        if (site_.no_square) {
          Warn(ref.text +
               ": #x and #y are 0 here, so the whole formula "
               "reads 0");
          return false;
        }
        return true;
      case IndexText::kUnit:
        return true;
      case IndexText::kNumber: {
        double value = RoundHalfEven(read.value);
        // Written as a negation so that a value failing both comparisons, such as NaN, is also
        // reported as outside.
        if (!(value >= 1 && value <= length)) {
          Warn(ref.text + ": " + std::string(what) + " " + DecimalText(value) +
               " is outside 1 to " + std::to_string(length) +
               ", so the whole formula reads 0");
          return false;
        }
        if (value > useful) {
          Warn(ref.text + ": " + std::string(what) + " " + DecimalText(value) +
               " is off the board, so it reads 0");
          return false;
        }
        return true;
      }
      // Anything else, an expression or a name, is warned about, since only its leading number
      // counts.
      case IndexText::kOther:
        Warn(ref.text + ": the index \"" + index +
             "\" is not a number or a marker; only its leading number counts");
        return false;
    }
    // Reached only for a kind outside the enum's listed values.
    return true;
  }

  const FormulaSite& site_;
  const LevelNames& names_;
  FindingList& out_;
};

}  // namespace

void CheckFormula(const std::string& formula, const FormulaSite& site,
                  const LevelNames& names, FindingList& out) {
  Checker checker(site, names, out);
  if (formula.size() > kLongestFormula) {
    checker.Warn("the formula is longer than 32767 characters, so it reads 0");
    return;
  }
  // References are checked before the unclosed test, so their findings are given even when the
  // formula as a whole is then reported as unclosed.
  FormulaScan scan = FormulaScan::Of(formula);
  for (const FormulaReference& ref : scan.references) checker.Reference(ref);
  if (scan.unclosed) {
    checker.Error("a \"[\" has no \"]\", so the formula reads 0");
    return;
  }
  // 1 is a fault of the formula's form, whatever its values: never what the
  // writer meant. 2 and 3 are faults of values (division by zero, a
  // negative number to a fraction), found only where they come whatever
  // the variables hold: with each of several stand-ins for them.
  const auto solve = [](const std::string& sample) {
    // A fresh Equator for each sample, so no state carries from one trial to the next.
    Equator equator;
    equator.SetEquation(sample);
    equator.Calculate();
    return equator.SolveError();
  };
  // Long formulas are cut in the message; the line tells which it is.
  const std::string shown = Excerpt(formula, 60);
  // The first trial puts 1 in for every reference and marker.
  const int16_t error = solve(scan.sample);
  // A fault of form is an error, not a warning, and needs no further trials.
  if (error == 1) {
    checker.Error(shown + " cannot be computed, so the formula reads 0");
    return;
  }
  // No fault, or a fault other than these two: nothing more to report.
  if (error != 2 && error != 3) return;
  for (const char* other : {"7.25", "-3.5", "1000.5"}) {
    if (solve(scan.SampleWith(other)) != error) return;
  }
  checker.Warn(
      shown +
      (error == 2 ? " divides by zero" : " takes a root of a negative number") +
      " whatever the values it reads, so the formula reads 0");
}

}  // namespace korvane
