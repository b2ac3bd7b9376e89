// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/view/korvane_board_view.h"

#include <QFrame>
#include <QObject>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "board/board_side.h"
#include "board/view/game_grid.h"
#include "board/view/image_element_set.h"
#include "board/view/square_bar.h"
#include "components/comp_record.h"
#include "components/component_engine.h"
#include "components/view/comp_bar.h"
#include "game/media_names.h"
#include "host/qt/host.h"
#include "host/qt/image_element.h"
#include "host/twips.h"

namespace korvane {

void Korvane::BoardView::Connect() {
  QObject::connect(game_.game_grid_, &GameGrid::SquareMouseMove, &game_,
                   [this](int SquareX, int SquareY, int, int, float, float) {
                     // The grid reports the column (SquareX) before the row, so MoveHighlight gets
                     // them in that order while FollowPointer and BoardHover take the row first.
                     MoveHighlight(SquareX, SquareY);
                     FollowPointer(SquareY, SquareX);
                     emit game_.BoardHover(SquareY, SquareX);
                   });
  QObject::connect(game_.slight_, &ImageElement::MouseMove, &game_,
                   [this](int, int, float, float) {
                     // Moves over the highlight itself repeat the hover for the square
                     // MoveHighlight last put it on, and only once light_set_ says such a square
                     // exists.
                     if (light_set_ == 1)
                       emit game_.BoardHover(light_y_, light_x_);
                   });
  QObject::connect(game_.slight_, &ImageElement::Click, &game_,
                   [this] { ClickHighlight(); });
  QObject::connect(game_.erase1_, &ImageElement::Click, &game_,
                   [this] { ClickErase(); });
  QObject::connect(game_.info1_, &ImageElement::Click, &game_,
                   [this] { ClickInfo(); });
  // The toolbox tells of a pick before it records it: the player chose
  // the component being pressed.
  QObject::connect(game_.comp_bar_, &CompBar::GotClicked, &game_,
                   [this](int, int, float, float) {
                     game_.controller_.Choose(game_.comp_bar_->PressedIndex());
                   });
  QObject::connect(game_.comp_bar_, &CompBar::ChoiceChanged, &game_, [this] {
    if (game_.aids_.show_choice_at_once) game_.ShowChoice();
  });
  // Moving over the square bar hides the highlight, so it does not stay on the board while the
  // pointer is elsewhere.
  QObject::connect(
      game_.square_bar_, &SquareBar::SquareMouseMove, &game_,
      [this](int, int, int, float, float) { game_.slight_->hide(); });
}

void Korvane::BoardView::ShowHighlightPicture(int row, int column) {
  // Without the aid the highlight is LightIcon's picture everywhere.
  const int16_t chosen = game_.comp_bar_->GetCompIndex();
  // A choice counts as refused only with the aid on, a 1-based index within the level's components
  // and ground that does not take it. With 4 components, a choice of 0 or 5 never counts as
  // refused and gets the plain highlight.
  const bool refused =
      game_.aids_.explain_refusals && chosen >= 1 &&
      chosen <= static_cast<int>(game_.session().level().components.size()) &&
      !game_.session().GroundTakes(row, column, chosen);
  if (!refused) {
    // Comparing picture keys skips SetPicture when the plain picture is already shown, which
    // matters since this runs on every mouse move.
    if (game_.slight_->picture_key() != game_.light_icon_->picture_key()) {
      game_.slight_->SetPicture(game_.light_icon_->picture(),
                                game_.light_icon_->picture_file());
    }
    return;
  }
  // The refusing look is the highlight tinted red and crossed, made once
  // for each highlight picture.
  if (refused_light_.isNull() ||
      refused_from_ != game_.light_icon_->picture_key()) {
    const int size = Px(game_.game_grid_->SquareSize());
    QPixmap base = game_.light_icon_->picture();
    QPixmap crossed(size, size);
    crossed.fill(Qt::transparent);
    QPainter painter(&crossed);
    if (!base.isNull()) painter.drawPixmap(crossed.rect(), base);
    // An alpha of 90 out of 255 lets the base picture show through the red.
    painter.fillRect(crossed.rect(), QColor(200, 0, 0, 90));
    painter.setPen(QPen(QColor(220, 0, 0), 3));
    // The cross keeps a margin of a fifth of the square: for a size of 40, m is 8 and the lines
    // run from (8,8) to (32,32) and from (32,8) to (8,32).
    const int m = size / 5;
    painter.drawLine(m, m, size - m, size - m);
    painter.drawLine(size - m, m, m, size - m);
    painter.end();
    refused_light_ = crossed;
    refused_from_ = game_.light_icon_->picture_key();
  }
  // The same key check as for the plain picture avoids setting the crossed picture again while it
  // is already shown; the file name stays LightIcon's.
  if (game_.slight_->picture_key() != refused_light_.cacheKey()) {
    game_.slight_->SetPicture(refused_light_,
                              game_.light_icon_->picture_file());
  }
}

void Korvane::BoardView::RefreshHighlight() {
  if (light_set_ == 1 && game_.slight_->isVisible()) {
    // The look is judged again at the last square, so a changed aid or choice shows without
    // waiting for the pointer to move.
    ShowHighlightPicture(light_y_, light_x_);
  }
}

void Korvane::BoardView::MoveHighlight(int SquareX, int SquareY) {
  // With the toolbox's CompClicked at 0, the highlight neither moves nor appears, and light_x_ and
  // light_y_ keep the last square.
  if (game_.comp_bar_->CompClicked() == 0) return;
  const int size = game_.game_grid_->SquareSize();
  // Squares are 1-based, so square (1,1) sits at (0,0). With a square size of 300, SquareX 3 and
  // SquareY 2 go to (600, 300).
  game_.slight_->MoveTwips((SquareX - 1) * size, (SquareY - 1) * size);
  // The picture is chosen before show, so the highlight first appears with the look for this
  // square.
  ShowHighlightPicture(SquareY, SquareX);
  if (!game_.slight_->isVisible()) game_.slight_->show();
  light_x_ = static_cast<int16_t>(SquareX);
  light_y_ = static_cast<int16_t>(SquareY);
  // light_set_ marks light_x_ and light_y_ as valid for ClickHighlight, RefreshHighlight and the
  // highlight's own hover.
  light_set_ = 1;
}

void Korvane::BoardView::ClickHighlight() {
  // Without a square under the highlight there is nothing to try; a choice
  // that is not a component of the level is refused first, as ever.
  const int16_t chosen = game_.comp_bar_->GetCompIndex();
  if (IsComponentIndex(chosen, game_.session().ComponentCount()) &&
      light_set_ != 1) {
    return;
  }
  game_.controller_.Build(light_y_, light_x_, chosen);
}

void Korvane::BoardView::ShowAction(const PlayerAction& action,
                                    ActionResult result) {
  switch (action.kind) {
    case PlayerAction::Kind::kBuild:
      // Every build result is kept, refusals included, for last_build().
      last_build_ = result;
      if (result == ActionResult::kDone) {
        // The building's element takes the entry number the controller gave and the toolbox's
        // current picture.
        MakeBlock(action.entry, action.row, action.column,
                  game_.comp_bar_->GetPicture());
        game_.ShowBudget();
      } else if (game_.aids_.explain_refusals &&
                 result != ActionResult::kNothingChosen &&
                 result != ActionResult::kNoSuchComponent) {
        // A refused build does nothing and says nothing. With the aid it
        // is heard and told; with nothing chosen there is nothing to tell.
        game_.session().PlaySoundIfOn(media::kPickSound);
        emit game_.BuildRefused(result, action.row, action.column);
      }
      return;
    case PlayerAction::Kind::kDestroy:
      if (result != ActionResult::kDone) return;
      if (ImageElement* block = game_.Block(action.entry)) {
        block->hide();
        // The hidden element is also moved off the board, to the place ShowBuildings gives erased
        // entries.
        block->MoveTwips(-100, -100);
      }
      ShowTools();
      return;
    case PlayerAction::Kind::kInspect:
      if (result != ActionResult::kDone) return;
      ShowTools();
      {
        const PlacedBlock entry =
            game_.session().PlacedBlocks().Entry(action.entry);
        game_.comp_bar_->GetInfo(entry.component, entry.unit);
      }
      return;
    case PlayerAction::Kind::kChoose:
    case PlayerAction::Kind::kDestroyTool:
    case PlayerAction::Kind::kInfoTool:
      if (result == ActionResult::kDone) ShowTools();
      return;
    case PlayerAction::Kind::kPause:
    case PlayerAction::Kind::kResume:
    case PlayerAction::Kind::kSoundOn:
    case PlayerAction::Kind::kSoundOff:
      // Pause, resume and sound changes redraw the flags whatever the result.
      game_.ShowFlags();
      return;
  }
}

void Korvane::BoardView::ShowTools() {
  game_.ShowToolBorders();
  game_.comp_bar_->ShowChoice();
  if (game_.aids_.show_choice_at_once) game_.ShowChoice();
}

void Korvane::BoardView::MakeBlock(int n, int row, int column,
                                   const std::string& picture) {
  // The lambdas below capture n, not the entry, so each event reads the building table afresh and
  // ignores the entry once it is erased.
  ImageElement* block = game_.blocks_->Create(n);
  const int size = game_.game_grid_->SquareSize();
  block->MoveTwips((column - 1) * size, (row - 1) * size);
  block->SetPicture(game_.host_.Picture(picture), picture);
  block->show();
  block->raise();
  // The cursor's frame is raised again so the new building does not cover it.
  if (cursor_ != nullptr && !cursor_->isHidden()) cursor_->raise();
  QObject::connect(block, &ImageElement::Click, &game_,
                   [this, n] { ClickBlock(n); });
  QObject::connect(block, &ImageElement::MouseMove, &game_,
                   [this, n](int, int, float, float) {
                     const PlacedBlock entry =
                         game_.session().PlacedBlocks().Entry(n);
                     if (entry.erased()) return;
                     // Hovering a building carries the cursor just as moving over an empty square
                     // of the grid does.
                     FollowPointer(entry.row, entry.column);
                     emit game_.BoardHover(entry.row, entry.column);
                   });
}

void Korvane::BoardView::ShowBuildings() {
  const BuildingTable& placed = game_.session().PlacedBlocks();
  ComponentEngine& engine = game_.session().engine();
  // Entries are numbered from 1 through PlacedCount inclusive.
  for (int n = 1; n <= placed.PlacedCount(); ++n) {
    const PlacedBlock b = placed.Entry(n);
    if (b.erased()) {
      // An erased entry keeps its number, with no picture on the board.
      game_.blocks_->Create(n)->MoveTwips(-100, -100);
      continue;
    }
    MakeBlock(n, b.row, b.column, engine.GetDisplay(b.component, b.unit));
  }
  // The highlight goes above every building, since each MakeBlock raised its own.
  game_.slight_->raise();
}

void Korvane::BoardView::ClickBlock(int n) {
  const PlacedBlock entry = game_.session().PlacedBlocks().Entry(n);
  if (entry.erased()) return;
  // With both modes at 1, destroying wins; with neither, a click on a building does nothing.
  if (game_.session().EraseMode() == 1) {
    game_.controller_.Destroy(entry.row, entry.column);
  } else if (game_.session().InfoMode() == 1) {
    game_.controller_.Inspect(entry.row, entry.column);
  }
}

void Korvane::BoardView::ClickErase() {
  // RaiseAll on the toolbox runs before the controller's tool call, whose result ShowAction then
  // mirrors through ShowTools.
  game_.comp_bar_->RaiseAll();
  game_.controller_.DestroyTool();
}

void Korvane::BoardView::ClickInfo() {
  game_.comp_bar_->RaiseAll();
  game_.controller_.InfoTool();
}

void Korvane::BoardView::PutDown() {
  // Choosing 0 puts the choice down; the controller tells of it through ShowAction's kChoose case.
  game_.controller_.Choose(0);
  game_.comp_bar_->RaiseAll();
}

bool Korvane::BoardView::Key(int key, Qt::KeyboardModifiers modifiers) {
  // The board's keys are our own: before the first level they do nothing.
  const bool level = game_.session().run_state() != RunState::kReady;
  const int count = game_.comp_bar_->comp_count();
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    // Keys 1 to 9 pick components 1 to 9 and 0 picks the tenth; a digit above comp_count is still
    // taken as handled, doing nothing.
    const int index = key == Qt::Key_0 ? 10 : key - Qt::Key_0;
    if (index <= count) PickByKey(index);
  } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    if (count == 0) return true;
    const int chosen = game_.comp_bar_->CompClicked();
    if (key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier)) {
      // Tab steps and wraps. With 5 components, Shift+Tab from 3 gives 2, and from 1 or 0 gives 5;
      // Tab from 5 gives 1, and from 0 gives 1 too.
      PickByKey(chosen <= 1 || chosen > count ? count : chosen - 1);
    } else {
      PickByKey(chosen >= count || chosen < 0 ? 1 : chosen + 1);
    }
  } else if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
             key == Qt::Key_Down || key == Qt::Key_Return ||
             key == Qt::Key_Enter || key == Qt::Key_Delete ||
             key == Qt::Key_I) {
    // Board keys are handled before the first level even though they then do nothing, so they
    // never reach the caller.
    if (level) BoardKey(key);
  } else {
    // Any other key is left for the caller to handle.
    return false;
  }
  return true;
}

