// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player aids: help the player may turn on, each changing a behaviour
// of the game as it is meant to be played. Every aid is off unless the
// player turns it on; the host keeps the player's choice and hands it to
// the game.
#ifndef KORVANE_GAME_PLAYER_AIDS_H_
#define KORVANE_GAME_PLAYER_AIDS_H_

namespace korvane {

struct PlayerAids {
  // "Hold the Clock While a Window Is Open": the clock stands still while a
  // building's Info, the Restart or Quit question or the code box is open.
  // Without it the clock ticks on behind them.
  bool hold_clock = false;
  // "Explain Refused Builds": a click that builds nothing bleeps, says why
  // beside the pointer, and the highlight is crossed over ground that does
  // not take the chosen facility. Without it a refused build does nothing
  // and says nothing.
  bool explain_refusals = false;
  // "Show the Choice at Once": the status bar's name and price of the
  // chosen facility follow the choice at once, paused or not. Without it
  // they change at the clock's next tick.
  bool show_choice_at_once = false;

  bool operator==(const PlayerAids&) const = default;
};

}  // namespace korvane

#endif  // KORVANE_GAME_PLAYER_AIDS_H_
