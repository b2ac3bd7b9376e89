// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/view/korvane_board_view.h"

#include <QObject>
#include <QPainter>
#include <QPen>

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
                     MoveHighlight(SquareX, SquareY);
                     emit game_.BoardHover(SquareY, SquareX);
                   });
  QObject::connect(game_.slight_, &ImageElement::MouseMove, &game_,
                   [this](int, int, float, float) {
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
                     game_.controller_->Choose(game_.comp_bar_->PressedIndex());
                   });
  QObject::connect(game_.comp_bar_, &CompBar::ChoiceChanged, &game_, [this] {
    if (game_.aids_.show_choice_at_once) game_.ShowChoice();
  });
  QObject::connect(
      game_.square_bar_, &SquareBar::SquareMouseMove, &game_,
      [this](int, int, int, float, float) { game_.slight_->hide(); });
}

void Korvane::BoardView::ShowHighlightPicture(int row, int column) {
  // Without the aid the highlight is LightIcon's picture everywhere.
  const int16_t chosen = game_.comp_bar_->GetCompIndex();
  const bool refused =
      game_.aids_.explain_refusals && chosen >= 1 &&
      chosen <= static_cast<int>(game_.session().level().components.size()) &&
      !game_.session().GroundTakes(row, column, chosen);
  if (!refused) {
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
    painter.fillRect(crossed.rect(), QColor(200, 0, 0, 90));
    painter.setPen(QPen(QColor(220, 0, 0), 3));
    const int m = size / 5;
    painter.drawLine(m, m, size - m, size - m);
    painter.drawLine(size - m, m, m, size - m);
    painter.end();
    refused_light_ = crossed;
    refused_from_ = game_.light_icon_->picture_key();
  }
  if (game_.slight_->picture_key() != refused_light_.cacheKey()) {
    game_.slight_->SetPicture(refused_light_,
                              game_.light_icon_->picture_file());
  }
}

void Korvane::BoardView::RefreshHighlight() {
  if (light_set_ == 1 && game_.slight_->isVisible()) {
    ShowHighlightPicture(light_y_, light_x_);
  }
}

void Korvane::BoardView::MoveHighlight(int SquareX, int SquareY) {
  if (game_.comp_bar_->CompClicked() == 0) return;
  const int size = game_.game_grid_->SquareSize();
  game_.slight_->MoveTwips((SquareX - 1) * size, (SquareY - 1) * size);
  ShowHighlightPicture(SquareY, SquareX);
  if (!game_.slight_->isVisible()) game_.slight_->show();
  light_x_ = static_cast<int16_t>(SquareX);
  light_y_ = static_cast<int16_t>(SquareY);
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
  game_.controller_->Build(light_y_, light_x_, chosen);
}

void Korvane::BoardView::ShowAction(const PlayerAction& action,
                                    ActionResult result) {
  switch (action.kind) {
    case PlayerAction::Kind::kBuild:
      last_build_ = result;
      if (result == ActionResult::kDone) {
        MakeBlock(action.entry, action.row, action.column,
                  game_.comp_bar_->GetPicture());
        game_.ShowBudget();
      } else if (game_.aids_.explain_refusals &&
                 result != ActionResult::kNothingChosen &&
                 result != ActionResult::kNoSuchComponent) {
        // A refused build does nothing and says nothing. With the aid it
        // is heard and told; with nothing chosen there is nothing to tell.
        game_.session().PlaySoundIfOn(media::kPickSound);
        emit game_.BuildRefused(result);
      }
      return;
    case PlayerAction::Kind::kDestroy:
      if (result != ActionResult::kDone) return;
      if (ImageElement* block = game_.Block(action.entry)) {
        block->hide();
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
  ImageElement* block = game_.blocks_->Create(n);
  const int size = game_.game_grid_->SquareSize();
  block->MoveTwips((column - 1) * size, (row - 1) * size);
  block->SetPicture(game_.host_.Picture(picture), picture);
  block->show();
  block->raise();
  QObject::connect(block, &ImageElement::Click, &game_,
                   [this, n] { ClickBlock(n); });
  QObject::connect(block, &ImageElement::MouseMove, &game_,
                   [this, n](int, int, float, float) {
                     const PlacedBlock entry =
                         game_.session().PlacedBlocks().Entry(n);
                     if (!entry.erased())
                       emit game_.BoardHover(entry.row, entry.column);
                   });
}

void Korvane::BoardView::ShowBuildings() {
  const BuildingTable& placed = game_.session().PlacedBlocks();
  ComponentEngine& engine = game_.session().engine();
  for (int n = 1; n <= placed.PlacedCount(); ++n) {
    const PlacedBlock b = placed.Entry(n);
    if (b.erased()) {
      // An erased entry keeps its number, with no picture on the board.
      game_.blocks_->Create(n)->MoveTwips(-100, -100);
      continue;
    }
    MakeBlock(n, b.row, b.column, engine.GetDisplay(b.component, b.unit));
  }
  game_.slight_->raise();
}

void Korvane::BoardView::ClickBlock(int n) {
  const PlacedBlock entry = game_.session().PlacedBlocks().Entry(n);
  if (entry.erased()) return;
  if (game_.session().EraseMode() == 1) {
    game_.controller_->Destroy(entry.row, entry.column);
  } else if (game_.session().InfoMode() == 1) {
    game_.controller_->Inspect(entry.row, entry.column);
  }
}

void Korvane::BoardView::ClickErase() {
  game_.comp_bar_->RaiseAll();
  game_.controller_->DestroyTool();
}

void Korvane::BoardView::ClickInfo() {
  game_.comp_bar_->RaiseAll();
  game_.controller_->InfoTool();
}

void Korvane::BoardView::PutDown() {
  game_.controller_->Choose(0);
  game_.comp_bar_->RaiseAll();
}

}  // namespace korvane
