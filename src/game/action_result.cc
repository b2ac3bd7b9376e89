// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/action_result.h"

namespace korvane {

// Gives the few words a player is shown for each ActionResult; kDone gives the empty string, as
// BuildTools leaves in last_refusal after a build, and the build refusals use the same words
// BuildTools::ClickHighlight sets.
const char* ActionResultText(ActionResult result) {
  switch (result) {
    case ActionResult::kDone:
      return "";
    case ActionResult::kNoSuchComponent:
      return "no component of that name";
    case ActionResult::kNoSuchSquare:
      return "no such square";
    case ActionResult::kNoBuilding:
      return "no building there";
    case ActionResult::kNothingChosen:
      return "no component chosen";
    case ActionResult::kNotEnoughMoney:
      return "not enough money";
    case ActionResult::kPaused:
      return "the game is paused";
    case ActionResult::kSquareTaken:
      return "the square is taken";
    case ActionResult::kTableFull:
      return "the level's 500 placements are used";
    case ActionResult::kGroundRefuses:
      return "the ground does not take it";
    case ActionResult::kAlreadyPaused:
      return "already paused";
    case ActionResult::kNotPaused:
      return "not paused";
  }
  // A value outside the listed enumerators, which a cast can produce, falls out of the switch and
  // reads as done.
  return "";
}

}  // namespace korvane
