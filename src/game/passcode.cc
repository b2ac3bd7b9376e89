// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/passcode.h"

#include <cmath>

namespace korvane {

int32_t LevelCode(int16_t n) {
  // The sum is taken term by term, as the codes players have written down
  // were made, rather than by the closed formula.
  double sum = 0;
  const int32_t terms = 8 * static_cast<int32_t>(n);
  for (int32_t j = 1; j <= terms; ++j) sum += j * kPasscodeMultiplier;
  while (sum > 1000000) sum /= 10;
  return static_cast<int32_t>(std::floor(sum));
}

int16_t FindLevelForCode(int32_t code, int16_t bound) {
  for (int32_t level = 2; level <= bound; ++level) {
    if (LevelCode(static_cast<int16_t>(level)) == code) {
      return static_cast<int16_t>(level);
    }
  }
  return -1;
}

}  // namespace korvane
