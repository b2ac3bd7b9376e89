// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "expr/text_value.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "expr/operand_value.h"
#include "host/numbers.h"

namespace korvane {
namespace {

uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v); }

KORVANE_FUSED_TARGET double Fused(double v) { return TextValueFused(v); }

// Both short forms (the fused one where the processor has it) give what
// writing the text and reading it back gives.
bool Agrees(double v) {
  const uint64_t text = Bits(TextValueByText(v));
  return Bits(TextValue(v)) == text &&
         (!HasFusedMultiplyAdd() || Bits(Fused(v)) == text);
}

TEST(TextValueTest, NamedCases) {
  const std::pair<double, double> cases[] = {
      {150, 150},
      {-0.0, 0.0},
      {1.0 / 3, 0.333333333333333},
      {2.0 / 3, 0.666666666666667},
      {0.1 + 0.2, 0.3},
      {1e15, 1e15},
      {1e15 + 1, 1e15},
      {999999999999999.0, 999999999999999.0},
      {-123456789012345678.0, -123456789012346000.0},
      {std::numeric_limits<double>::infinity(), 0},
      {-std::numeric_limits<double>::infinity(), 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {DBL_MAX, std::numeric_limits<double>::infinity()},
      {-DBL_MAX, -std::numeric_limits<double>::infinity()},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(Bits(TextValue(value)), Bits(expected)) << value;
  }
}

// The fast form agrees with writing the text and reading it back, over
// random bit patterns and over values near the whole-number edge.
TEST(TextValueTest, AgreesWithTheText) {
  std::mt19937_64 random(20240611);
  for (int i = 0; i < 200000; ++i) {
    double v = std::bit_cast<double>(random());
    ASSERT_TRUE(Agrees(v)) << v;
  }
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int i = 0; i < 200000; ++i) {
    double v =
        unit(random) * std::pow(10.0, static_cast<int>(random() % 40) - 20);
    ASSERT_TRUE(Agrees(v)) << v;
    double w = std::trunc(v * 1e6);
    ASSERT_TRUE(Agrees(w)) << w;
  }
  // Exact halves at the 16th digit round to even, as the text does.
  std::uniform_int_distribution<int64_t> twelve(1000000000000, 9999999999999);
  std::uniform_int_distribution<int64_t> sixteen(1000000000000000,
                                                 9007199254740991);
  for (int i = 0; i < 100000; ++i) {
    double tie =
        static_cast<double>(twelve(random)) + 0.125 * (1 + 2 * (i % 4));
    ASSERT_TRUE(Agrees(tie)) << tie;
    double whole = static_cast<double>(sixteen(random) / 10 * 10 + 5);
    ASSERT_TRUE(Agrees(whole)) << whole;
    double half = static_cast<double>(sixteen(random) / 2) + 0.5;
    ASSERT_TRUE(Agrees(half)) << half;
    // Uniform over the binary exponents of everyday magnitudes.
    double wide = std::ldexp(1.0 + unit(random) / 2,
                             static_cast<int>(random() % 160) - 40);
    ASSERT_TRUE(Agrees(wide)) << wide;
    ASSERT_TRUE(Agrees(-wide)) << wide;
  }
  for (double v : {9.99999999999999e-5,
                   1.1920928955078125e-07,
                   1.1920928955078124e-07,
                   -2.5e-7,
                   9.999999999999995e14,
                   99999.99999999999,
                   0.000099999999999999995,
                   1e-8,
                   9.9999999999999e-9,
                   1e36,
                   9.999999999999999e36,
                   1e37,
                   1.5e-300,
                   1e15 - 0.5,
                   1e15 - 1,
                   1e15,
                   1e15 + 1,
                   -1e15,
                   4503599627370496.0,
                   9007199254740993.0,
                   DBL_TRUE_MIN,
                   -DBL_TRUE_MIN,
                   DBL_MIN}) {
    EXPECT_EQ(Bits(TextValue(v)), Bits(TextValueByText(v))) << v;
    if (HasFusedMultiplyAdd()) {
      EXPECT_EQ(Bits(Fused(v)), Bits(TextValueByText(v))) << v;
    }
  }
}

