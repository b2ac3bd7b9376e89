// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level flow of the main control: the commands that start levels, the
// briefing, and the views' part in the controller's run loop: the clock,
// the state shown in the elements, and the dialogs that end a level.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "board/view/game_grid.h"
#include "board/view/image_element_set.h"
#include "board/view/square_bar.h"
#include "components/component_engine.h"
#include "components/view/comp_bar.h"
#include "game/level_snapshot.h"
#include "game/media_names.h"
#include "game/view/code_form.h"
#include "game/view/korvane.h"
#include "game/view/korvane_flow_view.h"
#include "game/view/mission_dialog.h"
#include "game/view/outcome_dialogs.h"
#include "host/data_error.h"
#include "host/numbers.h"
#include "host/qt/host.h"
#include "host/qt/image_element.h"
#include "host/qt/qt_text.h"

namespace korvane {

bool Korvane::TryReadCatalogue() {
  try {
    session_->ReadCatalogue();
  } catch (const DataError& e) {
    ReportDataError(e);
    return false;
  }
  end_game_->Label2()->setText(ToQString(session_->catalogue().EndText));
  end_game_->FitTexts();
  return true;
}

bool Korvane::LevelInProgress() const {
  return flow_depth_ > 0 && session_->run_state() == RunState::kGo;
}

void Korvane::StartGame() {
  if (LevelInProgress() &&
      host_.MessageBox("Do you really wish to start a new game?", "Start Game?",
                       MessageButtons::kYesNo,
                       MessageIcon::kQuestion) != MessageAnswer::kYes) {
    return;
  }
  PlayLevel(1);
}

void Korvane::EnterCode() {
  if (!TryReadCatalogue()) return;
  code_form_->Levels()->setText("50");
  code_form_->CodeText()->setText("");
  code_form_->SetLevelInProgress(LevelInProgress());
  const int ends = level_ends_;
  host_.ShowModal(*code_form_, PlayClock());
  // A level that ended behind the box closed it: its answer comes too late.
  if (level_ends_ != ends) return;
  const int16_t n = code_form_->ChosenLevel();
  if (n != -1) PlayLevel(n);
}

void Korvane::PlayLevel(int16_t n) {
  // A command from the player or the host starts afresh what a shutdown
  // ended; within a running flow the flow decides.
  if (flow_depth_ == 0) closing_ = false;
  if (start_guard_ && !start_guard_()) return;
  if (!TryReadCatalogue()) return;
  session_->SetLevelNumber(n);
  RequestLevel({n, nullptr});
}

bool Korvane::ResumeLevel(const SavedLevel& save,
                          const std::string& file_name) {
  std::shared_ptr<OpenedLevel> opened;
  try {
    opened = OpenLevel(save, file_name);
  } catch (const std::exception& e) {
    host_.MessageBox(e.what(), "Korvane 5: the saved level cannot be played",
                     MessageButtons::kOk, MessageIcon::kNone);
    return false;
  }
  ResumeOpened(std::move(opened));
  return true;
}

std::shared_ptr<OpenedLevel> Korvane::OpenLevel(const SavedLevel& save,
                                                const std::string& file_name) {
  // Beside the game: the level in play stays as it is until the opened one
  // takes its place.
  return std::make_shared<OpenedLevel>(
      OpenSavedLevel(controller_->host(), save, file_name));
}

void Korvane::ResumeOpened(std::shared_ptr<OpenedLevel> opened) {
  if (flow_depth_ == 0) closing_ = false;
  const int16_t level = opened->session->PlayedLevel();
  RequestLevel({level, std::move(opened)});
}

void Korvane::WhenBetweenTurns(std::function<void()> act) {
  if (!LevelInProgress() || controller_->BetweenTurnsNow()) {
    act();
  } else {
    controller_->Defer(std::move(act));
  }
}

void Korvane::RestartLevel() {
  if (!session_->CatalogueRead()) return;
  const int ends = level_ends_;
  const MessageAnswer answer = host_.MessageBox(
      "Do you really wish to restart this level?", "Restart Level?",
      MessageButtons::kYesNo, MessageIcon::kQuestion, PlayClock());
  // A level that ended behind the question closed it: the answer is late.
  if (level_ends_ != ends) return;
  if (answer == MessageAnswer::kYes) SetRunState(RunState::kNew);
}

void Korvane::RulesHelp() { emit ShowRules(); }

void Korvane::QuitKorvane() {
  const int ends = level_ends_;
  const MessageAnswer answer = host_.MessageBox(
      "Do you really wish to quit Korvane 5?", "Quit Korvane 5?",
      MessageButtons::kYesNo, MessageIcon::kQuestion, PlayClock());
  if (level_ends_ != ends) return;
  if (answer == MessageAnswer::kYes) Quit();
}

void Korvane::Quit() {
  if (LevelInProgress() && level_keeper_) {
    if (!controller_->BetweenTurnsNow()) {
      // A pass or a tick is under way: the level is kept once it is whole.
      WhenBetweenTurns([this] { Quit(); });
      return;
    }
    if (!level_keeper_()) return;
  }
  closing_ = true;
  timer_->SetEnabled(false);
  SetRunState(RunState::kStop);
  emit QuitGame();
}

void Korvane::TogglePause() {
  // Also before the first level: the flag carries into it.
  if (session_->Paused()) {
    controller_->Resume();
  } else {
    controller_->Pause();
  }
}

void Korvane::ToggleSound() {
  session_->SetSoundOn(!session_->SoundOn());
  ShowFlags();
}

void Korvane::RemoveBuildings() {
  for (int n = 1; n <= session_->PlacedBlocks().PlacedCount(); ++n) {
    blocks_->Destroy(n);
  }
  session_->RemoveBuildings();
}

void Korvane::RequestLevel(LevelStart start) {
  if (flow_depth_ > 0) {
    // A level is under way: its loop and clock end first; the flow that
    // runs it removes its buildings and starts level n when the loop has
    // returned, so the old level's buildings and units go together. The
    // old level's pass or tick stops at its next yield.
    pending_level_ = std::move(start);
    timer_->SetEnabled(false);
    SetRunState(RunState::kStop);
    return;
  }
  RemoveBuildings();
  PlayFrom(std::move(start));
}

void Korvane::PlayFrom(LevelStart first) {
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } depth(flow_depth_);
  std::optional<LevelStart> next = std::move(first);
  while (next && !closing_) {
    const LevelStart start = std::move(*next);
    next.reset();
    pending_level_.reset();
    const StartResult result =
        start.opened ? StartSaved(start) : StartLevel(start.number);
    if (result == StartResult::kStarted && !pending_level_ && !closing_) {
      RunLevel(start.opened != nullptr);
    }
    if (pending_level_ && !closing_) {
      // A command chose another level meanwhile.
      RemoveBuildings();
      next = pending_level_;
      continue;
    }
    switch (result) {
      case StartResult::kStarted:
        if (session_->run_state() == RunState::kNew) {
          RemoveBuildings();
          next = LevelStart{session_->LevelNumber(), nullptr};
        } else if (session_->run_state() == RunState::kQuit) {
          timer_->SetEnabled(false);
          emit QuitGame();
        }
        break;
      case StartResult::kStartOver:
        session_->SetLevelNumber(1);
        next = LevelStart{1, nullptr};
        break;
      case StartResult::kFailed:
      case StartResult::kQuit:
        break;
    }
  }
}

