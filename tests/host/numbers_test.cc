// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korvane {
namespace {

TEST(NumbersTest, RoundingHalvesGoToEven) {
  struct Case {
    double in;
    double out;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0},
               {1.5, 2}, {2.4999, 2}, {7.5, 8}, {6.5, 6}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
  EXPECT_EQ(WholePart(7.9), 7);
  EXPECT_EQ(WholePart(-0.5), -1);
}

// ToInt16 and ToInt32 give an empty result for NaN or when the rounded value leaves the range.
// -32768.5 rounds to the even -32768 and fits, while 32767.5 rounds to 32768 and does not. The
// Saturate forms clamp to the nearer end and give 0 for NaN.
TEST(NumbersTest, IntegerConversionsReportOverflowAndSaturate) {
  EXPECT_EQ(ToInt16(32767.4), 32767);
  EXPECT_EQ(ToInt16(-32768.5), -32768);  // half to even stays in range
  EXPECT_FALSE(ToInt16(32767.5));        // rounds to 32768
  EXPECT_FALSE(ToInt16(std::nan("")));
  EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
  EXPECT_FALSE(ToInt32(2147483648.0));
  EXPECT_EQ(SaturateInt16(1e9), 32767);
  EXPECT_EQ(SaturateInt16(-1e9), -32768);
  EXPECT_EQ(SaturateInt32(1e300), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(SaturateInt32(std::nan("")), 0);
}

// ReadNumberPrefix gives the value of the number at the start of the text and how many characters
// it took, leading spaces counted, so "  7" takes 3. An exponent without digits is not taken: "1e"
// and "1e+" stop after the 1. A lone sign or "#" takes nothing.
TEST(NumbersTest, NumberPrefixReadsLikeTheFormulaEngine) {
  struct Case {
    const char* text;
    double value;
    std::size_t length;
  } cases[] = {
      {"12abc", 12, 2}, {"abc", 0, 0},     {"#", 0, 0},     {".5", 0.5, 2},
      {"-3", -3, 2},    {"  7", 7, 3},     {"1e3x", 1000, 3}, {"1e", 1, 1},
      {"1E-05", 1e-05, 5}, {"2E+3", 2000, 4}, {"5.", 5, 2}, {"-", 0, 0},
      {"+5", 5, 2},     {"1e+", 1, 1},
  };
  for (const Case& c : cases) {
    NumberPrefix p = ReadNumberPrefix(c.text);
    EXPECT_EQ(p.value, c.value) << c.text;
    EXPECT_EQ(p.length, c.length) << c.text;
  }
  // An exponent past the range of a double sets overflow with an infinite value; one that
  // underflows reads as 0 with no flag.
  NumberPrefix huge = ReadNumberPrefix("1e400");
  EXPECT_TRUE(huge.overflow);
  EXPECT_TRUE(std::isinf(huge.value));
  EXPECT_FALSE(ReadNumberPrefix("1e-400").overflow);
  EXPECT_EQ(ReadNumberPrefix("1e-400").value, 0);
}

// LenientNumber drops the spaces and tabs between characters and reads the number at the start of
// what is left, 0 when there is none: "\t-4\t2" gives -42. StrictNumber needs the whole trimmed
// text to be one number, so a comma, trailing letters, an empty text or an overflowing exponent
// give nothing.
TEST(NumbersTest, LenientAndStrictConversions) {
  EXPECT_EQ(LenientNumber("1 2 3"), 123);
  EXPECT_EQ(LenientNumber("7 apples"), 7);
  EXPECT_EQ(LenientNumber(""), 0);
  EXPECT_EQ(LenientNumber("\t-4\t2"), -42);
  EXPECT_EQ(LenientNumber(" 1 2.5"), 12.5);
  EXPECT_EQ(StrictNumber(" 250 "), 250);
  EXPECT_EQ(StrictNumber("-1.5e2"), -150);
  EXPECT_FALSE(StrictNumber("ten"));
  EXPECT_FALSE(StrictNumber("12abc"));
  EXPECT_FALSE(StrictNumber(""));
  EXPECT_FALSE(StrictNumber("1,5"));
  EXPECT_FALSE(StrictNumber("1e999"));
}

// At most 15 significant digits are kept and trailing zeros are dropped. 999999999999999 stays
// plain, but 1e15 needs a sixteenth digit and switches to exponent form; 0.0001 stays plain while
// 0.00001 switches. The exponent has a sign and at least two digits, and minus zero prints as "0".
TEST(NumbersTest, DecimalTextHasFifteenSignificantDigits) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {150, "150"},
      {0.5, "0.5"},
      {1.0 / 3, "0.333333333333333"},
      {0.00001, "1E-05"},
      {1e15, "1E+15"},
      {999999999999999, "999999999999999"},
      {-3, "-3"},
      {-0.0, "0"},
      {0.0001, "0.0001"},
      {123456.789, "123456.789"},
      {-2.5e-7, "-2.5E-07"},
      {1e300, "1E+300"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecimalText(c.value), c.text);
}

// RoundTo15 gives a value that prints as the original does, that a second pass leaves unchanged,
// and that reading its text back returns exactly, whenever it is finite.
TEST(NumbersTest, RoundTo15MatchesTheDecimalText) {
  for (double v : {1.0 / 3, 0.1 + 0.2, 2.0 / 3 * 1e20, -7e-9 / 3, 12345.0,
                   1e15 + 1, 1.5e308}) {
    double rounded = RoundTo15(v);
    EXPECT_EQ(DecimalText(rounded), DecimalText(v));
    EXPECT_EQ(RoundTo15(rounded), rounded);
    if (std::isfinite(rounded)) {
      EXPECT_EQ(NumberValue(DecimalText(v)), rounded) << DecimalText(v);
    }
  }
  // 0.1 + 0.2 prints as "0.3", so it rounds to exactly 0.3.
  EXPECT_EQ(RoundTo15(0.1 + 0.2), 0.3);
  // The largest double rounds up past itself: its text reads back infinite.
  EXPECT_TRUE(std::isinf(RoundTo15(1.7976931348623157e308)));
  // One third times three prints as "1" and becomes exactly 1.
  EXPECT_EQ(RoundTo15(1.0 / 3 * 3), 1.0);
}

// SignedText puts a space where a minus would stand, for zero and for positive values; PlainText
// has no leading space.
TEST(NumbersTest, SignedAndPlainText) {
  EXPECT_EQ(SignedText(5000), " 5000");
  EXPECT_EQ(SignedText(0), " 0");
  EXPECT_EQ(SignedText(-3), "-3");
  EXPECT_EQ(PlainText(12), "12");
  EXPECT_EQ(PlainText(-12), "-12");
}

}  // namespace
}  // namespace korvane
