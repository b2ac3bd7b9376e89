// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's decisions the level controller asks for while it runs the
// flow of a game. The game's window answers with its dialogs; a scripted
// driver answers from its script; a driver without a player sets none.
#ifndef KORVANE_GAME_LEVEL_DECISIONS_H_
#define KORVANE_GAME_LEVEL_DECISIONS_H_

#include <cstdint>

#include "game/level_observer.h"

namespace korvane {

// The player's decisions the flow asks for.
class LevelDecisions {
 public:
  virtual ~LevelDecisions() = default;
  // After a level's end: true to go on (the next level after a win, the
  // same one after a loss), false to quit.
  virtual bool GoOn(const LevelEnd& end) = 0;
  // Past the last level: true to start over at level 1, false to quit.
  virtual bool StartOver() = 0;
  // A level read from its beginning is about to run: the player reads its
  // briefing. A level restored from a save is not briefed again.
  virtual void Brief(int16_t /*level*/) {}
};

}  // namespace korvane

#endif  // KORVANE_GAME_LEVEL_DECISIONS_H_
