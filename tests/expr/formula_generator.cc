// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formula_generator.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace korvane {

namespace {

// "C.Val" is listed both as a scalar and as an array, so the same name can be added in both forms.
const char* const kScalars[] = {"a", "b", "Time", "C.Val", "T1"};
const char* const kArrays[] = {"A", "C.Val", "B"};
const char* const kMaps[] = {"M", "S"};
const char* const kOperators[] = {"+", "-", "*", "/", "^", "%"};
// Besides plain numbers, the list holds texts the number reader must handle as they come: trailing
// junk ("12abc", "3\t"), a bare exponent ("1E"), a trailing point, an overflowing exponent and a
// lone "#".
const char* const kNumbers[] = {"0",
                                "1",
                                "2",
                                "3",
                                "7",
                                "10",
                                "0.5",
                                ".5",
                                "2.5",
                                "1E-05",
                                "1e+3",
                                "2E+3",
                                "-2.5E-07",
                                "1E+15",
                                "12abc",
                                "#",
                                "1e999",
                                "-0",
                                "0.1",
                                "1E",
                                "4.",
                                "1E5",
                                "1.5e300",
                                "3\t",
                                "100000000000000",
                                "1000000000000001",
                                "0.000123456789012345"};
// Fragments are glued on after operands or strung together alone. They include unclosed and
// doubled brackets, stray markers, markers inside names and indexes with odd spacing.
const char* const kFragments[] = {
    "(",         ")",          " ",       "-",           "+",       "*",
    "/",         "%",          "^",       "#x",          "#y",      "#n",
    "#",         "#q",         "[",       "]",           ",",       "2",
    "0.5",       "E",          "e",       "E-",          "1E-",     "[a]",
    "[A(#n)]",   "[M(#y,#x)]", "[b",      "a",           "(#n)",    "[T#n]",
    "[A(#n+1)]", "[A,#x]",     "5",       "[A(1#n)]",    "[M(#x)]", "[a(2)]",
    "##n",       "[[a]",       "[A([3)]", "[ A ( #n ) ]"};

}  // namespace

// 30% of the time one of the edge values is returned. Otherwise Below(20) - 3 gives a small value
// from -3 to 16.
int16_t FormulaGenerator::Marker() {
  static const int16_t kEdges[] = {0,   1,   2,  15, 50,    51,
                                   500, 501, -1, -3, 32767, -32768};
  if (Chance(30)) return kEdges[Below(std::size(kEdges))];
  return static_cast<int16_t>(Below(20) - 3);
}

// Twelve equally likely cases. Cases 8 to 11 all fall to the default, so whole numbers from -20 to
// 20 come up a third of the time.
double FormulaGenerator::Value() {
  switch (Below(12)) {
    case 0:
      return Below(21) - 10;
    case 1:
      // Multiples of 1/8 are exact in binary and range from -125 to 125.
      return (Below(2001) - 1000) / 8.0;
    case 2:
      // Thirds have no finite decimal text, so the 15-digit rounding of the text always applies.
      return (Below(2001) - 1000) / 3.0;
    case 3:
      return (Below(2001) - 1000) * 1e-6;
    case 4:
      return (Below(2001) - 1000) * 1e13;
    case 5:
      // The top 53 bits of the 64-bit draw, scaled by 2^-53, give a value in [0, 1), and
      // multiplying by 100 gives [0, 100).
      return std::ldexp(static_cast<double>(random_() >> 11), -53) * 100;
    case 6: {
      static const double kEdges[] = {0.0,
                                      -0.0,
                                      1e15,
                                      -1e15,
                                      1e15 - 1,
                                      0.00001,
                                      1e-4,
                                      DBL_MAX,
                                      -DBL_MAX,
                                      DBL_MIN,
                                      DBL_TRUE_MIN,
                                      std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::quiet_NaN(),
                                      1e308,
                                      0.1,
                                      2147483647.5};
      return kEdges[Below(std::size(kEdges))];
    }
    case 7:
      // Powers of ten from 1e-20 to 1e19, with a random sign.
      return std::pow(10.0, Below(40) - 20) * (Chance(50) ? 1 : -1);
    default:
      return Below(41) - 20;
  }
}

// Case 5 gives a non-whole index, and case 6 gives 50 or, a third of the time, 501, which the
// engine tests treat as out of range for arrays.
std::string FormulaGenerator::Index() {
  switch (Below(8)) {
    case 0:
      return "#n";
    case 1:
      return "#x";
    case 2:
      return "#y";
    case 3:
      return " #n ";
    case 4:
      return std::to_string(Below(6));
    case 5:
      return "2.5";
    case 6:
      return std::to_string(Below(3) == 0 ? 501 : 50);
    default:
      return std::to_string(Below(16));
  }
}

