// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/player_actions.h"

#include "board/board_side.h"
#include "board/game_grid.h"
#include "components/comp_bar.h"
#include "components/comp_record.h"
#include "game/korvane.h"
#include "game/level_controller.h"
#include "host/image_element.h"

namespace korvane {

namespace {

// Clicks the building on (row, column) with the tool `tool` on.
std::string ClickBuilding(Korvane& game, ImageElement* tool, int row,
                          int column) {
  if (!OnBoard(row, column)) {
    return ActionResultText(ActionResult::kNoSuchSquare);
  }
  // The block map gives the table entry of the building on the square, 0 where none stands.
  int n = game.PlacedBlocks().BlockMap(row, column);
  if (n == 0) return ActionResultText(ActionResult::kNoBuilding);
  // The tool is clicked first, so that it is on when the building's own click comes.
  emit tool->Click();
  emit game.Block(n)->Click();
  return "";
}

}  // namespace

std::string PlayerBuild(Korvane& game, const std::string& name, int row,
                        int column) {
  CompBar& comps = *game.CompBar1();
  int16_t index = 0;
  // Every component is compared, with no early stop: where two share the name, the last one wins.
  for (int c = 1; c <= comps.comp_count(); ++c) {
    if (comps.record(c)->Name == name) index = static_cast<int16_t>(c);
  }
  // Component indices run from 1, so 0 here means no component has that name.
  if (index == 0) return ActionResultText(ActionResult::kNoSuchComponent);
  if (!OnBoard(row, column)) {
    return ActionResultText(ActionResult::kNoSuchSquare);
  }
  // The component is chosen as the player would choose it, by pressing its toolbox entry.
  comps.Component_MouseDown(index, 1, 0, 0, 0);
  // The mouse over a building reaches the building, not the square: the
  // highlight cannot come to rest there.
  const BuildingTable& placed = game.PlacedBlocks();
  if (placed.BlockMap(row, column) != 0) {
    return BuildResultText(BuildResult::kSquareTaken);
  }
  // Only a grown placed count shows that a building went up.
  const int before = placed.PlacedCount();
  // Cells are numbered row by row from 0: row 1, column 1 is cell 0, and row 2, column 1 is cell
  // kBoardSide.
  emit game.GameGrid1()
      ->Cell((row - 1) * kBoardSide + (column - 1))
      ->MouseMove(0, 0, 0, 0);
  emit game.SLight()->Click();
  if (placed.PlacedCount() != before) return "";
  if (!game.HighlightSet()) return "no square under the highlight";
  // The count stayed the same with the highlight set, so last_build tells why the build was
  // refused.
  return BuildResultText(game.last_build());
}

std::string PlayerDestroy(Korvane& game, int row, int column) {
  return ClickBuilding(game, game.Erase1(), row, column);
}

std::string PlayerInfo(Korvane& game, int row, int column) {
  return ClickBuilding(game, game.Info1(), row, column);
}

}  // namespace korvane
