// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "passcode_list.h"

#include <cstdint>

#include "game/passcode.h"

namespace korvane {

std::string PasscodeListText(int highest) {
  // Zero or a negative count gives this sentence rather than an empty list.
  if (highest < 1) {
    return "No level reached yet. The end of every level shows a passcode; "
           "it is kept here.";
  }
  std::string text = "Level 1: no code needed";
  // Level 1's line is written above, so codes start at 2: `highest` 1 gives one line, and 3 gives
  // three.
  for (int level = 2; level <= highest; ++level) {
    text += "\nLevel " + std::to_string(level) + ": " +
            std::to_string(LevelCode(static_cast<int16_t>(level)));
  }
  return text;
}

}  // namespace korvane