// Scalar, array and map references are each chosen a third of the time. Map indexes are drawn
// independently.
void FormulaGenerator::Reference(std::string& out) {
  switch (Below(3)) {
    case 0:
      out += "[" + std::string(kScalars[Below(std::size(kScalars))]) + "]";
      break;
    case 1:
      out += "[" + std::string(kArrays[Below(std::size(kArrays))]) + "(" +
             Index() + ")]";
      break;
    default:
      out += "[" + std::string(kMaps[Below(std::size(kMaps))]) + "(" + Index() +
             "," + Index() + ")]";
  }
}

void FormulaGenerator::Number(std::string& out) {
  out += kNumbers[Below(std::size(kNumbers))];
}

void FormulaGenerator::Fragment(std::string& out) {
  out += kFragments[Below(std::size(kFragments))];
}

// The leading blank, the minus signs and the open exponent are drawn independently, so they can
// stack, as in " -- 1E-".
void FormulaGenerator::Operand(std::string& out, int depth) {
  if (Chance(10)) out += ' ';
  if (Chance(12)) out += '-';
  if (Chance(5)) out += "- ";
  // An exponent left open in front of a reference or marker.
  if (Chance(4)) out += Chance(50) ? "1E-" : "2.5e+";
  int kind = Below(10);
  // At depth 0 the two parenthesis kinds fall through to a reference. That makes references half
  // of the innermost operands, markers a fifth and numbers three tenths.
  if (depth > 0 && kind < 2) {
    out += '(';
    Expression(out, depth - 1);
    out += ')';
  } else if (kind < 5) {
    Reference(out);
  } else if (kind < 7) {
    static const char* const kMarkers[] = {"#x", "#y", "#n"};
    out += kMarkers[Below(3)];
  } else {
    Number(out);
  }
  if (Chance(4)) Fragment(out);
  if (Chance(10)) out += ' ';
}

// Joins one to four operands with random operators. Nested operands share the same depth budget,
// one level less each.
void FormulaGenerator::Expression(std::string& out, int depth) {
  Operand(out, depth);
  int more = Below(4);
  for (int i = 0; i < more; ++i) {
    out += kOperators[Below(std::size(kOperators))];
    Operand(out, depth);
  }
}

// 6% of formulas are long chains. Of the rest, a fresh 15% draw picks a soup of fragments, and the
// others are expressions nested at most three levels deep.
std::string FormulaGenerator::Formula() {
  std::string out;
  if (Chance(6)) {
    // A long chain near the 50 entries of the postfix list, with signs in
    // front of references and markers whose texts may take one entry more.
    static const char* const kTerms[] = {
        "-[a]", "-#n", "-[A(#n)]", "[b]", "3", "-[M(#y,#x)]", "- [a]"};
    // 20 + Below(12) gives 20 to 31 terms. Signs in front of references and markers may push the
    // text's postfix list past 50 entries.
    int n = 20 + Below(12);
    for (int i = 0; i < n; ++i) {
      if (i > 0) out += Chance(70) ? "+" : "*";
      out += kTerms[Below(std::size(kTerms))];
    }
    return out;
  }
  if (Chance(15)) {
    // A soup of fragments: odd shapes of every kind.
    int n = 1 + Below(10);
    for (int i = 0; i < n; ++i) Fragment(out);
  } else {
    Expression(out, 3);
  }
  return out;
}

// Out of 100: 2 reset, 10 add a scalar, 6 add an array, 4 add a map, 28 set a scalar, 30 set an
// array element and 20 set a map element. Sets on names not yet added are included.
void FormulaGenerator::ChangeTable(VarTable& table) {
  int kind = Below(100);
  if (kind < 2) {
    table.ResetVar();
  } else if (kind < 12) {
    table.AddVarV(kScalars[Below(std::size(kScalars))], Value());
  } else if (kind < 18) {
    table.AddArray(kArrays[Below(std::size(kArrays))]);
  } else if (kind < 22) {
    table.Add2Array(kMaps[Below(std::size(kMaps))]);
  } else if (kind < 50) {
    table.SetVar(kScalars[Below(std::size(kScalars))], Value());
  } else if (kind < 80) {
    // Half of the array sets use indexes 1 to 16, where the generated indexes point. The others
    // spread over 1 to 500.
    int x = Chance(50) ? Below(16) + 1 : Below(500) + 1;
    table.SetArray(kArrays[Below(std::size(kArrays))], static_cast<int16_t>(x),
                   Value());
  } else {
    table.Set2Array(kMaps[Below(std::size(kMaps))],
                    static_cast<int16_t>(Below(16) + 1),
                    static_cast<int16_t>(Below(16) + 1), Value());
  }
}

}  // namespace korvane
