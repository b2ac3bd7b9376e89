// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the weeks go by: the clock's interval. The speed never changes
// what happens in a week, only how long the player waits for it.
#ifndef KORVANE_APP_GAME_SPEED_H_
#define KORVANE_APP_GAME_SPEED_H_

namespace korvane {

enum class GameSpeed { kSlow, kNormal, kFast };

constexpr int TickMilliseconds(GameSpeed speed) {
  switch (speed) {
    case GameSpeed::kSlow:
      return 800;
    case GameSpeed::kNormal:
      return 400;
    case GameSpeed::kFast:
      return 100;
  }
  return 400;
}

constexpr const char* SpeedName(GameSpeed speed) {
  switch (speed) {
    case GameSpeed::kSlow:
      return "Slow";
    case GameSpeed::kNormal:
      return "Normal";
    case GameSpeed::kFast:
      return "Fast";
  }
  return "Normal";
}

constexpr GameSpeed Slower(GameSpeed speed) {
  return speed == GameSpeed::kFast ? GameSpeed::kNormal : GameSpeed::kSlow;
}

constexpr GameSpeed Faster(GameSpeed speed) {
  return speed == GameSpeed::kSlow ? GameSpeed::kNormal : GameSpeed::kFast;
}

}  // namespace korvane

#endif  // KORVANE_APP_GAME_SPEED_H_
