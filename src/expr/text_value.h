// The value that a number's decimal text reads back as.
//
// The evaluator keeps every intermediate result as decimal text with at most
// 15 significant digits, and the variable table writes every substituted
// value the same way; what an operation then sees is the number that text
// names. TextValue gives that number without building the text whenever the
// value is already exact at 15 digits, which is the common case.
#ifndef KORVANE_EXPR_TEXT_VALUE_H_
#define KORVANE_EXPR_TEXT_VALUE_H_

#include <cmath>

namespace korvane {

// The slow, always-right form: writes the decimal text and reads it back.
double TextValueByText(double value);

// NumberValue(DecimalText(value)), bit for bit. Negative zero comes back as
// 0 (its text is "0"); an infinity or NaN, whose texts hold no digits, as 0;
// a value whose 15-digit text is too large for a double as an infinity.
double TextValueSlow(double value);

inline double TextValue(double value) {
  // Whole numbers below 10^15 have a text of at most 15 digits that names
  // them exactly. Adding 0 turns -0 into 0, as its text "0" does.
  if (std::fabs(value) < 1e15 && value == std::trunc(value)) return value + 0.0;
  return TextValueSlow(value);
}

}  // namespace korvane

#endif  // KORVANE_EXPR_TEXT_VALUE_H_
