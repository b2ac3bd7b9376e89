#include "expr/postfix_evaluator.h"

#include <cmath>

#include "expr/text_value.h"
#include "host/numbers.h"

namespace korvane {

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
      if (right == 0) return kSolveDivideByZero;
      r = left / right;
      break;
    case '^':
      if (left < 0 && right != std::trunc(right)) return kSolveNegativeRoot;
      r = std::pow(left, right);
      break;
    case '%': {
      // Whole-number remainder of the operands rounded half to even, with
      // the sign of the left one. 64-bit arithmetic keeps the lowest value
      // divided by -1 defined.
      std::optional<int32_t> b = ToInt32(left);
      std::optional<int32_t> a = ToInt32(right);
      if (!a || !b || *a == 0) return kSolveFailed;
      r = static_cast<double>(int64_t{*b} % int64_t{*a});
      break;
    }
    default:
      return kSolveFailed;
  }
  if (!std::isfinite(r)) return kSolveFailed;
  *result = r;
  return kSolveOk;
}

int16_t EvaluatePostfix(const PostfixEntry* entries, int count,
                        const double* slot_values, double* result) {
  double stack[kStackSlots];
  int top = 0;
  for (int i = 0; i < count; ++i) {
    const PostfixEntry& e = entries[i];
    double pushed;
    if (e.kind == PostfixEntry::Kind::kOperator) {
      // An infinity on the stack is a text too large for a double: reading
      // it fails.
      double right = top > 0 ? stack[--top] : 0;
      if (std::isinf(right)) return kSolveFailed;
      double left = top > 0 ? stack[--top] : 0;
      if (std::isinf(left)) return kSolveFailed;
      double r;
      int16_t code = ApplyOperator(e.op, left, right, &r);
      if (code != kSolveOk) return code;
      pushed = TextValue(r);
    } else if (e.kind == PostfixEntry::Kind::kSlot) {
      pushed = slot_values[e.slot];
    } else {
      pushed = e.value;
    }
    if (top == kStackSlots) return kSolveFailed;
    stack[top++] = pushed;
  }
  double value = top > 0 ? stack[top - 1] : 0;
  if (std::isinf(value)) return kSolveFailed;
  *result = value;
  return kSolveOk;
}

}  // namespace korvane
