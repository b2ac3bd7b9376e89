// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "expr/text_value.h"

#include <bit>
#include <cstdint>

#include "host/numbers.h"

namespace korvane {

namespace {

using Wide = unsigned __int128;

constexpr int kMaxPow10 =
    22;  // the largest power of ten a double holds exactly

using text_value_internal::kPow10;

constexpr Wide Pow10Wide(int n) {
  Wide p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

struct Pow10Table {
  Wide values[kMaxPow10 + 1];
  constexpr Pow10Table() : values() {
    for (int i = 0; i <= kMaxPow10; ++i) values[i] = Pow10Wide(i);
  }
};
constexpr Pow10Table kPow10Wide;

constexpr uint64_t kLow15 = 100000000000000;    // 10^14: 15 digits
constexpr uint64_t kHigh15 = 1000000000000000;  // 10^15: 16 digits

enum class Fit { kOk, kTooManyDigits, kNo };

// The 15 significant digits of |x| = m * 2^e, as the whole number c with
// c * 10^-d the rounded value (halves to even, as the text is written).
Fit Digits15(uint64_t m, int e, int d, uint64_t* c) {
  if (d > kMaxPow10 || d < -kMaxPow10) return Fit::kNo;
  // |x| * 10^d = num / den exactly.
  Wide q;
  Wide r;
  Wide den;
  if (d >= 0 && e < 0) {
    // Everyday magnitudes: den is a power of two, so shifts do.
    if (e < -120) return Fit::kNo;
    const int shift = -e;
    Wide num = Wide{m} * kPow10Wide.values[d];  // m < 2^53, 10^22 < 2^74
    q = num >> shift;
    r = num & ((Wide{1} << shift) - 1);
    den = Wide{1} << shift;
  } else {
    Wide num = m;
    den = 1;
    if (e > 0) {
      if (e > 70) return Fit::kNo;
      num <<= e;
    }
    if (d > 0) num *= kPow10Wide.values[d];
    if (e < 0) {
      if (e < -40) return Fit::kNo;
      den <<= -e;
    }
    if (d < 0) den *= kPow10Wide.values[-d];
    q = num / den;
    r = num - q * den;
  }
  if (q >= kHigh15) return Fit::kTooManyDigits;
  if (q < kLow15) return Fit::kNo;
  Wide twice_rest = r * 2;
  if (twice_rest > den || (twice_rest == den && (q & 1) != 0)) ++q;
  *c = static_cast<uint64_t>(q);
  return Fit::kOk;
}

}  // namespace

bool HasFusedMultiplyAdd() {
#if KORVANE_HAVE_FUSED
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("fma") && __builtin_cpu_supports("sse4.1");
  }();
  return has;
#else
  return false;
#endif
}

namespace text_value_internal {

double TextValueOutside(double value) { return TextValue(value); }

}  // namespace text_value_internal

double TextValueByText(double value) {
  char buffer[kDecimalTextMax];
  std::size_t len = WriteDecimalText(value, buffer);
  return ReadNumberPrefix(std::string_view(buffer, len)).value;
}

double TextValueSlow(double value) {
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  const int exponent_bits = static_cast<int>((bits >> 52) & 0x7ff);
  // Subnormals, infinities and NaN take the text.
  if (exponent_bits == 0 || exponent_bits == 0x7ff)
    return TextValueByText(value);
  const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  const int e = exponent_bits - 1075;   // |value| = m * 2^e
  const int e2 = exponent_bits - 1023;  // 2^e2 <= |value| < 2^(e2+1)
  // The decimal exponent is floor(e2 * log10(2)) or one more; the first
  // guess may give one digit too many.
  int k = static_cast<int>((static_cast<int64_t>(e2) * 78913) >> 18);
  int d = 14 - k;
  uint64_t c = 0;
  Fit fit = Digits15(m, e, d, &c);
  if (fit == Fit::kTooManyDigits) fit = Digits15(m, e, --d, &c);
  if (fit != Fit::kOk) return TextValueByText(value);
  // c < 2^53 and 10^|d| are exact, so one correctly rounded operation gives
  // what reading the text gives.
  double magnitude = d >= 0 ? static_cast<double>(c) / kPow10[d]
                            : static_cast<double>(c) * kPow10[-d];
  return value < 0 ? -magnitude : magnitude;
}

}  // namespace korvane
