#include "expr/text_value.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <random>

#include "host/numbers.h"

namespace korvane {
namespace {

uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v); }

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
    ASSERT_EQ(Bits(TextValue(v)), Bits(TextValueByText(v))) << v;
  }
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int i = 0; i < 200000; ++i) {
    double v = unit(random) * std::pow(10.0, static_cast<int>(random() % 40) - 20);
    ASSERT_EQ(Bits(TextValue(v)), Bits(TextValueByText(v))) << v;
    double w = std::trunc(v * 1e6);
    ASSERT_EQ(Bits(TextValue(w)), Bits(TextValueByText(w))) << w;
  }
  for (double v : {1e15 - 1, 1e15, 1e15 + 1, -1e15, 4503599627370496.0,
                   9007199254740993.0, DBL_TRUE_MIN, -DBL_TRUE_MIN, DBL_MIN}) {
    EXPECT_EQ(Bits(TextValue(v)), Bits(TextValueByText(v))) << v;
  }
}

}  // namespace
}  // namespace korvane
