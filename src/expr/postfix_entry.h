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
  enum class Kind : uint8_t { kNumber, kOperator, kSlot };
  Kind kind = Kind::kNumber;
  // kOperator: one of + - * / ^ %.
  char op = 0;
  // kSlot: which of the caller's substituted values stands here.
  int16_t slot = 0;
  // kNumber: the number value of the operand's text; an infinity when the
  // text names a number too large for a double (reading it fails).
  double value = 0;
};

}  // namespace korvane

#endif  // KORVANE_EXPR_POSTFIX_ENTRY_H_
