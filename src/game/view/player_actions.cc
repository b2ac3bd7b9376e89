// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/view/player_actions.h"

#include "board/board_side.h"
#include "components/comp_record.h"
#include "components/component_engine.h"
#include "game/level_controller.h"
#include "game/view/korvane.h"

namespace korvane {

std::string PlayerBuild(Korvane& game, const std::string& name, int row,
                        int column) {
  LevelController& controller = game.controller();
  const ComponentEngine& engine = controller.engine();
  // The records are numbered from 1. Index 0 stays the "not found" mark, and when names repeat the
  // last match wins.
  int index = 0;
  for (int c = 1; c <= engine.comp_count(); ++c) {
    if (engine.record(c)->Name == name) index = c;
  }
  // The component is checked before the square. A bad name on a bad square reports the name.
  if (index == 0) return ActionResultText(ActionResult::kNoSuchComponent);
  if (!OnBoard(row, column)) {
    return ActionResultText(ActionResult::kNoSuchSquare);
  }
  // Picked in the toolbox first, as a player does.
  controller.Choose(index);
  // The controller's result code comes back as text: empty on success, as with every action here.
  return ActionResultText(controller.Build(row, column, index));
}

std::string PlayerDestroy(Korvane& game, int row, int column) {
  // Destroy and Info are passed straight through, with no component lookup or square check here.
  return ActionResultText(game.controller().Destroy(row, column));
}

std::string PlayerInfo(Korvane& game, int row, int column) {
  return ActionResultText(game.controller().Inspect(row, column));
}

}  // namespace korvane
