// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A clock of the host's that ticks by itself (the game's timer): the level
// controller starts it when a level's run loop begins and stops it when the
// level ends. Without one the controller's clock is virtual.
#ifndef KORVANE_GAME_LEVEL_CLOCK_H_
#define KORVANE_GAME_LEVEL_CLOCK_H_

namespace korvane {

// A clock that ticks by itself and calls LevelController::Tick.
class LevelClock {
 public:
  virtual ~LevelClock() = default;
  virtual void Start(int milliseconds) = 0;
  virtual void Stop() = 0;
};

}  // namespace korvane

#endif  // KORVANE_GAME_LEVEL_CLOCK_H_
