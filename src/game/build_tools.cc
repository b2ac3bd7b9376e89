/*
 * Connects the board's pointer and click signals to the build tools and keeps the square under the
 * highlight. MoveHighlight records that square, ClickHighlight checks it in a fixed order and
 * stops at the first refusal, and PlaceBlock draws the building, counts a unit and records it in
 * the placed table. Destroy and Info are two mode flags on the game, 1 for on and -1 for off,
 * which ClickErase and ClickInfo keep exclusive and ClickBlock reads.
 */
#include "game/build_tools.h"

#include "board/game_grid.h"
#include "board/image_element_set.h"
#include "board/square_bar.h"
#include "components/comp_bar.h"
#include "game/korvane.h"
#include "host/host.h"
#include "host/image_element.h"
#include "host/numbers.h"

namespace korvane {

BuildTools::BuildTools(Korvane& game) : game_(game) {
  QObject::connect(game_.game_grid_, &GameGrid::SquareMouseMove,
                   [this](int SquareX, int SquareY, int, int, float, float) {
                     MoveHighlight(SquareX, SquareY);
                   });
  QObject::connect(game_.slight_, &ImageElement::Click,
                   [this] { ClickHighlight(); });
  QObject::connect(game_.erase1_, &ImageElement::Click, [this] { ClickErase(); });
  QObject::connect(game_.info1_, &ImageElement::Click, [this] { ClickInfo(); });
  QObject::connect(game_.comp_bar_, &CompBar::GotClicked,
                   [this](int, int, float, float) { ComponentPicked(); });
  // Pointing at the square bar only hides the highlight; light_set_ and the stored square keep
  // their values.
  QObject::connect(game_.square_bar_, &SquareBar::SquareMouseMove,
                   [this](int, int, int, float, float) {
                     game_.slight_->hide();
                   });
}

void BuildTools::MoveHighlight(int SquareX, int SquareY) {
  Korvane& g = game_;
  // With no component chosen the highlight neither moves nor records the square.
  if (g.comp_bar_->CompClicked() == 0) return;
  const int size = g.game_grid_->SquareSize();
  // Squares count from 1, so square 1 sits at offset 0; with a square size of 240 twips, square 3
  // starts at 480.
  g.slight_->MoveTwips((SquareX - 1) * size, (SquareY - 1) * size);
  if (g.slight_->picture_key() != g.light_icon_->picture_key()) {
    g.slight_->SetPicture(g.light_icon_->picture(),
                          g.light_icon_->picture_file());
  }
  if (!g.slight_->isVisible()) g.slight_->show();
  light_x_ = static_cast<int16_t>(SquareX);
  light_y_ = static_cast<int16_t>(SquareY);
  light_set_ = 1;
}

void BuildTools::ClickHighlight() {
  Korvane& g = game_;
  CompBar& comps = *g.comp_bar_;
  const int16_t chosen = comps.GetCompIndex();
  // With nothing chosen there is nothing to build and nothing to charge.
  if (chosen < 1 || chosen > static_cast<int>(g.level_.components.size())) {
    last_refusal_ = "no component chosen";
    return;
  }
  const double price = g.level_.components[chosen - 1].price;
  // Because the checks run in this order, a click on a taken square with too little money reports
  // the money.
  if (light_set_ != 1) {
    last_refusal_ = "no square under the highlight";
    return;
  }
  if (g.budget_ < price) {
    last_refusal_ = "not enough money";
    return;
  }
  if (g.Paused()) {
    last_refusal_ = "the game is paused";
    return;
  }
  if (g.placed_.BlockMap(light_y_, light_x_) != 0) {
    last_refusal_ = "the square is taken";
    return;
  }
  if (g.placed_.Full()) {
    last_refusal_ = "the level's 500 placements are used";
    return;
  }
  const int16_t index = g.game_grid_->GetIndex(light_y_, light_x_);
  if (!g.square_bar_->CanHold(index, comps.GetCompName())) {
    last_refusal_ = "the ground does not take it";
    return;
  }
  // The block is placed before the price is taken off; the subtraction is done in double and
  // brought back to the budget's type through SaturateInt32.
  g.PlaySoundIfOn("comps\\build.wav");
  PlaceBlock();
  g.budget_ = SaturateInt32(static_cast<double>(g.budget_) - price);
  g.ShowBudget();
  last_refusal_ = "";
}

void BuildTools::PlaceBlock() {
  Korvane& g = game_;
  CompBar& comps = *g.comp_bar_;
  // This is the number Place will give the new entry, since the checks above made sure the table
  // is not full and the square is free; the click handler keeps it.
  const int n = g.placed_.PlacedCount() + 1;
  ImageElement* block = g.blocks_->Create(n);
  const int size = g.game_grid_->SquareSize();
  block->MoveTwips((light_x_ - 1) * size, (light_y_ - 1) * size);
  std::string picture = comps.GetPicture();
  block->SetPicture(g.host_.Picture(picture), picture);
  block->show();
  block->raise();
  QObject::connect(block, &ImageElement::Click, [this, n] { ClickBlock(n); });
  // Place records the unit as GetCompUnit reports it after AddUnit.
  comps.AddUnit();
  g.placed_.Place(light_y_, light_x_, comps.GetCompIndex(), comps.GetCompUnit());
}

void BuildTools::ClickBlock(int n) {
  Korvane& g = game_;
  const PlacedBlock entry = g.placed_.Entry(n);
  // A destroyed building keeps its click handler, so its clicks end here.
  if (entry.erased()) return;
  if (g.erase_mode_ == 1) {
    while (g.upkeep_busy_ == -1) g.host_.Yield(true);
    ImageElement* block = g.Block(n);
    if (block != nullptr) {
      block->hide();
      block->MoveTwips(-100, -100);
    }
    // RemUnit runs before Erase, while the entry still holds its component and unit; Erase then
    // moves that component's higher units down by one.
    g.comp_bar_->RemUnit(entry.component, entry.unit);
    g.placed_.Erase(n);
  } else if (g.info_mode_ == 1) {
    g.comp_bar_->GetInfo(entry.component, entry.unit);
  }
}

void BuildTools::ClickErase() {
  Korvane& g = game_;
  g.comp_bar_->RaiseAll();
  g.erase_mode_ = 1;
  g.erase1_->SetBorderStyle(1);
  g.info_mode_ = -1;
  g.info1_->SetBorderStyle(0);
}

void BuildTools::ClickInfo() {
  Korvane& g = game_;
  g.comp_bar_->RaiseAll();
  g.erase_mode_ = -1;
  g.erase1_->SetBorderStyle(0);
  g.info_mode_ = 1;
  g.info1_->SetBorderStyle(1);
}

void BuildTools::ComponentPicked() {
  game_.PlaySoundIfOn("comps\\bleep7.wav");
  ToolsOff();
}

void BuildTools::PutDown() {
  ToolsOff();
  game_.comp_bar_->RaiseAll();
}

void BuildTools::ToolsOff() {
  Korvane& g = game_;
  g.erase_mode_ = -1;
  g.info_mode_ = -1;
  g.erase1_->SetBorderStyle(0);
  g.info1_->SetBorderStyle(0);
}

}  // namespace korvane
