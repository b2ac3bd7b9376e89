// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One slot of an expression in postfix order.
#ifndef KORVANE_EXPR_POSTFIX_ENTRY_H_
#define KORVANE_EXPR_POSTFIX_ENTRY_H_

#include <cstdint>

namespace korvane {

// The evaluator holds at most 50 postfix entries and 50 stack entries.
inline constexpr int kPostfixSlots = 50;
inline constexpr int kStackSlots = 50;

// Outcome codes of a calculation.
inline constexpr int16_t kSolveOk = 0;
inline constexpr int16_t kSolveFailed = 1;
inline constexpr int16_t kSolveDivideByZero = 2;
inline constexpr int16_t kSolveNegativeRoot = 3;

struct PostfixEntry {
  enum class Kind : uint8_t { kNumber, kOperator, kSlot, kSignedSlot };
  Kind kind = Kind::kNumber;
  // kOperator: one of + - * / ^ %.
  char op = 0;
  // kSlot: which of the caller's substituted values stands here.
  // kSignedSlot: the same, written right behind a sign ("-[x]", "-#n"): the
  // text "-" followed by the value's text, whose shape depends on the value
  // (see SlotValue).
  int16_t slot = 0;
  // kNumber: the number value of the operand's text; an infinity when the
  // text names a number too large for a double (reading it fails).
  double value = 0;
};

// A value substituted into an expression, as the evaluator reads its text.
struct SlotValue {
  // The number value of the value's text.
  double value = 0;
  // Whether that text starts with "-" (a marker's text starts with a blank
  // or a "-"; both act the same way here).
  bool minus_text = false;
  // Behind a sign and without a "-" of its own, the text joins the sign:
  // this is the number value of "-" followed by the text.
  double signed_value = 0;
};

}  // namespace korvane

#endif  // KORVANE_EXPR_POSTFIX_ENTRY_H_
