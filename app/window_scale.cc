// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_scale.h"

#include <cmath>
#include <cstdlib>

#include "host/numbers.h"

namespace korvane {

namespace {

constexpr char kFactorVariable[] = "QT_SCALE_FACTOR";

}  // namespace

// A trailing % is dropped, so "150%" and "150" give the same answer; fractions such as 150.5 and
// values outside 50 to 400 give nothing.
std::optional<int> ParseScalePercent(const std::string& text) {
  std::string number = text;
  if (!number.empty() && number.back() == '%') number.pop_back();
  const std::optional<double> value = StrictNumber(number);
  if (!value || *value != static_cast<int>(*value) || *value < 50 ||
      *value > 400) {
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

// The first call fixes the answer, so it must come before ApplyScale's first setenv, or the game's
// own value would count as the user's.
bool ScaleSetByEnvironment() {
  // Read once, before the game sets the variable itself.
  static const bool set = [] {
    const char* value = std::getenv(kFactorVariable);
    return value != nullptr && *value != '\0';
  }();
  return set;
}

void ApplyScale(int percent) {
  if (ScaleSetByEnvironment()) return;
  // Removing the variable puts the screen's density in charge again.
  if (percent < 50) {
    unsetenv(kFactorVariable);
    return;
  }
  const std::string factor = DecimalText(percent / 100.0);
  setenv(kFactorVariable, factor.c_str(), 1);
}

int ScaleInUse() {
  const char* value = std::getenv(kFactorVariable);
  if (value == nullptr) return 100;
  const std::optional<double> factor = StrictNumber(value);
  // A missing, unreadable, zero or negative factor counts as 100; 1.25 gives 125.
  if (!factor || !(*factor > 0)) return 100;
  return static_cast<int>(std::lround(*factor * 100));
}

// Each step is tried and the last one that fits wins. For 800 × 600 in a 1700 × 1300 room, 200
// fits (160000 ≤ 170000) but 250 does not (200000 > 170000). The long long products keep large
// sizes from overflowing int.
int FitScale(int width, int height, int room_width, int room_height) {
  int best = kFitSmallest;
  for (int percent = kFitSmallest; percent <= kFitLargest;
       percent += kFitStep) {
    // Whole pixels: a fraction left over does not make a scale fit.
    if (static_cast<long long>(width) * percent <=
            static_cast<long long>(room_width) * 100 &&
        static_cast<long long>(height) * percent <=
            static_cast<long long>(room_height) * 100) {
      best = percent;
    }
  }
  return best;
}

}  // namespace korvane
