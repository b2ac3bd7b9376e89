// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board side of the main control: the highlight that follows the mouse,
// building on a click, the Destroy and Info tools and the buildings'
// pictures.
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
#include "game/view/korvane.h"
#include "host/qt/host.h"
#include "host/qt/image_element.h"
#include "host/twips.h"

namespace korvane {

void Korvane::ConnectBoard() {
  connect(game_grid_, &GameGrid::SquareMouseMove, this,
          [this](int SquareX, int SquareY, int, int, float, float) {
            MoveHighlight(SquareX, SquareY);
            emit BoardHover(SquareY, SquareX);
          });
  connect(slight_, &ImageElement::MouseMove, this,
          [this](int, int, float, float) {
            if (light_set_ == 1) emit BoardHover(light_y_, light_x_);
          });
  connect(slight_, &ImageElement::Click, this, [this] { ClickHighlight(); });
  connect(erase1_, &ImageElement::Click, this, [this] { ClickErase(); });
  connect(info1_, &ImageElement::Click, this, [this] { ClickInfo(); });
  // The toolbox tells of a pick before it records it: the player chose
  // the component being pressed.
  connect(comp_bar_, &CompBar::GotClicked, this,
          [this](int, int, float, float) {
            controller_->Choose(comp_bar_->PressedIndex());
          });
  connect(comp_bar_, &CompBar::ChoiceChanged, this, [this] {
    if (aids_.show_choice_at_once) ShowChoice();
  });
  connect(square_bar_, &SquareBar::SquareMouseMove, this,
          [this](int, int, int, float, float) { slight_->hide(); });
}

void Korvane::ShowHighlightPicture(int row, int column) {
  // Without the aid the highlight is LightIcon's picture everywhere.
  const int16_t chosen = comp_bar_->GetCompIndex();
  const bool refused =
      aids_.explain_refusals && chosen >= 1 &&
      chosen <= static_cast<int>(session_->level().components.size()) &&
      !session_->GroundTakes(row, column, chosen);
  if (!refused) {
    if (slight_->picture_key() != light_icon_->picture_key()) {
      slight_->SetPicture(light_icon_->picture(), light_icon_->picture_file());
    }
    return;
  }
  // The refusing look is the highlight tinted red and crossed, made once
  // for each highlight picture.
  if (refused_light_.isNull() || refused_from_ != light_icon_->picture_key()) {
    const int size = Px(game_grid_->SquareSize());
    QPixmap base = light_icon_->picture();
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
    refused_from_ = light_icon_->picture_key();
  }
  if (slight_->picture_key() != refused_light_.cacheKey()) {
    slight_->SetPicture(refused_light_, light_icon_->picture_file());
  }
}

void Korvane::MoveHighlight(int SquareX, int SquareY) {
  if (comp_bar_->CompClicked() == 0) return;
  const int size = game_grid_->SquareSize();
  slight_->MoveTwips((SquareX - 1) * size, (SquareY - 1) * size);
  ShowHighlightPicture(SquareY, SquareX);
  if (!slight_->isVisible()) slight_->show();
  light_x_ = static_cast<int16_t>(SquareX);
  light_y_ = static_cast<int16_t>(SquareY);
  light_set_ = 1;
}

void Korvane::ClickHighlight() {
  // Without a square under the highlight there is nothing to try; a choice
  // that is not a component of the level is refused first, as ever.
  const int16_t chosen = comp_bar_->GetCompIndex();
  if (IsComponentIndex(chosen, session_->ComponentCount()) && light_set_ != 1) {
    return;
  }
  controller_->Build(light_y_, light_x_, chosen);
}

void Korvane::ShowAction(const PlayerAction& action, ActionResult result) {
  switch (action.kind) {
    case PlayerAction::Kind::kBuild:
      last_build_ = result;
      if (result == ActionResult::kDone) {
        MakeBlock(action.entry, action.row, action.column,
                  comp_bar_->GetPicture());
        ShowBudget();
      } else if (aids_.explain_refusals &&
                 result != ActionResult::kNothingChosen &&
                 result != ActionResult::kNoSuchComponent) {
        // A refused build does nothing and says nothing. With the aid it
        // is heard and told; with nothing chosen there is nothing to tell.
        session_->PlaySoundIfOn(media::kPickSound);
        emit BuildRefused(result);
      }
      return;
    case PlayerAction::Kind::kDestroy:
      if (result != ActionResult::kDone) return;
      if (ImageElement* block = Block(action.entry)) {
        block->hide();
        block->MoveTwips(-100, -100);
      }
      ShowTools();
      return;
    case PlayerAction::Kind::kInspect:
      if (result != ActionResult::kDone) return;
      ShowTools();
      {
        const PlacedBlock entry = session_->PlacedBlocks().Entry(action.entry);
        comp_bar_->GetInfo(entry.component, entry.unit);
      }
      return;
    case PlayerAction::Kind::kChoose:
    case PlayerAction::Kind::kDestroyTool:
    case PlayerAction::Kind::kInfoTool:
      if (result == ActionResult::kDone) ShowTools();
      return;
    case PlayerAction::Kind::kPause:
    case PlayerAction::Kind::kResume:
      ShowFlags();
      return;
  }
}

void Korvane::ShowTools() {
  ShowToolBorders();
  comp_bar_->ShowChoice();
  if (aids_.show_choice_at_once) ShowChoice();
}

void Korvane::MakeBlock(int n, int row, int column,
                        const std::string& picture) {
  ImageElement* block = blocks_->Create(n);
  const int size = game_grid_->SquareSize();
  block->MoveTwips((column - 1) * size, (row - 1) * size);
  block->SetPicture(host_.Picture(picture), picture);
  block->show();
  block->raise();
  connect(block, &ImageElement::Click, this, [this, n] { ClickBlock(n); });
  connect(block, &ImageElement::MouseMove, this,
          [this, n](int, int, float, float) {
            const PlacedBlock entry = session_->PlacedBlocks().Entry(n);
            if (!entry.erased()) emit BoardHover(entry.row, entry.column);
          });
}

void Korvane::ShowBuildings() {
  const BuildingTable& placed = session_->PlacedBlocks();
  ComponentEngine& engine = session_->engine();
  for (int n = 1; n <= placed.PlacedCount(); ++n) {
    const PlacedBlock b = placed.Entry(n);
    if (b.erased()) {
      // An erased entry keeps its number, with no picture on the board.
      blocks_->Create(n)->MoveTwips(-100, -100);
      continue;
    }
    MakeBlock(n, b.row, b.column, engine.GetDisplay(b.component, b.unit));
  }
  slight_->raise();
}

void Korvane::ClickBlock(int n) {
  const PlacedBlock entry = session_->PlacedBlocks().Entry(n);
  if (entry.erased()) return;
  if (session_->EraseMode() == 1) {
    controller_->Destroy(entry.row, entry.column);
  } else if (session_->InfoMode() == 1) {
    controller_->Inspect(entry.row, entry.column);
  }
}

void Korvane::ClickErase() {
  comp_bar_->RaiseAll();
  controller_->DestroyTool();
}

void Korvane::ClickInfo() {
  comp_bar_->RaiseAll();
  controller_->InfoTool();
}

void Korvane::PutDown() {
  controller_->Choose(0);
  comp_bar_->RaiseAll();
}

}  // namespace korvane