Korvane::StartResult Korvane::StartLevel(int16_t n) {
  if (n > session_->catalogue().LevelCount) {
    if (!flow_view_->StartOver()) {
      timer_->SetEnabled(false);
      emit QuitGame();
      return StartResult::kQuit;
    }
    return TryReadCatalogue() ? StartResult::kStartOver : StartResult::kFailed;
  }
  try {
    session_->LoadLevel(n);
  } catch (const std::exception& e) {
    DropFailedLevel();
    ReportDataError(e);
    return StartResult::kFailed;
  }
  ShowLevel();
  emit LevelShown();
  if (pending_level_ || closing_) return StartResult::kFailed;
  LoadHighlight();
  mission_->SetBackground(host_.Picture(media::kBriefing));
  host_.ShowModal(*mission_);
  return StartResult::kStarted;
}

Korvane::StartResult Korvane::StartSaved(const LevelStart& start) {
  OpenedLevel& opened = *start.opened;
  if (opened.session == nullptr) return StartResult::kFailed;
  controller_->Adopt(std::move(opened));
  BindViews();
  ShowLevel();
  ShowToolBorders();
  ShowBuildings();
  comp_bar_->ShowChoice();
  patrons_->setText(ToQString(SignedText(session_->PatronCount())));
  emit LevelShown();
  if (pending_level_ || closing_) return StartResult::kFailed;
  // The player has read the briefing: the level goes on at once.
  LoadHighlight();
  return StartResult::kStarted;
}

