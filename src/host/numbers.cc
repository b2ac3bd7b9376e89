// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/numbers.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace korvane {

namespace {

// Only ASCII digits count, whatever the locale.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Parses [digits][.digits][(E|e)[sign]digits] with std::from_chars, which is
// independent of the process locale (Qt sets LC_NUMERIC from the user's
// environment, so strtod and printf are not safe here).
double ParseUnsigned(const char* first, const char* last, bool* overflow) {
  double value = 0;
  auto result = std::from_chars(first, last, value, std::chars_format::general);
  // from_chars reports a value too large or too small for a double the same way, so the decimal
  // exponent decides between the two. "1e400" has one whole digit and exponent 400, giving
  // magnitude 401, so it is infinity and flags overflow. "0.0001e-400" has three zeros after the
  // point and gives -403, so it is 0 with no flag.
  if (result.ec == std::errc::result_out_of_range) {
    // Decide between overflow and underflow from the decimal exponent.
    long exponent = 0;
    long int_digits = 0;
    long lead_zeros = 0;
    bool seen_nonzero = false;
    bool after_point = false;
    const char* p = first;
    for (; p < last && (IsDigit(*p) || *p == '.'); ++p) {
      if (*p == '.') {
        after_point = true;
        continue;
      }
      if (*p != '0') seen_nonzero = true;
      if (!after_point) {
        if (seen_nonzero) ++int_digits;
      } else if (!seen_nonzero) {
        ++lead_zeros;
      }
    }
    if (p < last && (*p == 'e' || *p == 'E')) {
      ++p;
      bool negative = false;
      if (p < last && (*p == '+' || *p == '-')) negative = *p++ == '-';
      for (; p < last && IsDigit(*p); ++p) {
        // The exponent stops growing at 100000, which keeps it from overflowing a long while still
        // deciding the sign of the magnitude.
        if (exponent < 100000) exponent = exponent * 10 + (*p - '0');
      }
      if (negative) exponent = -exponent;
    }
    long magnitude = (int_digits > 0 ? int_digits : -lead_zeros) + exponent;
    if (magnitude > 0) {
      *overflow = true;
      return std::numeric_limits<double>::infinity();
    }
    return 0;
  }
  return value;
}

}  // namespace

double RoundHalfEven(double value) {
  // std::nearbyint honours the current rounding mode, which is always the
  // default round-to-nearest-even in this program.
  return std::nearbyint(value);
}

// The floor goes down for negatives: -2.5 gives -3, not -2.
double WholePart(double value) { return std::floor(value); }

std::optional<int16_t> ToInt16(double value) {
  double r = RoundHalfEven(value);
  // A NaN fails both comparisons and gives nullopt. For example, 32767.4 rounds to 32767 and fits,
  // while 32767.5 rounds to 32768 and does not.
  if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
  return static_cast<int16_t>(r);
}

std::optional<int32_t> ToInt32(double value) {
  double r = RoundHalfEven(value);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
  return static_cast<int32_t>(r);
}

int16_t SaturateInt16(double value) {
  // NaN is caught before rounding, because it would pass both clamps below and reach the cast.
  if (std::isnan(value)) return 0;
  double r = RoundHalfEven(value);
  if (r < -32768.0) return -32768;
  if (r > 32767.0) return 32767;
  return static_cast<int16_t>(r);
}

int32_t SaturateInt32(double value) {
  if (std::isnan(value)) return 0;
  double r = RoundHalfEven(value);
  if (r < -2147483648.0) return std::numeric_limits<int32_t>::min();
  if (r > 2147483647.0) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}

