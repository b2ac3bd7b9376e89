// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level flow of the main control: the commands that start levels, the
// run loop, the clock's tick and the dialogs that brief and end a level.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "board/game_grid.h"
#include "board/image_element_set.h"
#include "board/square_bar.h"
#include "components/comp_bar.h"
#include "components/component_engine.h"
#include "game/code_form.h"
#include "game/korvane.h"
#include "game/level_snapshot.h"
#include "game/media_names.h"
#include "game/mission_dialog.h"
#include "game/outcome_dialogs.h"
#include "host/data_error.h"
#include "host/host.h"
#include "host/image_element.h"
#include "host/numbers.h"
#include "host/qt_text.h"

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
  RequestLevel({n, nullptr, {}});
}

bool Korvane::ResumeLevel(const SavedLevel& save,
                          const std::string& file_name) {
  try {
    // On a session of its own: the level in play stays as it is.
    CheckSavedLevel(save, file_name);
  } catch (const std::exception& e) {
    host_.MessageBox(e.what(), "Korvane 5: the saved level cannot be played",
                     MessageButtons::kOk, MessageIcon::kNone);
    return false;
  }
  if (flow_depth_ == 0) closing_ = false;
  RequestLevel(
      {save.level, std::make_shared<const SavedLevel>(save), file_name});
  return true;
}

void Korvane::WhenBetweenTurns(std::function<void()> act) {
  if (!LevelInProgress() || between_turns_) {
    act();
  } else {
    between_turns_acts_.push_back(std::move(act));
  }
}

void Korvane::RunWaitingActs() {
  // An act may ask for more; those run in their turn.
  while (!between_turns_acts_.empty()) {
    std::function<void()> act = std::move(between_turns_acts_.front());
    between_turns_acts_.erase(between_turns_acts_.begin());
    act();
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
    if (!between_turns_) {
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
  session_->SetPaused(!session_->Paused());
  ShowFlags();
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
        start.save ? StartSaved(start) : StartLevel(start.number);
    if (result == StartResult::kStarted && !pending_level_ && !closing_) {
      RunLevel(start.save != nullptr);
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
          next = LevelStart{session_->LevelNumber(), nullptr, {}};
        } else if (session_->run_state() == RunState::kQuit) {
          timer_->SetEnabled(false);
          emit QuitGame();
        }
        break;
      case StartResult::kStartOver:
        session_->SetLevelNumber(1);
        next = LevelStart{1, nullptr, {}};
        break;
      case StartResult::kFailed:
      case StartResult::kQuit:
        break;
    }
  }
}

Korvane::StartResult Korvane::StartLevel(int16_t n) {
  if (n > session_->catalogue().LevelCount) {
    host_.ShowModal(*end_game_);
    if (end_game_->QuitChosen()) {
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
  try {
    RestoreLevel(*session_, *start.save, start.save_name);
  } catch (const std::exception& e) {
    DropFailedLevel();
    host_.MessageBox(e.what(), "Korvane 5: the saved level cannot be played",
                     MessageButtons::kOk, MessageIcon::kNone);
    return StartResult::kFailed;
  }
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

void Korvane::RunLevel(bool resumed) {
  // A resumed level enters its loop where it was saved: between two turns,
  // with its clock and run state as they were.
  if (!resumed) session_->BeginRun();
  week_->setText(ToQString("Week " + PlainText(session_->WeekNumber())));
  // A choice carried over from the last level is shown by the first tick,
  // or at once with the aid.
  if (aids_.show_choice_at_once) ShowChoice();
  timer_->SetInterval(tick_interval_);
  timer_->SetEnabled(true);
  SetRunState(RunState::kGo);
  ShowFlags();
  while (session_->run_state() == RunState::kGo) {
    if (session_->Turn()) ShowLevelEnd(LevelOutcome::kWon);
    label3_->setText(RunStateText(session_->run_state()));
    between_turns_ = true;
    RunWaitingActs();
    host_.Yield(session_->run_state() == RunState::kGo);
    between_turns_ = false;
  }
  // What waited for a turn to end still runs, with the level stopped.
  RunWaitingActs();
}

void Korvane::OnTick() {
  const TickResult result = session_->Tick();
  if (result.kind == TickResult::Kind::kIgnored) return;

  ShowChoice();
  RefreshPictures();
  if (result.kind != TickResult::Kind::kTicked) {
    week_->setText(ToQString("Week " + PlainText(session_->WeekNumber())));
    ShowBudget();
    patrons_->setText(ToQString(SignedText(session_->PatronCount())));
    if (week_observer_) week_observer_();
    emit WeekClosed();
  }
  if (result.kind == TickResult::Kind::kLevelEnded) {
    // A raid in the week the time runs out shows both ends, the raid
    // first; the choice made in the second decides.
    ShowLevelEnd(result.outcome);
    if (result.also_out_of_time) ShowLevelEnd(LevelOutcome::kOutOfTime);
  }
}

void Korvane::SetTickInterval(int milliseconds) {
  tick_interval_ = milliseconds;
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

void Korvane::ShowLevelEnd(LevelOutcome outcome) {
  const LevelSession& s = *session_;
  DoneLevelDialog& done = *done_level_;
  timer_->SetEnabled(false);
  SetRunState(RunState::kStop);
  ++level_ends_;
  // The level may end behind a window of play that lets the clock run:
  // that window goes first, so that the level's end stands alone.
  host_.CloseRunningWindows();
  emit LevelEnded();
  const int played = s.PlayedLevel();
  if (outcome == LevelOutcome::kWon) {
    done.Label1()->setText("Congratulations!");
    done.Label2()->setText(
        ToQString("You have completed Level " + PlainText(played)));
    done.Label3()->setText(
        ToQString("Your passcode for Level " + PlainText(played + 1) + " is:"));
    done.Command1()->setText("Play Next Level");
  } else {
    const bool raided = outcome == LevelOutcome::kRaided;
    done.Label1()->setText(raided ? "Busted!" : "Sorry!");
    done.Label2()->setText(raided ? "The police have raided you."
                                  : "You have run out of time.");
    done.Label3()->setText(
        ToQString("Your passcode for Level " + PlainText(played) + " is:"));
    done.Command1()->setText("Retry Level");
  }
  done.Label4()->setText(ToQString(SignedText(s.passcode())));
  done.FitTexts();
  host_.ShowModal(done);
  SetRunState(done.GoOn() ? RunState::kNew : RunState::kQuit);
}

}  // namespace korvane
