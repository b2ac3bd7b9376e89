// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A saved level read and checked into a game of its own, beside the level
// in play: its component engine, square catalogue and session, and the
// save's random generator, which the host takes only when the opened level
// takes the place of the one in play (OpenSavedLevel, then
// LevelController::Adopt).
// A save is thus read from the data folder and checked once, and a save
// that does not fit leaves the level in play as it was.
#ifndef KORVANE_GAME_OPENED_LEVEL_H_
#define KORVANE_GAME_OPENED_LEVEL_H_

#include <memory>

#include "board/square_catalogue.h"
#include "components/component_engine.h"
#include "game/level_session.h"
#include "host/random_source.h"

namespace korvane {

struct OpenedLevel {
  std::unique_ptr<ComponentEngine> engine;
  std::unique_ptr<SquareCatalogue> squares;
  // Over `engine` and `squares`.
  std::unique_ptr<LevelSession> session;
  RandomSource random;
};

}  // namespace korvane

#endif  // KORVANE_GAME_OPENED_LEVEL_H_
