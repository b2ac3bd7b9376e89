// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "level_simulator.h"

#include <exception>

#include "board/board_side.h"
#include "board/square_catalogue.h"
#include "components/comp_record.h"
#include "components/component_engine.h"
#include "game/level_session.h"
#include "game/level_snapshot.h"
#include "game/save_file.h"
#include "host/core_host.h"
#include "host/numbers.h"

namespace korvane {

namespace {

// Plays one level on a LevelSession. The loop turns as the game's own run
// loop does, and the plan acts where the game would hand control to its
// host: after the first pass of the level (week 1), and right after each
// tick of the clock.
class Simulation {
 public:
  Simulation(const SimOptions& options, const SavedLevel* resume,
             std::ostream& out)
      : options_(options),
        resume_(resume),
        out_(out),
        host_(DataFolder(resume ? std::filesystem::path(resume->folder)
                                : options.data),
              options.seed),
        engine_(host_),
        session_(host_, engine_, squares_) {}

  SimResult Run() {
    out_ << "week\tbudget\tpatrons\tincome\topcost\tsuspect\tgoals_met\n";
    if (resume_ ? !Resume() : !Load()) {
      result_.status = SimResult::Status::kLoadFailed;
      return result_;
    }
    Play(resume_ != nullptr);
    out_ << "outcome: " << result_.outcome << "\n";
    if (result_.outcome != "running") {
      out_ << "passcode: " << result_.passcode << "\n";
    }
    return result_;
  }

 private:
  bool Load() {
    try {
      session_.ReadCatalogue();
      const int16_t n = options_.level;
      const LevelCatalogue& catalogue = session_.catalogue();
      if (n > catalogue.LevelCount) {
        result_.error = "levinfo: the catalogue counts " +
                        PlainText(catalogue.LevelCount) +
                        " levels; there is no level " + PlainText(n);
        return false;
      }
      session_.SetLevelNumber(n);
      session_.LoadLevel(n);
      return true;
    } catch (const std::exception& e) {
      result_.error = e.what();
      return false;
    }
  }

  bool Resume() {
    try {
      RestoreLevel(session_, *resume_, options_.load_file);
    } catch (const std::exception& e) {
      result_.error = e.what();
      return false;
    }
    // The plan's lines before the save's week were done before it was saved.
    const auto& plan = options_.plan;
    while (next_ < plan.size() && plan[next_].week < session_.WeekNumber()) {
      ++next_;
    }
    return true;
  }

  bool Going() const { return session_.run_state() == RunState::kGo; }

  // The run loop. A resumed level enters it where its save was taken: where
  // the plan acts after a tick (or after the first pass, whose second turn
  // at the same tick runs no pass).
  void Play(bool resumed) {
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
        PrintWeek();
      }
      if (tick.kind == TickResult::Kind::kLevelEnded) {
        Ended();
        return;
      }
      Act();
    }
  }

  void SaveIfDue() {
    if (saved_ || !options_.save_at ||
        session_.WeekNumber() != *options_.save_at) {
      return;
    }
    saved_ = true;
    try {
      WriteSaveFile(
          options_.save_file,
          CaptureLevel(
              session_,
              std::filesystem::absolute(host_.data().root()).string()));
    } catch (const std::exception& e) {
      result_.error = e.what();
    }
  }

  void Ended() {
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

  int WeekLimit() const {
    return options_.weeks ? *options_.weeks : session_.level().WeekLimit + 1;
  }

  void Act() {
    if (!Going()) return;
    SaveIfDue();
    const int week = session_.WeekNumber();
    if (week > WeekLimit()) {
      session_.SetRunState(RunState::kEnd);
      return;
    }
    const auto& plan = options_.plan;
    while (next_ < plan.size() && plan[next_].week <= week) Do(plan[next_++]);
    const bool more_this_week = next_ < plan.size() && plan[next_].week <= week;
    if (session_.Paused() && !more_this_week) {
      // Nothing will resume the clock: the run ends here.
      session_.SetRunState(RunState::kEnd);
    }
  }

  void Do(const PlanAction& a) {
    const std::string refusal = Refusal(a);
    if (!refusal.empty()) {
      out_ << "refused: " << a.text << " (" << refusal << ")\n";
    }
  }

  std::string Refusal(const PlanAction& a) {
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
          if (engine_.record(c)->Name == a.name)
            index = static_cast<int16_t>(c);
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

  void PrintWeek() {
    result_.weeks.push_back(RecordWeek(session_));
    out_ << session_.WeekNumber() << '\t' << session_.BudgetAmount() << '\t'
         << session_.PatronCount() << '\t'
         << DecimalText(session_.last_income()) << '\t'
         << DecimalText(session_.last_opcost()) << '\t'
         << DecimalText(session_.last_suspect()) << '\t' << session_.GoalsMet()
         << '\n';
  }

  const SimOptions& options_;
  const SavedLevel* resume_;
  std::ostream& out_;
  PlainHost host_;
  ComponentEngine engine_;
  SquareCatalogue squares_;
  LevelSession session_;
  SimResult result_;
  std::size_t next_ = 0;
  bool saved_ = false;
};

}  // namespace

SimResult RunLevel(const SimOptions& options, std::ostream& out) {
  std::optional<SavedLevel> resume;
  if (!options.load_file.empty()) {
    try {
      resume = ReadSaveFile(options.load_file);
    } catch (const SaveError& e) {
      SimResult result;
      result.status = SimResult::Status::kLoadFailed;
      result.error = e.what();
      return result;
    }
  }
  Simulation simulation(options, resume ? &*resume : nullptr, out);
  return simulation.Run();
}

}  // namespace korvane
