// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number rules used everywhere in the game.
//
// Counts and indices are 16-bit, the budget is 32-bit and every other value
// is a double. A double goes into an integer by rounding to the nearest whole
// number with halves going to the even neighbour (2.5 -> 2, 3.5 -> 4); the
// whole part of a value is its floor. Numbers become text in one of two
// styles: the decimal text of the formula engine (at most 15 significant
// digits, "1E-05" and "1E+15" for very small and very large magnitudes) and
// the signed style of the status labels (" 5", "-5").
//
// Nothing here uses Qt, so the tools, benchmarks and fuzzers link it alone.
#ifndef KORVANE_HOST_NUMBERS_H_
#define KORVANE_HOST_NUMBERS_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// Nearest whole number, a half going to the even neighbour.
double RoundHalfEven(double value);

// The largest whole number not above `value`.
double WholePart(double value);

// Rounds half to even and checks the range; nullopt when the value does not
// fit (or is not finite). Never wraps.
std::optional<int16_t> ToInt16(double value);
std::optional<int32_t> ToInt32(double value);

// Rounds half to even and clamps to the range: for totals that must never
// wrap or stop the game. NaN gives 0.
int16_t SaturateInt16(double value);
int32_t SaturateInt32(double value);

// The number at the start of a text, as the formula engine reads operands:
// leading blanks are skipped, then an optional sign, digits with an optional
// "." and fraction digits, and an optional exponent ("E" or "e", an optional
// sign, digits). Reading stops at the first character that does not fit.
struct NumberPrefix {
  double value = 0;       // 0 when no digit was read
  std::size_t length = 0; // characters consumed, blanks included; 0 if none
  bool has_digits = false;
  bool overflow = false;  // the digits name a number too large for a double
};
NumberPrefix ReadNumberPrefix(std::string_view text);

// The number value of a text as the formula engine reads it (0 when the text
// does not start with a number). Overflow gives an infinity.
double NumberValue(std::string_view text);

// Lenient conversion: the longest leading part of the text that forms a
// decimal number, blanks and tabs anywhere in it ignored ("1 2 3" -> 123,
// "7 apples" -> 7); 0 when there is none.
double LenientNumber(std::string_view text);

// Strict conversion: the whole text, blanks around it aside, must be a
// decimal number (optional sign, digits, optional point and fraction,
// optional exponent). The point is the separator whatever the locale.
std::optional<double> StrictNumber(std::string_view text);

// The decimal text of a value: the shortest general form with at most 15
// significant digits, "E" exponent form below 1E-04 and from 1E+15 on, no
// trailing zeros: 150, 0.5, 0.333333333333333, 1E-05, 1E+15. Negative zero
// is written "0".
std::string DecimalText(double value);

// Writes the decimal text into `out` (at least kDecimalTextMax characters)
// and returns its length: the allocation-free form for hot paths.
inline constexpr std::size_t kDecimalTextMax = 32;
std::size_t WriteDecimalText(double value, char* out);

// The value rounded to 15 significant digits: the double that its decimal
// text reads back as. Every integer below 10^15 comes back unchanged without
// any formatting.
double RoundTo15(double value);

// Signed style: a blank before a number that is not negative, a minus sign
// before a negative one (" 5000", "-3").
std::string SignedText(int64_t value);

// Plain decimal digits of a whole number, a minus sign only when negative.
std::string PlainText(int64_t value);

}  // namespace korvane

#endif  // KORVANE_HOST_NUMBERS_H_
