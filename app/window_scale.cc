// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_scale.h"

#include <cstdlib>

#include "host/numbers.h"

namespace korvane {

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

void ApplyScale(int percent) {
  if (percent <= 0) return;
  const char* set = std::getenv("QT_SCALE_FACTOR");
  if (set != nullptr && *set != '\0') return;
  const std::string factor = DecimalText(percent / 100.0);
  setenv("QT_SCALE_FACTOR", factor.c_str(), 1);
}

}  // namespace korvane
