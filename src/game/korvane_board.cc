// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board side of the main control: the highlight that follows the mouse,
// building on a click, the Destroy and Info tools and the buildings'
// pictures.
#include <QObject>
#include <QPainter>
#include <QPen>

#include "board/game_grid.h"
#include "board/image_element_set.h"
#include "board/square_bar.h"
#include "components/comp_bar.h"
#include "components/component_engine.h"
#include "game/korvane.h"
#include "game/media_names.h"
#include "host/host.h"
#include "host/image_element.h"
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
  connect(comp_bar_, &CompBar::GotClicked, this,
          [this](int, int, float, float) { ComponentPicked(); });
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
  const bool valid =
      chosen >= 1 &&
      chosen <= static_cast<int>(session_->level().components.size());
  if (valid && light_set_ != 1) return;
  last_build_ = session_->Build(light_y_, light_x_, chosen);
  if (last_build_ != BuildResult::kBuilt) {
    // A refused build does nothing and says nothing. With the aid it is
    // heard and told; with nothing chosen there is nothing to tell.
    if (aids_.explain_refusals && last_build_ != BuildResult::kNothingChosen) {
      session_->PlaySoundIfOn(media::kPickSound);
      emit BuildRefused(last_build_);
    }
    return;
  }

  MakeBlock(session_->PlacedBlocks().PlacedCount(), light_y_, light_x_,
            comp_bar_->GetPicture());
  ShowBudget();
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
  if (session_->PlacedBlocks().Entry(n).erased()) return;
  if (session_->EraseMode() == 1) {
    if (!session_->DestroyEntry(n)) return;
    if (ImageElement* block = Block(n)) {
      block->hide();
      block->MoveTwips(-100, -100);
    }
  } else if (session_->InfoMode() == 1) {
    const PlacedBlock entry = session_->PlacedBlocks().Entry(n);
    comp_bar_->GetInfo(entry.component, entry.unit);
  }
}

void Korvane::ClickErase() {
  comp_bar_->RaiseAll();
  session_->ChooseErase();
  ShowToolBorders();
}

void Korvane::ClickInfo() {
  comp_bar_->RaiseAll();
  session_->ChooseInfo();
  ShowToolBorders();
}

void Korvane::ComponentPicked() {
  session_->PlaySoundIfOn(media::kPickSound);
  session_->ToolsOff();
  ShowToolBorders();
}

void Korvane::PutDown() {
  session_->ToolsOff();
  ShowToolBorders();
  comp_bar_->RaiseAll();
}

}  // namespace korvane
