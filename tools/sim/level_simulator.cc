#include "level_simulator.h"

#include <QDialog>
#include <QLabel>
#include <QString>

#include "game/game_clock.h"
#include "game/korvane.h"
#include "game/outcome_dialogs.h"
#include "game/player_actions.h"
#include "host/image_element.h"
#include "host/numbers.h"
#include "host/scripted_host.h"

namespace korvane {

namespace {

class Simulation {
 public:
  Simulation(const SimOptions& options, std::ostream& out)
      : options_(options),
        out_(out),
        host_(DataFolder(options.data), options.seed),
        game_(host_) {
    game_.InitBoard();
    host_.SetDefaultDialogAnswer([this](QDialog& d) { Answer(d); });
    host_.SetYieldHook([this](bool) { Act(); });
    game_.clock().set_week_observer([this] { PrintWeek(); });
  }

  SimResult Run() {
    out_ << "week\tbudget\tpatrons\tincome\topcost\tsuspect\tgoals_met\n";
    game_.PlayLevel(options_.level);
    if (!started_) {
      result_.status = SimResult::Status::kLoadFailed;
      result_.error = host_.messages().empty() ? "the level did not start"
                                               : host_.messages().back().text;
      return result_;
    }
    out_ << "outcome: " << result_.outcome << "\n";
    if (result_.outcome != "running") {
      out_ << "passcode: " << result_.passcode << "\n";
    }
    return result_;
  }

 private:
  void Answer(QDialog& dialog) {
    const QString name = dialog.objectName();
    if (name == "Mission") {
      started_ = true;
      ScriptedHost::Press("Command1")(dialog);
    } else if (name == "DoneLevel") {
      auto& done = static_cast<DoneLevelDialog&>(dialog);
      if (!ended_) {
        ended_ = true;
        QString heading = done.Label1()->text();
        result_.outcome = heading == "Congratulations!" ? "won"
                          : heading == "Busted!"        ? "raid"
                                                        : "time";
        result_.passcode = done.Label4()->text().trimmed().toStdString();
      }
      ScriptedHost::Press("Command2")(dialog);  // the run stops here
    } else if (name == "Info") {
      ScriptedHost::Press("Command1")(dialog);
    } else {
      // EndGame quits, CodeForm cancels: the simulator plays one level.
      ScriptedHost::Press(name == "CodeForm" ? "Command2" : "Command1")(dialog);
    }
  }

  int WeekLimit() const {
    return options_.weeks ? *options_.weeks : game_.level().WeekLimit + 1;
  }

  void Act() {
    if (game_.RunState() != "Go") return;
    const int week = game_.WeekNumber();
    if (week > WeekLimit()) {
      game_.ShutDown();
      return;
    }
    while (next_ < options_.plan.size() && options_.plan[next_].week <= week) {
      Do(options_.plan[next_++]);
    }
    bool more_this_week =
        next_ < options_.plan.size() && options_.plan[next_].week <= week;
    if (game_.Paused() && !more_this_week) {
      // Nothing will resume the clock: the run ends here.
      game_.ShutDown();
    }
  }

  void Refuse(const PlanAction& a, const std::string& why) {
    out_ << "refused: " << a.text << " (" << why << ")\n";
  }

  void Do(const PlanAction& a) {
    std::string refusal;
    switch (a.kind) {
      case PlanAction::Kind::kPause:
      case PlanAction::Kind::kResume:
        if (game_.Paused() == (a.kind == PlanAction::Kind::kPause)) {
          refusal = game_.Paused() ? "already paused" : "not paused";
        } else {
          emit game_.Pause()->Click();
        }
        break;
      case PlanAction::Kind::kDestroy:
        refusal = PlayerDestroy(game_, a.row, a.column);
        break;
      case PlanAction::Kind::kBuild:
        refusal = PlayerBuild(game_, a.name, a.row, a.column);
        break;
    }
    if (!refusal.empty()) Refuse(a, refusal);
  }

  void PrintWeek() {
    const GameClock& clock = game_.clock();
    out_ << game_.WeekNumber() << '\t' << game_.BudgetAmount() << '\t'
         << game_.PatronCount() << '\t' << DecimalText(clock.last_income())
         << '\t' << DecimalText(clock.last_opcost()) << '\t'
         << DecimalText(clock.last_suspect()) << '\t' << game_.GoalsMet()
         << '\n';
  }

  const SimOptions& options_;
  std::ostream& out_;
  ScriptedHost host_;
  Korvane game_;
  SimResult result_;
  std::size_t next_ = 0;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace

SimResult RunLevel(const SimOptions& options, std::ostream& out) {
  Simulation simulation(options, out);
  return simulation.Run();
}

}  // namespace korvane
