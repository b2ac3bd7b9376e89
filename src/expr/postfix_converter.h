// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Conversion of an expression into postfix order.
//
// Scans the text left to right. An operand is the character at which it
// starts, whatever its class, and every directly following operand
// character; a "-" where an operator or "(" came last (or at the start) is the
// sign of the operand behind it. A blank separates and is otherwise ignored.
// Operators go through a stack of at most 50 entries by precedence, all of
// them left-associative; the postfix list holds at most 50 entries.
//
// Three readings differ from a plain character-by-character scan, because
// the plain one gives wrong results for texts the game itself produces:
// - an operand of digits (and a point) that ends in "E" or "e" and is
//   followed by "+" or "-" and a digit reads on through the exponent, so
//   that "1E-05" is one number;
// - a "-" right after ")" is a subtraction: (1+2)-3 gives 0;
// - an opening bracket that is never closed fails the calculation.
//
// The same conversion serves the formula compiler, which passes a text in
// which some single positions stand for a value not known yet (a variable,
// a marker). It proves that such a value always forms exactly one operand,
// whatever its sign and digits, or reports kUnprovable.
#ifndef KORVANE_EXPR_POSTFIX_CONVERTER_H_
#define KORVANE_EXPR_POSTFIX_CONVERTER_H_

#include <cstdint>
#include <string_view>

#include "expr/postfix_entry.h"

namespace korvane {

inline constexpr int16_t kUnprovable = -1;

// Converts `text` into `out` (kPostfixSlots entries) and sets `count`.
// Returns kSolveOk, kSolveFailed, or kUnprovable. `slot_at` is null for a
// plain expression; otherwise it has one entry per character of `text`,
// -1 for a character and the slot number for a position that stands for a
// substituted value.
int16_t ConvertToPostfix(std::string_view text, const int16_t* slot_at,
                         PostfixEntry* out, int* count);

}  // namespace korvane

#endif  // KORVANE_EXPR_POSTFIX_CONVERTER_H_