// Where a short cut in the rounding would go wrong: exact halves at the
// 16th digit, values next to them, the edge of each decade (where the 15
// digits round up into the next one), the edges of the short ranges,
// whole numbers, and everyday results of operations; each with the doubles
// right beside it and with both signs.
TEST(TextValueTest, AgreesOnHardValues) {
  const double hard[] = {
      100000000000000.5,       // halves: to even, down
      100000000000001.5,       // to even, up
      12345678901234.25,       // a half in the 16th digit below the point
      1234567890123.125,       //
      999999999999999.5,       // a half that carries into the next decade
      999999999999999.4,       //
      999999999999999.6,       //
      999999999999999.875,     //
      9.999999999999995,       // the edge of a decade
      9.9999999999999947,      //
      99.99999999999994,       //
      0.09999999999999999,     //
      0.1,                     //
      1e-7,                    //
      1.1920928955078125e-07,  // 2^-23, the lowest of the fused short path
      1.4901161193847656e-08,  // 2^-26, the lowest of the divided one
      1,
      7,
      10,
      100000000000000,
      562949953421311,  // 2^49 - 1
      562949953421312,  // 2^49
      999999999999999,
      0.1 + 0.2,
      3 * 1.37 + 0.1 / 3,
      2.0 / 3,
      1.0 / 7 * 7,
      4.35 * 100,
      1.005 * 1000,
  };
  for (double h : hard) {
    for (double v : {h, std::nextafter(h, 0.0), std::nextafter(h, 1e300)}) {
      EXPECT_TRUE(Agrees(v)) << v;
      EXPECT_TRUE(Agrees(-v)) << -v;
    }
  }
}

// What the evaluator rounds most: sums, differences, products and
// quotients of values that already have 15-digit texts, and values a few
// steps of a double away from such a text.
TEST(TextValueTest, AgreesOnResultsOfOperations) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int64_t> digits(1, 999999999999999);
  auto fifteen = [&] {
    return TextValueByText(static_cast<double>(digits(random)) /
                           std::pow(10.0, static_cast<int>(random() % 24)));
  };
  for (int i = 0; i < 200000; ++i) {
    const double a = fifteen();
    const double b = fifteen();
    for (double v : {a + b, a - b, a * b, a / b, b / 3, a * 2.5, -a / 2,
                     std::nextafter(a, 0.0), std::nextafter(a, 1e300)}) {
      const double text = TextValueByText(v);
      ASSERT_EQ(Bits(TextValue(v)), Bits(text))
          << v << " from " << a << " and " << b;
      if (HasFusedMultiplyAdd()) {
        ASSERT_EQ(Bits(Fused(v)), Bits(text))
            << v << " from " << a << " and " << b;
      }
    }
  }
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

// The short path of operand reading agrees with the general number reader
// on random operand texts.
TEST(OperandValueTest, AgreesWithTheNumberReader) {
  const char* const named[] = {"",
                               "-",
                               ".",
                               "-.",
                               "5.",
                               ".5",
                               "-0",
                               "-0.0",
                               "0",
                               "12abc",
                               "1.2.3",
                               "1e5",
                               "1.e5",
                               "-1E-05",
                               "abc",
                               "#",
                               " 5",
                               "- 5",
                               "+5",
                               "1e999",
                               "1e",
                               "9007199254740993",
                               "9007199254740992",
                               "123456789012345678",
                               "1234567890123456789",
                               "0.0000000000000000000001",
                               "0.00000000000000000000001",
                               "99999999999999999999999",
                               "3\t"};
  for (const char* text : named) {
    EXPECT_EQ(Bits(OperandValue(text)), Bits(NumberValue(text))) << text;
  }
  std::mt19937_64 random(99);
  const char alphabet[] = "0123456789012345678901234567890123456789.-+eEx ";
  for (int i = 0; i < 300000; ++i) {
    std::string text;
    int n = 1 + static_cast<int>(random() % 24);
    for (int j = 0; j < n; ++j)
      text.push_back(alphabet[random() % (sizeof alphabet - 1)]);
    ASSERT_EQ(Bits(OperandValue(text)), Bits(NumberValue(text))) << text;
  }
}

}  // namespace
}  // namespace korvane
