// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What became of a player's action: done, or why not. A build's refusals
// are the session's (LevelSession::Build); the controller adds those of
// the actions around it (a name or a square that is not there, a pause
// that is already on).
#ifndef KORVANE_GAME_ACTION_RESULT_H_
#define KORVANE_GAME_ACTION_RESULT_H_

namespace korvane {

enum class ActionResult {
  kDone,
  kNoSuchComponent,
  kNoSuchSquare,
  kNoBuilding,
  // Why a click on the highlight built nothing.
  kNothingChosen,
  kNotEnoughMoney,
  kPaused,
  kSquareTaken,
  kTableFull,
  kGroundRefuses,
  kAlreadyPaused,
  kNotPaused,
};

// What a player is told of a refusal, in a few words ("" when done).
const char* ActionResultText(ActionResult result);

}  // namespace korvane

#endif  // KORVANE_GAME_ACTION_RESULT_H_
