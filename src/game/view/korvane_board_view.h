// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Korvane::BoardView: the board side of the main control. It moves the
// highlight (SLight) with the mouse over the board, turns clicks on the
// highlight, the buildings and the Destroy and Info tools into the level
// controller's actions, and mirrors what the controller tells of each
// action, whoever made it: a building's picture (Block), the budget, the
// tools' borders and the toolbox's frame, the Info dialog, and, with the
// aid, a refused build. The board's keys act through it too: the arrows
// move a square cursor (BoardCursor) that the highlight follows, Return,
// Delete and I build, destroy and inspect on the cursor's square, and the
// pointer moving over the board carries the cursor with it. It owns nothing
// of the game: it holds the control, whose elements it fills, and the
// places of the highlight and the cursor.
#ifndef KORVANE_GAME_VIEW_KORVANE_BOARD_VIEW_H_
#define KORVANE_GAME_VIEW_KORVANE_BOARD_VIEW_H_

#include <QPixmap>
#include <Qt>
#include <cstdint>
#include <string>

#include "game/action_result.h"
#include "game/level_controller.h"
#include "game/view/korvane.h"

namespace korvane {

class Korvane::BoardView {
 public:
  explicit BoardView(Korvane& game) : game_(game) {}
  BoardView(const BoardView&) = delete;
  BoardView& operator=(const BoardView&) = delete;

  // Connects the board's, the highlight's and the tools' events.
  void Connect();
  // Mirrors a player's action that the controller tells of.
  void ShowAction(const PlayerAction& action, ActionResult result);
  // The pictures of the buildings of a restored building table.
  void ShowBuildings();
  // Puts the toolbox's choice and the tools down (Escape).
  void PutDown();
  // Shows the highlight again in the look the aids give it.
  void RefreshHighlight();
  // A key of the board (the arrows, Return, Enter, Delete, I) or of the
  // toolbox (the digits, Tab and Shift+Tab); false for any other key.
  bool Key(int key, Qt::KeyboardModifiers modifiers);
  // A new board: the cursor's frame waits for the next key.
  void HideCursor();

  ActionResult last_build() const { return last_build_; }
  bool HighlightSet() const { return light_set_ == 1; }

 private:
  void MoveHighlight(int SquareX, int SquareY);
  void ClickHighlight();
  // Makes the picture of building n at (row, column) and its events.
  void MakeBlock(int n, int row, int column, const std::string& picture);
  void ClickBlock(int n);
  void ClickErase();
  void ClickInfo();
  // The tools' borders and the toolbox's frame, as the modes and the choice
  // are.
  void ShowTools();
  // The highlight's picture over (row, column): crossed where the ground
  // refuses the chosen component.
  void ShowHighlightPicture(int row, int column);
  // Picks component `index` as a click in the toolbox does.
  void PickByKey(int index);
  // A key of the board, acting on the cursor's square.
  void BoardKey(int key);
  // Moves the cursor by (rows, columns), stopping at the board's edge.
  void MoveCursor(int rows, int columns);
  // Puts the cursor's frame on its square, above the buildings.
  void ShowCursor();
  // The pointer over square (row, column) carries the cursor there, its
  // frame hidden.
  void FollowPointer(int row, int column);

  Korvane& game_;
  int16_t light_x_ = 0;
  int16_t light_y_ = 0;
  int16_t light_set_ = 0;
  ActionResult last_build_ = ActionResult::kDone;
  QPixmap refused_light_;
  qint64 refused_from_ = 0;
  // The square the board's keys act on (0 until a key or the pointer has
  // placed it), and its frame, shown while the keys are in use.
  int16_t cursor_row_ = 0;
  int16_t cursor_column_ = 0;
  QWidget* cursor_ = nullptr;
};

}  // namespace korvane

#endif  // KORVANE_GAME_VIEW_KORVANE_BOARD_VIEW_H_
