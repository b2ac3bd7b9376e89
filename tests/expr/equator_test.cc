// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "expr/equator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "host/control_error.h"
#include "host/property_bag.h"

namespace korvane {
namespace {

// Pairs SolveError with Result after a single Calculate.
struct Calc {
  int16_t code;
  double result;
};

// Uses a fresh Equator for each equation so that no earlier success shows through Result.
// Calculate itself returns 0 even on failure; the failure code appears only in SolveError.
Calc Solve(const std::string& equation) {
  Equator e;
  e.SetEquation(equation);
  EXPECT_EQ(e.Calculate(), 0);
  return {e.SolveError(), e.Result()};
}

// Sum(3) is "1+1+1". n terms make 2n − 1 postfix entries: 25 terms give 49, which fits, and 26
// give 51, which fails.
std::string Sum(int terms) {
  std::string s = "1";
  for (int i = 1; i < terms; ++i) s += "+1";
  return s;
}

struct Case {
  std::string equation;
  double expected;
};

TEST(EquatorTest, ExpressionsGiveTheirValues) {
  // These cases fix the parser's rules. For example, "2^3^2" is (2^3)^2 = 64, so "^" associates to
  // the left, and "-2^2" is 4, so the sign binds to the operand.
  const Case cases[] = {
      // Precedence, associativity and signs.
      {"2^3^2", 64},
      {"8-3-2", 3},
      {"2*3^2", 18},
      {"2+3*4", 14},
      {"-2^2", 4},
      {"2^-1", 0.5},
      {"2*-3", -6},
      {"5--3", 8},
      {"(-3)*2", -6},
      {"2* -3", -6},
      {"(-2)^3", -8},
      {"2*(3+4)", 14},
      {"((2))", 2},
      {"10/4", 2.5},
      // A "-" after a number subtracts, blanks or not.
      {"5 -3", 2},
      {"5 - 3", 2},
      // Leftover operands: the last one pushed.
      {"5 3", 3},
      {"2(3)", 3},
      // Missing operands count as 0.
      {"+5", 5},
      {"*5", 0},
      {"5+", 5},
      // A lone sign is an operand that subtracts when evaluated.
      {"- 3", 3},
      {"--3", -3},
      // Empty and blank equations.
      {"", 0},
      {"   ", 0},
      // Remainders: operands rounded half to even, sign of the left one.
      {"7%3", 1},
      {"-7%3", -1},
      {"7.5%2", 0},
      {"6.5%4", 2},
      {"7%-3", 1},
      {"2147483647%2", 1},
      {"-2147483648%-1", 0},
      {"-4%2", 0},
      // Operand texts.
      {"abc+1", 1},
      {"12abc", 12},
      {".5*2", 1},
      {"#", 0},
      {"#+2", 2},
      {"3\t+1", 4},  // a tab belongs to the operand "3\t"
      // Fifteen significant digits.
      {"1/3*3", 0.999999999999999},
      {"1/3", 0.333333333333333},
      {"2/3", 0.666666666666667},
      {"0.1+0.2", 0.3},
      // Exponent forms keep their sign.
      {"1E-05", 1e-05},
      {"1E+15", 1e15},
      {"2E+3", 2000},
      {"2e-3", 0.002},
      {"-2.5E-07", -2.5e-07},
      {"2*-1E-2", -0.02},
      {"1.E-5", 1e-05},
      {".5E+1", 5},
      {"1E-05*100000", 1},
      {"1E5-1", 99999},
      {"1E-", -1},
      {"1E-x", 1},
      {"1E- 5", -4},
      {"1E+2E+1", 101},
      // A "-" after ")" subtracts.
      {"(1+2)-3", 0},
      {"(1+2)-(3*2)", -3},
      {"(4)--1", 5},
      // Limits.
      {Sum(25), 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equation);
    Calc r = Solve(c.equation);
    EXPECT_EQ(r.code, 0);
    // Bits are compared, not values, so every result must match exactly after rounding to 15
    // significant digits. This is why 1/3*3 is expected to give 0.999999999999999.
    EXPECT_EQ(std::bit_cast<uint64_t>(r.result),
              std::bit_cast<uint64_t>(c.expected))
        << r.result;
  }
}

TEST(EquatorTest, FailuresGiveTheirCodes) {
  std::string deep_open(50, '(');
  std::string deep_close(50, ')');
  // As the cases show, 2 is division by zero, 3 is a fractional power of a negative base, and 1
  // covers brackets, sizes, remainders and overflow.
  const std::pair<std::string, int16_t> cases[] = {
      {"1/0", 2},
      {"1/(2-2)", 2},
      {"1/0.0", 2},
      {"1/-0", 2},
      {"1%0", 1},
      {"1%0.4", 1},
      {"5%2147483648", 1},
      {"2147483647.5%2", 1},
      {"(-8)^0.5", 3},
      {"-8^0.5", 3},
      {"1+2)", 1},
      {")", 1},
      {"(5", 1},
      {"(1+2", 1},
      {"((1)", 1},                               // never closed
      {Sum(26), 1},                              // 51 postfix entries
      {deep_open + "(1" + deep_close + ")", 1},  // 51 on the stack
      {"0^-1", 1},
      {"1e308*10", 1},
      {"1e999", 1},
      {"1e999+1", 1},
      {"1.7976931348623157e308*1", 1},  // its 15-digit text overflows
  };
  for (const auto& [equation, code] : cases) {
    SCOPED_TRACE(equation);
    EXPECT_EQ(Solve(equation).code, code);
  }
  // Fifty brackets deep still fits.
  EXPECT_EQ(Solve(deep_open + "1" + deep_close).code, 0);
  // A text too large for a double fails only when it is read.
  Calc unread = Solve("1.7976931348623157e308*1 5");
  EXPECT_EQ(unread.code, 0);
  EXPECT_EQ(unread.result, 5);
}

TEST(EquatorTest, LongEquationsFail) {
  // 32766 characters solve. One more blank fails with code 1.
  std::string longest = "1" + std::string(32765, ' ');
  ASSERT_EQ(longest.size(), 32766u);
  EXPECT_EQ(Solve(longest).code, 0);
  EXPECT_EQ(Solve(longest + " ").code, 1);
}

// A failure sets Solving to true and keeps Result and LastSolved from the last success. A blank
// equation counts as a success with the value 0 and clears Solving.
TEST(EquatorTest, AFailureKeepsTheLastSuccess) {
  Equator e;
  e.SetEquation("6*7");
  e.Calculate();
  EXPECT_FALSE(e.Solving());
  e.SetEquation("1/0");
  EXPECT_EQ(e.Calculate(), 0);
  EXPECT_EQ(e.SolveError(), 2);
  EXPECT_EQ(e.Result(), 42);
  EXPECT_EQ(e.LastSolved(), "6*7");
  EXPECT_TRUE(e.Solving());
  e.SetEquation("(-8)^0.5");
  e.Calculate();
  EXPECT_EQ(e.SolveError(), 3);
  EXPECT_EQ(e.Result(), 42);
  e.SetEquation("   ");
  e.Calculate();
  EXPECT_EQ(e.SolveError(), 0);
  EXPECT_FALSE(e.Solving());
  EXPECT_EQ(e.Result(), 0);
  EXPECT_EQ(e.LastSolved(), "   ");
}

// SetEquation alone neither recalculates nor resets the error, Solving or LastSolved.
TEST(EquatorTest, SettingEquationChangesNothingElse) {
  Equator e;
  e.SetEquation("1/0");
  e.Calculate();
  e.SetEquation("2+2");
  EXPECT_EQ(e.SolveError(), 2);
  EXPECT_TRUE(e.Solving());
  EXPECT_EQ(e.LastSolved(), "");
  EXPECT_EQ(e.Result(), 0);
}

TEST(EquatorTest, ReadOnlyPropertiesRefuseTheHost) {
  for (HostMode mode : {HostMode::kUser, HostMode::kDesign}) {
    PropertySite site;
    site.set_mode(mode);
    Equator e;
    e.set_site(&site);
    e.SetEquation("1/0");
    e.Calculate();
    // The expected error number is 394 in design mode and 393 in user mode. The refused sets leave
    // every value as it was.
    int expected = mode == HostMode::kDesign ? 394 : 393;
    // Returns the ControlError number, or 0 when the set does not throw.
    auto number = [](auto&& set) {
      try {
        set();
      } catch (const ControlError& error) {
        return error.number();
      }
      return 0;
    };
    EXPECT_EQ(number([&] { e.SetSolveError(0); }), expected);
    EXPECT_EQ(number([&] { e.SetSolving(false); }), expected);
    EXPECT_EQ(number([&] { e.SetLastSolved("x"); }), expected);
    EXPECT_EQ(e.SolveError(), 2);
    EXPECT_TRUE(e.Solving());
    EXPECT_EQ(e.LastSolved(), "");
  }
  Equator no_site;
  // Without a site, setting a read-only property still throws.
  EXPECT_THROW(no_site.SetSolving(true), ControlError);
}

TEST(EquatorTest, HostSetsAreNotified) {
  PropertySite site;
  std::vector<std::string> changed;
  site.set_on_changed([&](const std::string& key) { changed.push_back(key); });
  Equator e;
  e.set_site(&site);
  e.SetEquation("1+1");
  e.SetResult(5);
  e.Calculate();
  // Only SetEquation and SetResult notify the site. Calculate changes Result to 2 without a
  // notification.
  EXPECT_EQ(changed, (std::vector<std::string>{"Equation", "Result"}));
  EXPECT_EQ(e.Result(), 2);
}

TEST(EquatorTest, StoredPropertiesInOrderWithDefaults) {
  Equator e;
  const PropertyList& list = e.properties();
  std::vector<std::string> keys;
  for (const auto& entry : list.entries()) keys.push_back(entry.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"Equation", "LastSolved", "Solving",
                                            "Result", "SolveError"}));
  // Entries 2, 3 and 4 are Solving, Result and SolveError, in the key order checked above.
  EXPECT_EQ(list.entries()[2].default_value, PropertyValue(false));
  EXPECT_EQ(list.entries()[3].default_value, PropertyValue(0.0));
  EXPECT_EQ(list.entries()[4].default_value, PropertyValue(int16_t{0}));

  e.SetEquation("6*7");
  e.Calculate();
  e.SetEquation("1/0");
  e.Calculate();  // Solving stays true and is stored so
  PropertyBag bag;
  e.properties().WriteTo(bag);
  Equator back;
  back.properties().ReadFrom(bag);
  EXPECT_EQ(back.Equation(), "1/0");
  EXPECT_EQ(back.LastSolved(), "6*7");
  EXPECT_TRUE(back.Solving());
  EXPECT_EQ(back.Result(), 42);
  EXPECT_EQ(back.SolveError(), 2);

  // InitDefaults resets all five stored properties.
  back.properties().InitDefaults();
  EXPECT_EQ(back.Equation(), "");
  EXPECT_EQ(back.LastSolved(), "");
  EXPECT_FALSE(back.Solving());
  EXPECT_EQ(back.Result(), 0);
  EXPECT_EQ(back.SolveError(), 0);
}

}  // namespace
}  // namespace korvane
