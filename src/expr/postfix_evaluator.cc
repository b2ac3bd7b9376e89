// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "expr/postfix_evaluator.h"

#include <cmath>

#include "expr/text_value.h"
#include "host/numbers.h"

namespace korvane {

// `result` is written only when kSolveOk is returned.
int16_t ApplyOperator(char op, double left, double right, double* result) {
  double r = 0;
  switch (op) {
    case '+':
      r = left + right;
      break;
    case '-':
      r = left - right;
      break;
    case '*':
      r = left * right;
      break;
    case '/':
      // This also catches -0.0.
      if (right == 0) return kSolveDivideByZero;
      r = left / right;
      break;
    case '^':
      // (-8)^0.5 fails as a negative root, while (-8)^2 is allowed.
      if (left < 0 && right != std::trunc(right)) return kSolveNegativeRoot;
      r = std::pow(left, right);
      break;
    case '%': {
      // Whole-number remainder of the operands rounded half to even, with
      // the sign of the left one. 64-bit arithmetic keeps the lowest value
      // divided by -1 defined.
      std::optional<int32_t> b = ToInt32(left);
      // b holds the left operand and a the right one, the divisor. A zero divisor, or an operand
      // ToInt32 gives no value for, fails. The remainder truncates toward zero, so 7 % -3 gives 1
      // and -7 % 3 gives -1.
      std::optional<int32_t> a = ToInt32(right);
      if (!a || !b || *a == 0) return kSolveFailed;
      r = static_cast<double>(int64_t{*b} % int64_t{*a});
      break;
    }
    default:
      return kSolveFailed;
  }
  // An overflow to infinity or a NaN from any operator fails the calculation.
  if (!std::isfinite(r)) return kSolveFailed;
  *result = r;
  return kSolveOk;
}

namespace {

class Stack {
 public:
  bool Push(double value) {
    if (top_ == kStackSlots) return false;
    values_[top_++] = value;
    return true;
  }
  // An infinity on the stack is a text too large for a double: reading it
  // fails.
  bool Pop(double* value) {
    *value = top_ > 0 ? values_[--top_] : 0;
    return !std::isinf(*value);
  }
  int16_t Apply(char op) {
    double right, left, r;
    if (!Pop(&right) || !Pop(&left)) return kSolveFailed;
    int16_t code = ApplyOperator(op, left, right, &r);
    if (code != kSolveOk) return code;
    // Each intermediate result passes through TextValue before it is pushed, so later operators
    // see that value and not r itself.
    return Push(TextValue(r)) ? kSolveOk : kSolveFailed;
  }

 private:
  double values_[kStackSlots];
  int top_ = 0;
};

}  // namespace

int16_t EvaluatePostfix(const PostfixEntry* entries, int count,
                        const SlotValue* slots, double* result) {
  Stack stack;
  for (int i = 0; i < count; ++i) {
    const PostfixEntry& e = entries[i];
    // Stays true for operators, which report their own failures.
    bool pushed = true;
    switch (e.kind) {
      case PostfixEntry::Kind::kOperator: {
        int16_t code = stack.Apply(e.op);
        if (code != kSolveOk) return code;
        break;
      }
      case PostfixEntry::Kind::kNumber:
        pushed = stack.Push(e.value);
        break;
      case PostfixEntry::Kind::kSlot:
        // Slot numbers are not checked: they must index the caller's slots array.
        pushed = stack.Push(slots[e.slot].value);
        break;
      case PostfixEntry::Kind::kSignedSlot: {
        const SlotValue& s = slots[e.slot];
        if (s.minus_text) {
          // This mirrors the converter's lone "-": the subtraction is applied to what is already
          // on the stack, and then the value is pushed as its own operand.
          int16_t code = stack.Apply('-');
          if (code != kSolveOk) return code;
          pushed = stack.Push(s.value);
        } else {
          pushed = stack.Push(s.signed_value);
        }
        break;
      }
    }
    // Push fails once 50 values are on the stack.
    if (!pushed) return kSolveFailed;
  }
  double value;
  // Only the top value is the result; anything beneath it is ignored. An empty list gives 0 with
  // kSolveOk, while an infinity on top fails.
  if (!stack.Pop(&value)) return kSolveFailed;
  *result = value;
  return kSolveOk;
}

}  // namespace korvane
