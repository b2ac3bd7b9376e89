// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "expr/operand_value.h"

#include <cstdint>

#include "expr/token_class.h"
#include "host/numbers.h"

namespace korvane {

namespace {

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr uint64_t kExactMantissa = uint64_t{1} << 53;

}  // namespace

double OperandValue(std::string_view text) {
  // The general reader skips leading blanks; operands never start with one.
  if (!text.empty() && text.front() == ' ') return NumberValue(text);
  const char* p = text.data();
  const char* const end = p + text.size();
  bool negative = false;
  if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  uint64_t mantissa = 0;
  int digits = 0;
  int fraction = 0;
  while (p < end && IsDigitChar(*p)) {
    if (++digits > 18) return NumberValue(text);
    mantissa = mantissa * 10 + static_cast<uint64_t>(*p++ - '0');
  }
  if (p < end && *p == '.') {
    ++p;
    while (p < end && IsDigitChar(*p)) {
      if (++digits > 18) return NumberValue(text);
      mantissa = mantissa * 10 + static_cast<uint64_t>(*p++ - '0');
      ++fraction;
    }
  }
  if (digits == 0) return 0.0;  // no number: "abc", "#", "-", "."
  if (p < end && (*p == 'e' || *p == 'E')) return NumberValue(text);
  if (mantissa > kExactMantissa) return NumberValue(text);
  // Both exact: one correctly rounded division, as reading the text does.
  double v = static_cast<double>(mantissa) / kPow10[fraction];
  return negative ? -v : v;
}

}  // namespace korvane
