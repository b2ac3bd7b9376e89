// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "level_simulator.h"

#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/level_snapshot.h"
#include "game/save_file.h"
#include "host/core_host.h"
#include "host/numbers.h"

namespace korvane {

namespace {

// Writes one row per week boundary and a line per refused action, and takes
// the save when its week has come.
class WeekPrinter : public LevelObserver {
 public:
  WeekPrinter(const SimOptions& options, const LevelController& controller,
              std::ostream& out)
      : options_(options), controller_(controller), out_(out) {}

  // The table's header: the figures of every level, then a column for each
  // goal of this one, so that a writer sees which goal holds it back.
  void LevelShown(int16_t) override {
    if (header_written_) return;
    goal_columns_ = GoalColumns(controller_.session());
    WriteHeader();
  }

  void WriteHeader() {
    header_written_ = true;
    out_ << "week\tbudget\tpatrons\tincome\topcost\tsuspect\tgoals_met";
    for (const std::string& column : goal_columns_) out_ << '\t' << column;
    out_ << '\n';
  }

  void BetweenTurns() override {
    const LevelSession& session = controller_.session();
    if (saved_ || !options_.save_at ||
        session.WeekNumber() != *options_.save_at) {
      return;
    }
    saved_ = true;
    try {
      WriteSaveFile(options_.save_file,
                    CaptureLevel(session, std::filesystem::absolute(
                                              session.host().data().root())
                                              .string()));
    } catch (const std::exception& e) {
      error_ = e.what();
    }
  }

  void WeekClosed(const WeekFigures& week) override {
    if (options_.keep_weeks) {
      weeks_.push_back(RecordWeek(controller_.session()));
    }
    out_ << week.week << '\t' << week.budget << '\t' << week.patrons << '\t'
         << DecimalText(week.income) << '\t' << DecimalText(week.opcost) << '\t'
         << DecimalText(week.suspect) << '\t' << week.goals_met;
    for (const LevelSession::GoalReading& goal :
         controller_.session().goal_readings()) {
      out_ << '\t' << goal.total;
    }
    out_ << '\n';
  }

  void Acted(const PlayerAction& action, ActionResult result) override {
    if (result == ActionResult::kDone) return;
    // The tag is the action's place in the plan.
    out_ << "refused: " << options_.plan.actions[action.tag - 1].text << " ("
         << ActionResultText(result) << ")\n";
  }

  const std::string& error() const { return error_; }
  bool header_written() const { return header_written_; }
  std::vector<WeekRecord>& weeks() { return weeks_; }
  std::vector<std::string>& goal_columns() { return goal_columns_; }

 private:
  const SimOptions& options_;
  const LevelController& controller_;
  std::ostream& out_;
  bool saved_ = false;
  bool header_written_ = false;
  std::string error_;
  std::vector<WeekRecord> weeks_;
  std::vector<std::string> goal_columns_;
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
  PlainHost host(
      DataFolder(resume ? std::filesystem::path(resume->folder) : options.data),
      options.plan.seed.value_or(options.seed));
  LevelController controller(host);
  // A replay's level began with the sound and the pause it names.
  if (options.plan.sound) controller.session().PrimeSound(*options.plan.sound);
  if (options.plan.paused) controller.session().SetPaused(true);
  WeekPrinter printer(options, controller, out);
  SimStart start;
  if (resume) {
    start.save = &*resume;
    start.save_name = options.load_file;
  }
  start.plan_name = options.plan_file;
  Simulation simulation(controller, options.level, options.plan.actions,
                        options.weeks, printer, std::move(start));
  SimResult result = simulation.Run();
  // A level that did not load has no goals to head; its table stays empty.
  if (!printer.header_written()) printer.WriteHeader();
  result.weeks = std::move(printer.weeks());
  result.goal_columns = std::move(printer.goal_columns());
  if (result.status == SimResult::Status::kRan) {
    out << "outcome: " << SimOutcomeText(result.outcome) << "\n";
    if (result.outcome == SimOutcome::kPaused) {
      out << "stopped: the clock is paused in week "
          << simulation.session().WeekNumber()
          << " and the plan does not resume it\n";
    } else if (result.outcome != SimOutcome::kRunning) {
      out << "passcode: " << result.passcode << "\n";
    }
    if (!printer.error().empty()) result.error = printer.error();
  }
  return result;
}

}  // namespace korvane
