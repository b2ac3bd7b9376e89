// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The value that a number's decimal text reads back as.
//
// The evaluator keeps every intermediate result as decimal text with at most
// 15 significant digits, and the variable table writes every substituted
// value the same way; what an operation then sees is the number that text
// names. TextValue gives that number without building the text whenever the
// value is already exact at 15 digits, which is the common case.
#ifndef KORVANE_EXPR_TEXT_VALUE_H_
#define KORVANE_EXPR_TEXT_VALUE_H_

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace korvane {

// The slow, always-right form: writes the decimal text and reads it back.
double TextValueByText(double value);

// NumberValue(DecimalText(value)), bit for bit. Negative zero comes back as
// 0 (its text is "0"); an infinity or NaN, whose texts hold no digits, as 0;
// a value whose 15-digit text is too large for a double as an infinity.
double TextValueSlow(double value);

namespace text_value_internal {

inline constexpr double kPow10[] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The binary exponents e (2^e <= |value| < 2^(e+1)) of the short path:
// from 2^-26, about 1.5E-08, up to 10^15.
inline constexpr int kLowestExponent = -26;
inline constexpr int kHighestExponent = 49;

// For each binary exponent, the power of ten that brings a value of that
// exponent to 15 digits before the point, or to 16 when the value lies
// above the exponent's lowest decimal exponent; then the power one lower.
struct Scales {
  double first[kHighestExponent - kLowestExponent + 1];
  double second[kHighestExponent - kLowestExponent + 1];
  constexpr Scales() : first(), second() {
    for (int e = kLowestExponent; e <= kHighestExponent; ++e) {
      // floor(e * log10(2)), the decimal exponent of 2^e.
      const int d = 14 - ((e * 78913) >> 18);
      first[e - kLowestExponent] = kPow10[d];
      second[e - kLowestExponent] =
          kPow10[d > 0 ? d - 1
                       : 0];  // d is 0 only for 2^49 and up, below 10^15
    }
  }
};
inline constexpr Scales kScales;

// Adding and taking away 2^52 rounds a double below 2^51 to a whole
// number, halves to even, in the processor's default rounding.
inline double RoundToWhole(double v) {
  constexpr double kTwo52 = 4503599627370496.0;
  return (v + kTwo52) - kTwo52;
}

// a * b - fl(a * b), exactly (Dekker's product of split halves).
constexpr double ProductError(double a, double b, double product) {
  constexpr double kSplit = 134217729.0;  // 2^27 + 1
  const double ca = kSplit * a;
  const double a_high = ca - (ca - a);
  const double a_low = a - a_high;
  const double cb = kSplit * b;
  const double b_high = cb - (cb - b);
  const double b_low = b - b_high;
  return ((a_high * b_high - product) + a_high * b_low + a_low * b_high) +
         a_low * b_low;
}

}  // namespace text_value_internal

// The value with its text written to 15 significant digits and read back.
//
// In the short path the 15 digits are the whole number c = |value| * 10^d
// rounded, halves to even. The product's own rounding cannot move c except
// when the product lands on a half exactly; then its exact error says which
// way. c and 10^d are exact doubles, so one correctly rounded division gives
// what reading the text gives. Everything else takes the exact arithmetic
// of TextValueSlow.
//
// TextValueShort is the short path alone: false, leaving *out alone, for
// the values it leaves to TextValueSlow.
inline bool TextValueShort(double value, double* out) {
  namespace in = text_value_internal;
  const double a = std::fabs(value);
  if (!(a < 1e15)) return false;  // NaN too
  // Whole numbers below 10^15 have a text of at most 15 digits that names
  // them exactly. Adding 0 turns -0 into 0, as its text "0" does.
  if (a == in::RoundToWhole(a)) {
    *out = value + 0.0;
    return true;
  }
  const int e = static_cast<int>(std::bit_cast<uint64_t>(a) >> 52) - 1023;
  if (e < in::kLowestExponent) return false;
  double scale = in::kScales.first[e - in::kLowestExponent];
  double p = a * scale;
  if (p >= 1e15) {
    scale = in::kScales.second[e - in::kLowestExponent];
    p = a * scale;
  }
  double c = in::RoundToWhole(p);
  if (std::fabs(p - c) == 0.5) {
    // A half: the exact product lies on the side of its error, or on the
    // half itself, where c is already even.
    const double error = in::ProductError(a, scale, p);
    if (error != 0) c = error > 0 ? p + 0.5 : p - 0.5;
  }
  const double m = c / scale;
  *out = value < 0 ? -m : m;
  return true;
}

inline double TextValue(double value) {
  double out;
  return TextValueShort(value, &out) ? out : TextValueSlow(value);
}

// The same with fused multiply-add, for processors that have it
// (HasFusedMultiplyAdd): callers compile it for them with
// KORVANE_FUSED_TARGET. It takes 10^-d as a pair of doubles, h + l, so
// c * h + c * l in one fused operation stays within 2^-105 of c / 10^d.
// No such quotient lies that close to the midpoint between two doubles
// while 5^d < 2^51 (d up to 21): c / 10^d can only be written in binary
// with at most 50 significant bits when it is exact, and otherwise its
// distance to a midpoint is at least 2^-54 / 5^d of itself. So the one
// rounding gives the correctly rounded quotient, as the division does.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KORVANE_FUSED_TARGET [[gnu::target("fma,sse4.1")]]
#define KORVANE_HAVE_FUSED 1
#else
#define KORVANE_FUSED_TARGET
#define KORVANE_HAVE_FUSED 0
#endif

bool HasFusedMultiplyAdd();

namespace text_value_internal {

// From 2^-23 up the scales stay within 10^21.
inline constexpr int kLowestFusedExponent = -23;

// 10^d, and 10^-d as h + l: h the nearest double, l the nearest double to
// the rest; for the first power of each binary exponent and for the one
// below. Each in an array of its own, indexed by the exponent's bits, so
// that reaching one takes no more than a shift of the value's bits.
struct FusedScales {
  static constexpr int kFirst = 1023 + kLowestFusedExponent;
  static constexpr int kEnd = 1023 + kHighestExponent + 1;
  struct Table {
    double at[kEnd - kFirst];
    constexpr double operator[](std::size_t exponent_bits) const {
      return at[exponent_bits - kFirst];
    }
  };
  Table scale, high, low;
  Table second_scale, second_high, second_low;
  static constexpr void Set(double s, std::size_t i, Table& scales,
                            Table& highs, Table& lows) {
    const double h = 1.0 / s;
    // 1 - h * s exactly, over s, rounded once more.
    const double product = h * s;
    const double rest = (1.0 - product) - ProductError(h, s, product);
    scales.at[i] = s;
    highs.at[i] = h;
    lows.at[i] = rest / s;
  }
  constexpr FusedScales()
      : scale(), high(), low(), second_scale(), second_high(), second_low() {
    for (int i = 0; i < kEnd - kFirst; ++i) {
      const int at = i + kFirst - (1023 + kLowestExponent);
      Set(kScales.first[at], i, scale, high, low);
      Set(kScales.second[at], i, second_scale, second_high, second_low);
    }
  }
};
inline constexpr FusedScales kFusedScales;

// 1.5 * 2^52: added to a number below 2^51 in size, it leaves a double
// whose last bit is worth 1, so the sum is the number rounded to a whole
// one, halves to even (1.5 * 2^52 is even).
inline constexpr double kWholeShift = 6755399441055744.0;

// The short range of TextValueFused, [2^-23, 10^15), by the bits of the
// magnitude.
inline constexpr uint64_t kFusedLowBits = uint64_t{1023 + kLowestFusedExponent}
                                          << 52;
inline constexpr uint64_t kFusedHighBits = std::bit_cast<uint64_t>(1e15);

// Outside the short range: 0, tiny and huge values, infinities and NaN.
double TextValueOutside(double value);

}  // namespace text_value_internal

// TextValue's short path in fused operations. The 15 digits come from one
// fused multiply-add: value * 10^d + 1.5 * 2^52 rounds the exact product to
// a whole number, halves to even, in its only rounding, so no half needs
// looking into. A product of 16 digits takes the next lower power. Whole
// values take the same path: c / 10^d is then a double, which the last
// step gives exactly.
[[gnu::always_inline]] inline bool TextValueFusedShort(double value,
                                                       double* out) {
  namespace in = text_value_internal;
  const uint64_t magnitude =
      std::bit_cast<uint64_t>(value) & ~(uint64_t{1} << 63);
  if (magnitude - in::kFusedLowBits >= in::kFusedHighBits - in::kFusedLowBits) {
    return false;
  }
  const std::size_t i = magnitude >> 52;
  const in::FusedScales& t = in::kFusedScales;
  double c =
      __builtin_fma(value, t.scale[i], in::kWholeShift) - in::kWholeShift;
  if (std::fabs(c) >= 1e15) [[unlikely]] {
    c = __builtin_fma(value, t.second_scale[i], in::kWholeShift) -
        in::kWholeShift;
    *out = __builtin_fma(c, t.second_high[i], c * t.second_low[i]);
  } else {
    *out = __builtin_fma(c, t.high[i], c * t.low[i]);
  }
  return true;
}

[[gnu::always_inline]] inline double TextValueFused(double value) {
  double out;
  if (TextValueFusedShort(value, &out)) return out;
  if (value == 0) return 0;  // -0 too: its text is "0"
  return text_value_internal::TextValueOutside(value);
}

// A value's text value kept beside it: a value read many times between
// writes is rounded once. The cell belongs to the raw value whose bits it
// names, so a write by any path leaves it stale, never wrong.
struct TextValueCell {
  uint64_t raw_bits = 0;  // 0.0, whose text value is 0
  double value = 0;
};

// A cell only ever holds a finite value: one whose text is too large for a
// double is worked out again at every read.
inline double CachedTextValue(double raw, TextValueCell& cell) {
  const uint64_t bits = std::bit_cast<uint64_t>(raw);
  if (bits == cell.raw_bits) return cell.value;
  const double value = TextValue(raw);
  if (!std::isinf(value)) {
    cell.raw_bits = bits;
    cell.value = value;
  }
  return value;
}

}  // namespace korvane

#endif  // KORVANE_EXPR_TEXT_VALUE_H_
