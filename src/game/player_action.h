// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A player's action as the level controller tells it (LevelObserver::Acted)
// and queues it: what it acts on, and the driver's own number for it.
#ifndef KORVANE_GAME_PLAYER_ACTION_H_
#define KORVANE_GAME_PLAYER_ACTION_H_

#include <cstdint>

namespace korvane {

// What the player did, and on what.
struct PlayerAction {
  // kDestroyTool and kInfoTool take up a tool without acting on a square
  // yet (a click on the tool's picture); kDestroy and kInspect take it up
  // and use it.
  enum class Kind {
    kBuild,
    kDestroy,
    kInspect,
    kChoose,
    kPause,
    kResume,
    kDestroyTool,
    kInfoTool,
    kSoundOn,
    kSoundOff,
  };
  Kind kind = Kind::kBuild;
  int row = 0;
  int column = 0;
  int component = 0;  // for kBuild and kChoose; 0 chooses nothing
  // The building's entry in the building table, once told: the one built,
  // destroyed or inspected (0 for an action on no building or refused).
  int entry = 0;
  // The driver's own number for the action (a plan's line), handed back
  // with its outcome.
  int tag = 0;
  // When it was taken: the run's yield count then (a replay's "at").
  uint64_t at = 0;
};

}  // namespace korvane

#endif  // KORVANE_GAME_PLAYER_ACTION_H_
