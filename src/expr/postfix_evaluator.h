// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Evaluation of an expression in postfix order.
//
// Operands go on a stack of at most 50 entries; an operator takes its right
// operand, then its left one, from the stack (an empty stack gives 0), and
// pushes its result as the value of its 15-digit decimal text. The value is
// what is left on top at the end (0 for an empty stack).
#ifndef KORVANE_EXPR_POSTFIX_EVALUATOR_H_
#define KORVANE_EXPR_POSTFIX_EVALUATOR_H_

#include <cstdint>

#include "expr/postfix_entry.h"

namespace korvane {

// One operation on two operands; returns a solve code and sets `result`.
int16_t ApplyOperator(char op, double left, double right, double* result);

// Evaluates `count` entries. `slots` gives the substituted values of kSlot
// and kSignedSlot entries; it may be null when there are none. Returns a
// solve code and, on success, sets `result`.
//
// A signed slot whose text starts with "-" (or a blank) stands for two
// entries: the sign alone, which subtracts like an operator, and the value.
// The caller checks that the entries then still fit the postfix list.
int16_t EvaluatePostfix(const PostfixEntry* entries, int count,
                        const SlotValue* slots, double* result);

}  // namespace korvane

#endif  // KORVANE_EXPR_POSTFIX_EVALUATOR_H_