void Korvane::BoardView::PickByKey(int index) {
  game_.comp_bar_->Component_MouseDown(static_cast<int16_t>(index), 1, 0, 0, 0);
  // The highlight comes to the cursor, where Return would build.
  if (cursor_ != nullptr && !cursor_->isHidden()) MoveCursor(0, 0);
}

void Korvane::BoardView::BoardKey(int key) {
  // A row of 0 means the cursor was never placed; after FollowPointer it is placed, so an arrow
  // moves on from the pointer's square.
  if (cursor_row_ == 0) {
    // The first key shows where the keys act, and does nothing more.
    cursor_row_ = (kBoardSide + 1) / 2;
    cursor_column_ = (kBoardSide + 1) / 2;
    MoveCursor(0, 0);
    return;
  }
  switch (key) {
    case Qt::Key_Left:
      MoveCursor(0, -1);
      return;
    case Qt::Key_Right:
      MoveCursor(0, 1);
      return;
    case Qt::Key_Up:
      MoveCursor(-1, 0);
      return;
    case Qt::Key_Down:
      MoveCursor(1, 0);
      return;
  }
  // A key held down repeats: it acts again, and reads nothing again.
  ShowCursor();
  if (key == Qt::Key_Delete) {
    game_.controller_.Destroy(cursor_row_, cursor_column_);
  } else if (key == Qt::Key_I) {
    game_.controller_.Inspect(cursor_row_, cursor_column_);
  } else {
    // Return and Enter both build with the toolbox's current index.
    game_.controller_.Build(cursor_row_, cursor_column_,
                            game_.comp_bar_->GetCompIndex());
  }
  ShowCursor();
}

