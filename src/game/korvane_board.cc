// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board side of the main control: the highlight that follows the mouse,
// building on a click, the Destroy and Info tools and the buildings'
// pictures.
#include <QObject>

#include "board/game_grid.h"
#include "board/image_element_set.h"
#include "board/square_bar.h"
#include "components/comp_bar.h"
#include "game/korvane.h"
#include "game/media_names.h"
#include "host/host.h"
#include "host/image_element.h"

namespace korvane {

void Korvane::ConnectBoard() {
  connect(game_grid_, &GameGrid::SquareMouseMove, this,
          [this](int SquareX, int SquareY, int, int, float, float) {
            MoveHighlight(SquareX, SquareY);
          });
  connect(slight_, &ImageElement::Click, this, [this] { ClickHighlight(); });
  connect(erase1_, &ImageElement::Click, this, [this] { ClickErase(); });
  connect(info1_, &ImageElement::Click, this, [this] { ClickInfo(); });
  connect(comp_bar_, &CompBar::GotClicked, this,
          [this](int, int, float, float) { ComponentPicked(); });
  connect(square_bar_, &SquareBar::SquareMouseMove, this,
          [this](int, int, int, float, float) { slight_->hide(); });
}

void Korvane::MoveHighlight(int SquareX, int SquareY) {
  if (comp_bar_->CompClicked() == 0) return;
  const int size = game_grid_->SquareSize();
  slight_->MoveTwips((SquareX - 1) * size, (SquareY - 1) * size);
  if (slight_->picture_key() != light_icon_->picture_key()) {
    slight_->SetPicture(light_icon_->picture(), light_icon_->picture_file());
  }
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
  last_build_ = session_->Build(light_y_, light_x_);
  if (last_build_ != BuildResult::kBuilt) return;

  const int n = session_->PlacedBlocks().PlacedCount();
  ImageElement* block = blocks_->Create(n);
  const int size = game_grid_->SquareSize();
  block->MoveTwips((light_x_ - 1) * size, (light_y_ - 1) * size);
  const std::string picture = comp_bar_->GetPicture();
  block->SetPicture(host_.Picture(picture), picture);
  block->show();
  block->raise();
  connect(block, &ImageElement::Click, this, [this, n] { ClickBlock(n); });
  ShowBudget();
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
  ShowTools();
}

void Korvane::ClickInfo() {
  comp_bar_->RaiseAll();
  session_->ChooseInfo();
  ShowTools();
}

void Korvane::ComponentPicked() {
  session_->PlaySoundIfOn(media::kPickSound);
  session_->ToolsOff();
  ShowTools();
}

void Korvane::PutDown() {
  session_->ToolsOff();
  ShowTools();
  comp_bar_->RaiseAll();
}

}  // namespace korvane
