// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/view/korvane_flow_view.h"

#include <QLabel>
#include <QPushButton>

#include "board/view/game_grid.h"
#include "board/view/image_element_set.h"
#include "board/view/square_bar.h"
#include "components/component_engine.h"
#include "components/view/comp_bar.h"
#include "game/media_names.h"
#include "game/view/done_level_dialog.h"
#include "game/view/end_game_dialog.h"
#include "game/view/korvane_board_view.h"
#include "game/view/mission_dialog.h"
#include "host/numbers.h"
#include "host/qt/host.h"
#include "host/qt/image_element.h"
#include "host/qt/qt_text.h"

namespace korvane {

// ---- The clock ----

void Korvane::FlowView::Start(int milliseconds) {
  game_.timer_->SetInterval(milliseconds);
  game_.timer_->SetEnabled(true);
}

void Korvane::FlowView::Stop() { game_.timer_->SetEnabled(false); }

// ---- What the controller tells ----

void Korvane::FlowView::ModelReplaced() {
  // An opened save brings an engine, squares and a session of its own: the
  // toolbox and the square catalogue show those from now on.
  game_.comp_bar_->SetEngine(game_.controller_.engine());
  game_.square_bar_->SetCatalogue(game_.controller_.squares());
}

void Korvane::FlowView::LevelShown(int16_t) {
  Korvane& g = game_;
  g.ShowLevel();
  if (g.controller_.FromSave()) {
    // A saved level shows as it was left. Its catalogue came with it, read
    // when the save was opened, perhaps before any command read one: the
    // end of the game needs its text.
    g.ShowEndText();
    g.ShowToolBorders();
    g.board_view_->ShowBuildings();
    g.comp_bar_->ShowChoice();
    g.patrons_->setText(ToQString(SignedText(g.session().PatronCount())));
  }
  emit g.LevelShown();
  LoadHighlight();
}

void Korvane::FlowView::LevelFailed(const std::string& message) {
  Korvane& g = game_;
  // Nothing of the level stays on show.
  g.comp_bar_->ShowToolbox();
  g.square_bar_->ShowCatalogue();
  g.game_grid_->DrawBoard();
  g.host_.MessageBox(message, "Korvane 5: the level cannot start",
                     MessageButtons::kOk, MessageIcon::kNone);
}

void Korvane::FlowView::BuildingsRemoved(int count) {
  for (int n = 1; n <= count; ++n) game_.blocks_->Destroy(n);
}

void Korvane::FlowView::RunBegun(int32_t week) {
  game_.week_->setText(ToQString("Week " + PlainText(week)));
  // A choice carried over from the last level is shown by the first tick,
  // or at once with the aid.
  if (game_.aids_.show_choice_at_once) game_.ShowChoice();
  game_.ShowFlags();
}

void Korvane::FlowView::RunStateChanged(RunState state) {
  game_.label3_->setText(RunStateText(state));
}

void Korvane::FlowView::BetweenTurns() {
  game_.label3_->setText(RunStateText(game_.session().run_state()));
}

void Korvane::FlowView::Ticked(int32_t) {
  game_.ShowChoice();
  RefreshPictures();
}

void Korvane::FlowView::WeekClosed(const WeekFigures& week) {
  Korvane& g = game_;
  g.week_->setText(ToQString("Week " + PlainText(week.week)));
  g.ShowBudget();
  g.patrons_->setText(ToQString(SignedText(week.patrons)));
  if (g.week_observer_) g.week_observer_();
  emit g.WeekClosed();
}

void Korvane::FlowView::LevelEnded(const LevelEnd&) {
  ++game_.level_ends_;
  // The level may end behind a window of play that lets the clock run:
  // that window goes first, so that the level's end stands alone.
  game_.host_.CloseRunningWindows();
  emit game_.LevelEnded();
}

void Korvane::FlowView::Acted(const PlayerAction& action, ActionResult result) {
  game_.board_view_->ShowAction(action, result);
}

void Korvane::FlowView::GameEnded(GameEnd how) {
  if (how == GameEnd::kQuit) emit game_.QuitGame();
}

// ---- What it asks ----

bool Korvane::FlowView::GoOn(const LevelEnd& end) {
  DoneLevelDialog& done = *game_.done_level_;
  const int played = end.level;
  if (end.outcome == LevelOutcome::kWon) {
    done.Label1()->setText("Congratulations!");
    done.Label2()->setText(
        ToQString("You have completed Level " + PlainText(played)));
    done.Label3()->setText(
        ToQString("Your passcode for Level " + PlainText(played + 1) + " is:"));
    done.Command1()->setText("Play Next Level");
  } else {
    const bool raided = end.outcome == LevelOutcome::kRaided;
    done.Label1()->setText(raided ? "Busted!" : "Sorry!");
    done.Label2()->setText(raided ? "The police have raided you."
                                  : "You have run out of time.");
    done.Label3()->setText(
        ToQString("Your passcode for Level " + PlainText(played) + " is:"));
    done.Command1()->setText("Retry Level");
  }
  done.Label4()->setText(ToQString(SignedText(end.passcode)));
  done.FitTexts();
  game_.host_.ShowModal(done);
  return done.GoOn();
}

bool Korvane::FlowView::StartOver() {
  game_.host_.ShowModal(*game_.end_game_);
  return !game_.end_game_->QuitChosen();
}

void Korvane::FlowView::Brief(int16_t) {
  game_.mission_->SetBackground(game_.host_.Picture(media::kBriefing));
  game_.host_.ShowModal(*game_.mission_);
}

// ---- The pictures ----

void Korvane::FlowView::LoadHighlight() {
  QPixmap light = game_.host_.Picture(media::kHighlight);
  game_.light_icon_->SetPicture(light, media::kHighlight);
  game_.slight_->SetPicture(light, media::kHighlight);
}

void Korvane::FlowView::RefreshPictures() {
  const BuildingTable& placed = game_.session().PlacedBlocks();
  ComponentEngine& engine = game_.session().engine();
  for (int i = 1; i <= placed.PlacedCount(); ++i) {
    const PlacedBlock b = placed.Entry(i);
    ImageElement* block = game_.Block(i);
    if (b.erased() || block == nullptr) continue;
    // Compared by file name: a picture is replaced only when the building's
    // look changes, not on every tick.
    const std::string file = engine.GetDisplay(b.component, b.unit);
    if (file != block->picture_file()) {
      block->SetPicture(game_.host_.Picture(file), file);
    }
  }
}

}  // namespace korvane