void Korvane::BoardView::MoveCursor(int rows, int columns) {
  // Clamping keeps the cursor on squares 1 through kBoardSide. At row 1, Up gives row 1 again, so
  // moved stays false and no hover is sent.
  const int16_t row = static_cast<int16_t>(
      std::clamp(cursor_row_ + rows, 1, static_cast<int>(kBoardSide)));
  const int16_t column = static_cast<int16_t>(
      std::clamp(cursor_column_ + columns, 1, static_cast<int>(kBoardSide)));
  // At the board's edge a held arrow reads the square once.
  const bool moved = row != cursor_row_ || column != cursor_column_ ||
                     cursor_ == nullptr || cursor_->isHidden();
  cursor_row_ = row;
  cursor_column_ = column;
  ShowCursor();
  // The highlight follows to a free square, as it follows the pointer.
  if (game_.session().PlacedBlocks().BlockMap(row, column) == 0) {
    MoveHighlight(column, row);
  }
  if (moved) emit game_.BoardHover(row, column);
}

void Korvane::BoardView::ShowCursor() {
  if (cursor_ == nullptr) {
    // The frame is made on first use as a child of the grid, so it uses the grid's coordinates and
    // Qt deletes it with the grid. Being transparent to the mouse lets clicks reach the grid and
    // the buildings beneath.
    auto* frame = new QFrame(game_.game_grid_);
    frame->setObjectName("BoardCursor");
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setStyleSheet(
        "#BoardCursor { border: 3px solid rgb(255, 214, 0); "
        "background: transparent; }");
    cursor_ = frame;
  }
  const int size = game_.game_grid_->SquareSize();
  PlaceTwips(*cursor_, (cursor_column_ - 1) * size, (cursor_row_ - 1) * size,
             size, size);
  cursor_->show();
  cursor_->raise();
}

void Korvane::BoardView::FollowPointer(int row, int column) {
  // The pointer shows where it is; the keys go on from there.
  cursor_row_ = static_cast<int16_t>(row);
  // Storing the square without showing the frame lets the next key act from where the pointer was.
  cursor_column_ = static_cast<int16_t>(column);
  HideCursor();
}

void Korvane::BoardView::HideCursor() {
  // Before the first key there is no frame to hide.
  if (cursor_ != nullptr) cursor_->hide();
}

}  // namespace korvane
