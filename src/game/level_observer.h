// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the level controller tells of a game, in enums and plain values:
// levels shown, the run loop's turns and ticks, the weeks' closes, the
// player's actions, the levels' ends and the game's. The game's window,
// the simulator and the plan search listen.
#ifndef KORVANE_GAME_LEVEL_OBSERVER_H_
#define KORVANE_GAME_LEVEL_OBSERVER_H_

#include <cstdint>
#include <string>

#include "game/action_result.h"
#include "game/level_session.h"
#include "game/player_action.h"

namespace korvane {

// What a week's close took, as the status bar and the simulator show it.
struct WeekFigures {
  int32_t week = 0;  // the week that began
  int32_t budget = 0;
  int16_t patrons = 0;
  double income = 0;
  double opcost = 0;
  double suspect = 0;
  int16_t goals_met = 0;
};

// How a level ended.
struct LevelEnd {
  LevelOutcome outcome = LevelOutcome::kNone;
  int16_t level = 0;     // the level played
  int32_t passcode = 0;  // of the next level after a win, else of this one
  // The time ran out in the week the police raided: the level's second
  // ending, told after the raid.
  bool second = false;
};

enum class GameEnd { kQuit, kOver };

class LevelObserver {
 public:
  virtual ~LevelObserver() = default;
  // Level `level` is read (or restored) and about to run.
  virtual void LevelShown(int16_t /*level*/) {}
  // The engine, the squares and the session are new ones: a saved level
  // opened beside the game took the place of the game's own (Adopt), and
  // what showed the old ones shows these from now on.
  virtual void ModelReplaced() {}
  // A level (or a save) could not be read; nothing of it stays playable.
  virtual void LevelFailed(const std::string& /*message*/) {}
  // The buildings of the level that stood, `count` entries of its building
  // table, are gone: another level is about to start.
  virtual void BuildingsRemoved(int /*count*/) {}
  // The level's run loop begins (or goes on, for a level restored from a
  // save) in week `week`.
  virtual void RunBegun(int32_t /*week*/) {}
  // The controller set the run state.
  virtual void RunStateChanged(RunState /*state*/) {}
  // The run loop is between two turns: the level is whole, and a driver
  // may act or save it.
  virtual void BetweenTurns() {}
  virtual void Ticked(int32_t /*tick*/) {}
  // A week closed, or the level ended at a week's close.
  virtual void WeekClosed(const WeekFigures&) {}
  virtual void Acted(const PlayerAction&, ActionResult) {}
  virtual void LevelEnded(const LevelEnd&) {}
  // The flow ended the game: the player quit, or left at its end.
  virtual void GameEnded(GameEnd) {}
};

}  // namespace korvane

#endif  // KORVANE_GAME_LEVEL_OBSERVER_H_