NumberPrefix ReadNumberPrefix(std::string_view text) {
  NumberPrefix out;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  // A sign with no digits after it reads as no number, so length stays 0.
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t start = i;
  std::size_t digits = 0;
  while (i < n && IsDigit(text[i])) ++i, ++digits;
  if (i < n && text[i] == '.') {
    std::size_t j = i + 1;
    std::size_t frac = 0;
    while (j < n && IsDigit(text[j])) ++j, ++frac;
    // A point counts only next to at least one digit. "5." takes the point, ".5" reads as 0.5, and
    // a lone "." is no number.
    if (digits > 0 || frac > 0) {
      i = j;
      digits += frac;
    }
  }
  if (digits == 0) return out;  // no number: value 0, nothing consumed
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t exp_digits = 0;
    while (j < n && IsDigit(text[j])) ++j, ++exp_digits;
    // An "e" with no digits after it is left out, so "1e" and "1e+" read as 1 with length 1.
    if (exp_digits > 0) i = j;
  }
  out.has_digits = true;
  // The length counts from the start of the text, leading blanks and sign included. "  -2.5e3x"
  // gives -2500 with length 8.
  out.length = i;
  // Only the unsigned part goes to ParseUnsigned, and the sign is applied afterwards.
  double v = ParseUnsigned(text.data() + start, text.data() + i, &out.overflow);
  out.value = negative ? -v : v;
  return out;
}

double NumberValue(std::string_view text) {
  return ReadNumberPrefix(text).value;
}

double LenientNumber(std::string_view text) {
  std::string packed;
  packed.reserve(text.size());
  // Blanks and tabs are removed everywhere before reading, so "- 1 . 5" reads as -1.5.
  for (char c : text) {
    if (c != ' ' && c != '\t') packed.push_back(c);
  }
  NumberPrefix p = ReadNumberPrefix(packed);
  return p.value;
}

std::optional<double> StrictNumber(std::string_view text) {
  auto is_blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  NumberPrefix p = ReadNumberPrefix(text);
  // A trailing character left after the number, as in "1e" or "3x", rejects the whole text, as
  // does overflow. A value too small for a double reads as 0 and is accepted.
  if (!p.has_digits || p.length != text.size() || p.overflow) {
    return std::nullopt;
  }
  return p.value;
}

std::size_t WriteDecimalText(double value, char* out) {
  if (value == 0) {  // 0 and -0
    out[0] = '0';
    return 1;
  }
  // The general format with precision 15 switches to exponent form below 1e-4 and from 1e15 on.
  // Its lowercase "e" is raised to "E", so 1e-05 is written "1E-05".
  auto result = std::to_chars(out, out + kDecimalTextMax, value,
                              std::chars_format::general, 15);
  std::size_t len = static_cast<std::size_t>(result.ptr - out);
  for (std::size_t i = 0; i < len; ++i) {
    char c = out[i];
    if (c >= 'a' && c <= 'z') out[i] = static_cast<char>(c - 'a' + 'A');
  }
  return len;
}

std::string DecimalText(double value) {
  char buffer[kDecimalTextMax];
  std::size_t len = WriteDecimalText(value, buffer);
  return std::string(buffer, len);
}

double RoundTo15(double value) {
  // Whole numbers below 10^15 have at most 15 digits and already round to themselves. Infinities
  // and NaN pass through unchanged.
  if (std::fabs(value) < 1e15 && value == std::trunc(value)) return value;
  if (!std::isfinite(value)) return value;
  char buffer[kDecimalTextMax];
  // Scientific form with 14 digits after the point gives 15 significant digits. For example, 0.1 +
  // 0.2 is written "3.00000000000000e-01" and reads back as 0.3.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                              std::chars_format::scientific, 14);
  double back = 0;
  auto parsed =
      std::from_chars(buffer, result.ptr, back, std::chars_format::scientific);
  if (parsed.ec == std::errc::result_out_of_range) {
    // Rounding up past the largest double overflows; a tiny value underflows.
    return std::fabs(value) > 1 ? std::copysign(HUGE_VAL, value)
                                : std::copysign(0.0, value);
  }
  return back;
}

std::string SignedText(int64_t value) {
  // A blank stands where the minus sign would be, so 5 gives " 5" and -3 gives "-3".
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string PlainText(int64_t value) { return std::to_string(value); }

}  // namespace korvane
