// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "simulation.h"

#include <exception>
#include <utility>

#include "board/board_side.h"
#include "components/comp_record.h"
#include "game/level_snapshot.h"
#include "host/core_host.h"
#include "host/numbers.h"

namespace korvane {

Simulation::Simulation(CoreHost& host, int16_t level,
                       const std::vector<PlanAction>& plan,
                       std::optional<int> weeks, SimulationObserver& observer,
                       const SavedLevel* resume, std::string load_file)
    : host_(host),
      level_(level),
      plan_(plan),
      weeks_(weeks),
      observer_(observer),
      resume_(resume),
      load_file_(std::move(load_file)),
      own_table_(std::make_unique<LevelTable>(host)),
      engine_(own_table_->engine),
      session_(own_table_->session) {}

Simulation::Simulation(CoreHost& host, LevelTable& table, int16_t level,
                       const std::vector<PlanAction>& plan,
                       std::optional<int> weeks, SimulationObserver& observer,
                       const SavedLevel* rewind, const RandomSource* generator)
    : host_(host),
      level_(level),
      plan_(plan),
      weeks_(weeks),
      observer_(observer),
      resume_(rewind),
      rewind_(rewind != nullptr),
      generator_(generator),
      engine_(table.engine),
      session_(table.session) {}

SimResult Simulation::Run() {
  if (resume_ ? !Resume() : !Load()) {
    result_.status = SimResult::Status::kLoadFailed;
    return result_;
  }
  observer_.Loaded(session_);
  Play(resume_ != nullptr);
  return result_;
}

bool Simulation::Load() {
  try {
    session_.ReadCatalogue();
    const LevelCatalogue& catalogue = session_.catalogue();
    if (level_ > catalogue.LevelCount) {
      result_.error = "levinfo: the catalogue counts " +
                      PlainText(catalogue.LevelCount) +
                      " levels; there is no level " + PlainText(level_);
      return false;
    }
    session_.SetLevelNumber(level_);
    session_.LoadLevel(level_);
    return true;
  } catch (const std::exception& e) {
    result_.error = e.what();
    return false;
  }
}

bool Simulation::Resume() {
  try {
    if (rewind_) {
      RewindLevel(session_, *resume_, load_file_, generator_);
    } else {
      RestoreLevel(session_, *resume_, load_file_);
    }
  } catch (const std::exception& e) {
    result_.error = e.what();
    return false;
  }
  // The plan's lines before the save's week were done before it was saved.
  while (next_ < plan_.size() && plan_[next_].week < session_.WeekNumber()) {
    ++next_;
  }
  return true;
}

// The run loop. A resumed level enters it where its save was taken: where
// the plan acts after a tick (or after the first pass, whose second turn at
// the same tick runs no pass).
void Simulation::Play(bool resumed) {
  if (resumed) {
    Act();
  } else {
    session_.BeginRun();
  }
  while (Going()) {
    if (session_.Turn()) {
      Ended();
      return;
    }
    Act();
    if (!Going()) return;
    const TickResult tick = session_.Tick();
    if (tick.kind == TickResult::Kind::kWeekClosed ||
        tick.kind == TickResult::Kind::kLevelEnded) {
      observer_.WeekClosed(session_);
    }
    if (tick.kind == TickResult::Kind::kLevelEnded) {
      Ended();
      return;
    }
    Act();
  }
}

void Simulation::Ended() {
  switch (session_.outcome()) {
    case LevelOutcome::kWon:
      result_.outcome = "won";
      break;
    case LevelOutcome::kRaided:
      result_.outcome = "raid";
      break;
    case LevelOutcome::kOutOfTime:
    case LevelOutcome::kNone:
      result_.outcome = "time";
      break;
  }
  result_.passcode = PlainText(session_.passcode());
}

int Simulation::WeekLimit() const {
  return weeks_ ? *weeks_ : session_.level().WeekLimit + 1;
}

void Simulation::Act() {
  if (!Going()) return;
  observer_.ActionsDue(session_);
  const int week = session_.WeekNumber();
  if (week > WeekLimit()) {
    session_.SetRunState(RunState::kEnd);
    return;
  }
  while (next_ < plan_.size() && plan_[next_].week <= week) Do(plan_[next_++]);
  const bool more_this_week = next_ < plan_.size() && plan_[next_].week <= week;
  if (session_.Paused() && !more_this_week) {
    // Nothing will resume the clock: the run ends here, and says so.
    result_.outcome = "paused";
    session_.SetRunState(RunState::kEnd);
  }
}

void Simulation::Do(const PlanAction& a) {
  const std::string refusal = Refusal(a);
  if (refusal.empty()) {
    observer_.Done(a, session_);
  } else {
    observer_.Refused(a, refusal);
  }
}

std::string Simulation::Refusal(const PlanAction& a) {
  switch (a.kind) {
    case PlanAction::Kind::kPause:
    case PlanAction::Kind::kResume:
      if (session_.Paused() == (a.kind == PlanAction::Kind::kPause)) {
        return session_.Paused() ? "already paused" : "not paused";
      }
      session_.SetPaused(!session_.Paused());
      return "";
    case PlanAction::Kind::kDestroy: {
      if (!OnBoard(a.row, a.column)) return "no such square";
      const int n = session_.PlacedBlocks().BlockMap(a.row, a.column);
      if (n == 0) return "no building there";
      // The Destroy tool puts the toolbox's choice down.
      engine_.SetCompClicked(0);
      session_.ChooseErase();
      session_.DestroyEntry(n);
      return "";
    }
    case PlanAction::Kind::kBuild: {
      int16_t index = 0;
      for (int c = 1; c <= engine_.comp_count(); ++c) {
        if (engine_.record(c)->Name == a.name) index = static_cast<int16_t>(c);
      }
      if (index == 0) return "no component of that name";
      if (!OnBoard(a.row, a.column)) return "no such square";
      session_.ToolsOff();
      engine_.SetCompClicked(index);
      if (session_.PlacedBlocks().BlockMap(a.row, a.column) != 0) {
        return "the square is taken";
      }
      return BuildResultText(session_.Build(static_cast<int16_t>(a.row),
                                            static_cast<int16_t>(a.column)));
    }
  }
  return "";
}

}  // namespace korvane