void Korvane::BindViews() {
  session_ = &controller_->session();
  comp_bar_->SetEngine(controller_->engine());
  square_bar_->SetCatalogue(controller_->squares());
}

void Korvane::DropFailedLevel() {
  timer_->SetEnabled(false);
  SetRunState(RunState::kStop);
  comp_bar_->ShowToolbox();
  square_bar_->ShowCatalogue();
  game_grid_->DrawBoard();
}

void Korvane::LoadHighlight() {
  QPixmap light = host_.Picture(media::kHighlight);
  light_icon_->SetPicture(light, media::kHighlight);
  slight_->SetPicture(light, media::kHighlight);
}

void Korvane::RunLevel(bool resumed) { controller_->RunLevel(resumed); }

void Korvane::SetTickInterval(int milliseconds) {
  controller_->set_tick_interval(milliseconds);
  timer_->SetInterval(milliseconds);
}

void Korvane::RefreshPictures() {
  const BuildingTable& placed = session_->PlacedBlocks();
  ComponentEngine& engine = session_->engine();
  for (int i = 1; i <= placed.PlacedCount(); ++i) {
    const PlacedBlock b = placed.Entry(i);
    ImageElement* block = Block(i);
    if (b.erased() || block == nullptr) continue;
    // Compared by file name: a picture is replaced only when the building's
    // look changes, not on every tick.
    const std::string file = engine.GetDisplay(b.component, b.unit);
    if (file != block->picture_file()) {
      block->SetPicture(host_.Picture(file), file);
    }
  }
}

void Korvane::ShowWeek(const WeekFigures& week) {
  week_->setText(ToQString("Week " + PlainText(week.week)));
  ShowBudget();
  patrons_->setText(ToQString(SignedText(week.patrons)));
  if (week_observer_) week_observer_();
  emit WeekClosed();
}

void Korvane::ShowLevelEnded() {
  ++level_ends_;
  // The level may end behind a window of play that lets the clock run:
  // that window goes first, so that the level's end stands alone.
  host_.CloseRunningWindows();
  emit LevelEnded();
}

bool Korvane::AskGoOn(const LevelEnd& end) {
  DoneLevelDialog& done = *done_level_;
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
  host_.ShowModal(done);
  return done.GoOn();
}

// ---- What the controller tells and asks ----

void Korvane::FlowView::Start(int milliseconds) {
  game_.timer_->SetInterval(milliseconds);
  game_.timer_->SetEnabled(true);
}

void Korvane::FlowView::Stop() { game_.timer_->SetEnabled(false); }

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
  game_.label3_->setText(RunStateText(game_.session_->run_state()));
}

void Korvane::FlowView::Ticked(int32_t) {
  game_.ShowChoice();
  game_.RefreshPictures();
}

void Korvane::FlowView::WeekClosed(const WeekFigures& week) {
  game_.ShowWeek(week);
}

void Korvane::FlowView::LevelEnded(const LevelEnd&) { game_.ShowLevelEnded(); }

void Korvane::FlowView::Acted(const PlayerAction& action, ActionResult result) {
  game_.ShowAction(action, result);
}

bool Korvane::FlowView::GoOn(const LevelEnd& end) { return game_.AskGoOn(end); }

bool Korvane::FlowView::StartOver() {
  game_.host_.ShowModal(*game_.end_game_);
  return !game_.end_game_->QuitChosen();
}

}  // namespace korvane
