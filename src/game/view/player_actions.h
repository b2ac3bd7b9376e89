// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A player's actions on the main control, by the names a player sees: the
// game's controller acts (a pick in the toolbox, then the build; the Destroy
// or Info tool on a building) and the window mirrors it as it mirrors a
// click. The tests and the benchmarks drive the game through them.
#ifndef KORVANE_GAME_VIEW_PLAYER_ACTIONS_H_
#define KORVANE_GAME_VIEW_PLAYER_ACTIONS_H_

#include <string>

namespace korvane {

class Korvane;

// Each returns an empty text when the action took effect, else why not.
std::string PlayerBuild(Korvane& game, const std::string& name, int row,
                        int column);
std::string PlayerDestroy(Korvane& game, int row, int column);
std::string PlayerInfo(Korvane& game, int row, int column);

}  // namespace korvane

#endif  // KORVANE_GAME_VIEW_PLAYER_ACTIONS_H_
