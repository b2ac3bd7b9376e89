// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan_runner.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "board/board_side.h"
#include "board/square_catalogue.h"
#include "components/unit_roster.h"
#include "game/level_snapshot.h"
#include "host/core_host.h"
#include "host/numbers.h"
#include "sim/simulation.h"

namespace korvane {

namespace {

// The simulator's host without its record of sounds, which thousands of
// runs would only pile up. Its random numbers are the simulator's.
constexpr PlainHost::Sounds kNoSoundRecord = PlainHost::Sounds::kDropped;

// Fills the facts the searches work from when the level is shown, before any week is played: the
// level's limits, budget and goals, and for each kind numbered 1 to comp_count its name, price,
// every board square that can hold it, and its requests and replies in engine order.
class FactsReader : public LevelObserver {
 public:
  FactsReader(const LevelController& controller, LevelFacts& facts)
      : controller_(controller), facts_(facts) {}

  void LevelShown(int16_t) override {
    const LevelSession& session = controller_.session();
    const LevelData& level = session.level();
    const ComponentEngine& engine = session.engine();
    facts_.week_limit = level.WeekLimit;
    facts_.raid_limit = level.RaidLimit;
    facts_.budget = level.BudgetAmount;
    for (const LevelGoal& goal : level.goals) {
      // A goal limit that is not read as a number becomes 0.
      facts_.goals.push_back(
          {goal.attribute, StrictNumber(goal.limit).value_or(0)});
    }
    for (int c = 1; c <= engine.comp_count(); ++c) {
      LevelFacts::Comp comp;
      comp.name = engine.record(c)->Name;
      comp.price = session.Price(c);
      // Squares go in row-major order, rows and columns from 1 to kBoardSide.
      for (int row = 1; row <= kBoardSide; ++row) {
        for (int column = 1; column <= kBoardSide; ++column) {
          if (session.squares().CanHold(session.BoardLayout(row, column),
                                        comp.name)) {
            comp.squares.emplace_back(row, column);
          }
        }
      }
      for (int k = 1; k <= engine.GetReqNo(static_cast<int16_t>(c)); ++k) {
        comp.requests.push_back(engine.GetRequest(static_cast<int16_t>(c),
                                                  static_cast<int16_t>(k)));
      }
      for (int k = 1; k <= engine.GetPliNo(static_cast<int16_t>(c)); ++k) {
        comp.replies.push_back(
            engine.GetReply(static_cast<int16_t>(c), static_cast<int16_t>(k)));
      }
      facts_.comps.push_back(std::move(comp));
    }
  }

 private:
  const LevelController& controller_;
  LevelFacts& facts_;
};

// Keeps the figures of a run as the simulation reports them, and with
// `stops` a stop as each week's actions fall due. A resumed run goes on
// from the figures it is given.
class RunRecorder : public LevelObserver {
 public:
  // One AttbTotal per goal, in the facts' order, so each week's goals line up with
  // LevelFacts::goals; with empty facts no goal is totalled.
  RunRecorder(const LevelController& controller, const LevelFacts& facts,
              PlanRun& run, bool resumed,
              std::vector<std::shared_ptr<const PlayedPlan::Stop>>* stops,
              const std::string& folder)
      : controller_(controller),
        run_(run),
        resumed_(resumed),
        stops_(stops),
        folder_(folder) {
    for (const LevelFacts::Goal& goal : facts.goals) {
      goals_.emplace_back(goal.attribute);
    }
  }

  void LevelShown(int16_t) override {
    // A resumed run keeps the figures copied from its stop; only a fresh run starts its lowest
    // budget and first budget entry from the starting budget.
    if (resumed_) return;
    const LevelSession& session = controller_.session();
    run_.lowest_budget = session.BudgetAmount();
    run_.budget_at_week.push_back(session.BudgetAmount());
  }

  void BetweenTurns() override {
    const LevelSession& session = controller_.session();
    // One stop a week, at its first moment between turns: stops_[k] is week k + 1. Heard before
    // the Simulation acts, so the save holds the level as that week's actions fall due. A play
    // resumed in week w with w - 1 stops takes its first new stop in week w.
    if (stops_ == nullptr ||
        session.WeekNumber() != static_cast<int>(stops_->size()) + 1) {
      return;
    }
    auto stop = std::make_shared<PlayedPlan::Stop>();
    // The generator's state is kept with the save, to be set again when a play rewinds to it.
    stop->save = CaptureLevel(session, folder_, &stop->random);
    // A copy of the figures so far, so a play resumed here carries on its minima, maxima and week
    // list.
    stop->run = run_;
    stops_->push_back(std::move(stop));
  }

  void WeekClosed(const WeekFigures& figures) override {
    const LevelSession& session = controller_.session();
    PlanRun::Week week;
    week.week = figures.week;
    week.budget = figures.budget;
    // Suspicion is kept as its whole part, saturated to the int16 range.
    week.suspect = SaturateInt16(WholePart(figures.suspect));
    for (const AttbTotal& goal : goals_) {
      week.goals.push_back(session.engine().TotalAttb(goal));
    }
    // Replaced each week, so it holds the latest week's goal readings only.
    run_.last_goals.clear();
    for (const LevelSession::GoalReading& goal : session.goal_readings()) {
      run_.last_goals.push_back({goal.total, goal.met});
    }
    run_.lowest_budget = std::min(run_.lowest_budget, week.budget);
    run_.highest_suspect = std::max(run_.highest_suspect, week.suspect);
    run_.budget_at_week.push_back(week.budget);
    run_.weeks.push_back(std::move(week));
  }

  void Acted(const PlayerAction&, ActionResult result) override {
    // Budget is sampled after each done action as well as each week, so a dip between weeks is
    // caught; refused gets one entry per action, in the order acted.
    const bool done = result == ActionResult::kDone;
    if (done) {
      run_.lowest_budget =
          std::min(run_.lowest_budget, controller_.session().BudgetAmount());
    }
    run_.refused.push_back(!done);
  }

 private:
  const LevelController& controller_;
  std::vector<AttbTotal> goals_;
  PlanRun& run_;
  bool resumed_;
  std::vector<std::shared_ptr<const PlayedPlan::Stop>>* stops_;
  const std::string folder_;
};

// Paused and still-running runs both map to kRunning: neither won nor lost.
PlanRun::Outcome OutcomeOf(const SimResult& result) {
  switch (result.outcome) {
    case SimOutcome::kWon:
      return PlanRun::Outcome::kWon;
    case SimOutcome::kRaided:
      return PlanRun::Outcome::kRaided;
    case SimOutcome::kOutOfTime:
      return PlanRun::Outcome::kOutOfTime;
    case SimOutcome::kRunning:
    case SimOutcome::kPaused:
      break;
  }
  return PlanRun::Outcome::kRunning;
}

}  // namespace

const char* OutcomeText(PlanRun::Outcome outcome) {
  switch (outcome) {
    case PlanRun::Outcome::kWon:
      return "won";
    case PlanRun::Outcome::kRaided:
      return "raid";
    case PlanRun::Outcome::kOutOfTime:
      return "time";
    case PlanRun::Outcome::kRunning:
      return "running";
  }
  return "";
}

// Each build becomes a build action for kind b.comp, numbered from 1. The text quotes the name so
// names with blanks read back: week 3, kind Mast, row 4, column 7 gives 3 build "Mast" 4 7.
std::vector<PlanAction> ToActions(const std::vector<Build>& plan,
                                  const LevelFacts& facts) {
  std::vector<PlanAction> actions;
  actions.reserve(plan.size());
  for (const Build& b : plan) {
    PlanAction a;
    a.week = b.week;
    a.kind = PlanAction::Kind::kBuild;
    a.name = facts.comps[b.comp - 1].name;
    a.row = b.row;
    a.column = b.column;
    a.text = std::to_string(b.week) + " build \"" + a.name + "\" " +
             std::to_string(b.row) + " " + std::to_string(b.column);
    actions.push_back(std::move(a));
  }
  return actions;
}

// A "# " comment line, then one line per build, in the form ParsePlan reads.
std::string PlanText(const std::vector<Build>& plan, const LevelFacts& facts,
                     const std::string& comment) {
  std::ostringstream out;
  out << "# " << comment << "\n";
  for (const PlanAction& a : ToActions(plan, facts)) out << a.text << "\n";
  return out.str();
}

// The earliest week whose actions can differ, taking both plans as sorted by week: builds before
// the first unequal pair are shared. Base weeks 2, 4, 6 against plan weeks 2, 5 part at index 1,
// giving min(5, 4) = 4. Equal plans give INT_MAX, which the callers below treat as past every
// stop.
int FirstDifferentWeek(const std::vector<Build>& plan,
                       const std::vector<Build>& base) {
  const std::size_t common = std::min(plan.size(), base.size());
  std::size_t i = 0;
  while (i < common && plan[i] == base[i]) ++i;
  if (i == plan.size() && i == base.size()) {
    return std::numeric_limits<int>::max();
  }
  // plan is a prefix of base, so the first change is base's next build.
  if (i == plan.size()) return base[i].week;
  if (i == base.size()) return plan[i].week;
  return std::min(plan[i].week, base[i].week);
}

// The runner's host and objects, with the level loaded on them, and the
// level's start: the stop as the first week's actions fall due.
struct PlanRunner::Table {
  // host is declared before controller, so it is built first and destroyed last.
  Table(const std::filesystem::path& data, uint64_t seed)
      : host(DataFolder(data), seed, kNoSoundRecord), controller(host) {}
  PlainHost host;
  LevelController controller;
  std::shared_ptr<const PlayedPlan::Stop> start;
};

// Nothing is loaded here; Loaded does it on first use.
PlanRunner::PlanRunner(std::filesystem::path data, int16_t level, uint64_t seed)
    : data_(std::move(data)), level_(level), seed_(seed) {}

PlanRunner::~PlanRunner() = default;
PlanRunner::PlanRunner(PlanRunner&&) noexcept = default;
PlanRunner& PlanRunner::operator=(PlanRunner&&) noexcept = default;

// A host and controller of its own, dropped on return. With 0 weeks the run ends at its first
// moment between turns, so no week is played; FactsReader has filled the facts by then.
LevelFacts PlanRunner::ReadFacts() {
  LevelFacts facts;
  PlainHost host(DataFolder(data_), seed_, kNoSoundRecord);
  LevelController controller(host);
  FactsReader reader(controller, facts);
  const std::vector<PlanAction> none;
  Simulation simulation(controller, level_, none, 0, reader);
  const SimResult result = simulation.Run();
  if (result.status == SimResult::Status::kLoadFailed) {
    throw std::runtime_error(result.error);
  }
  return facts;
}

PlanRunner::Table& PlanRunner::Loaded() {
  // Loaded once per runner; every Play rewinds this same controller.
  if (table_) return *table_;
  auto table = std::make_unique<Table>(data_, seed_);
  // No week is played: the run stops where the first week's actions fall
  // due, which is the stop every play starts from.
  const LevelFacts none;
  PlanRun run;
  std::vector<std::shared_ptr<const PlayedPlan::Stop>> stops;
  RunRecorder recorder(table->controller, none, run, false, &stops,
                       data_.string());
  const std::vector<PlanAction> no_actions;
  Simulation simulation(table->controller, level_, no_actions, 0, recorder);
  const SimResult result = simulation.Run();
  if (result.status == SimResult::Status::kLoadFailed) {
    throw std::runtime_error(result.error);
  }
  // No stop means the level ended before its first moment between turns.
  if (stops.empty()) {
    throw std::runtime_error("level " + std::to_string(level_) +
                             " ended before its first week");
  }
  table->start = stops.front();
  // table_ is set only after every check passes, so a throw leaves nothing cached and the next
  // call loads again.
  table_ = std::move(table);
  return *table_;
}

PlanRun PlanRunner::Play(
    const std::vector<Build>& plan, const LevelFacts& facts,
    const PlayedPlan::Stop& from,
    std::vector<std::shared_ptr<const PlayedPlan::Stop>>* stops) {
  Table& table = Loaded();
  // The run starts from the stop's figures; RunRecorder adds to them.
  PlanRun run = from.run;
  RunRecorder recorder(table.controller, facts, run, true, stops,
                       data_.string());
  const std::vector<PlanAction> actions = ToActions(plan, facts);
  SimStart start;
  start.save = &from.save;
  // Rewinding reuses the loaded level and sets the random generator to the state saved with the
  // stop.
  start.rewind = true;
  start.generator = &from.random;
  // No week count: the run goes to the level's week limit + 1.
  Simulation simulation(table.controller, level_, actions, std::nullopt,
                        recorder, std::move(start));
  const SimResult result = simulation.Run();
  if (result.status == SimResult::Status::kLoadFailed) {
    throw std::runtime_error(result.error);
  }
  run.outcome = OutcomeOf(result);
  if (run.outcome == PlanRun::Outcome::kWon) {
    run.victory_week = simulation.session().WeekNumber();
  }
  // Weeks from the stop's week to the last, both counted: from week 4 to week 9 is 6.
  run.simulated_weeks =
      simulation.session().WeekNumber() - from.save.carried.week_number + 1;
  return run;
}

PlanRun PlanRunner::Run(const std::vector<Build>& plan,
                        const LevelFacts& facts) {
  // A play with no base starts at the week-1 stop.
  return Play(plan, facts, *Loaded().start, nullptr);
}

PlanRun PlanRunner::Run(const std::vector<Build>& plan, const LevelFacts& facts,
                        const PlayedPlan& base) {
  // The stop of the first week the plans differ holds a level both reach alike, since their
  // earlier builds are equal. With base stops for weeks 1 to 10 and a first difference in week 12,
  // the level ended first and the base's run is returned with no weeks simulated.
  const int week = FirstDifferentWeek(plan, base.plan);
  if (week > static_cast<int>(base.stops.size())) {
    // The level ended before the plans part: this one plays as the base.
    PlanRun run = base.run;
    run.simulated_weeks = 0;
    return run;
  }
  // stops[week - 1] is the stop of week `week`.
  return Play(plan, facts, *base.stops[week - 1], nullptr);
}

// Like Run, but keeps the played plan's stops so it can serve as a base itself.
PlayedPlan PlanRunner::Record(const std::vector<Build>& plan,
                              const LevelFacts& facts, const PlayedPlan* base) {
  PlayedPlan played;
  played.plan = plan;
  if (base == nullptr) {
    played.run = Play(plan, facts, *Loaded().start, &played.stops);
    return played;
  }
  const int week = FirstDifferentWeek(plan, base->plan);
  if (week > static_cast<int>(base->stops.size())) {
    played.run = base->run;
    played.run.simulated_weeks = 0;
    played.stops = base->stops;
    return played;
  }
  // The stops before the change are shared pointers to the base's stops; Play appends the rest
  // from week `week` on.
  played.stops.assign(base->stops.begin(), base->stops.begin() + (week - 1));
  played.run = Play(plan, facts, *base->stops[week - 1], &played.stops);
  return played;
}

// Plays on a fresh host and controller that read the level's files, with no stop to resume from;
// simulated_weeks is the last week's number, as play starts at week 1.
PlanRun PlanRunner::RunFromFiles(const std::vector<Build>& plan,
                                 const LevelFacts& facts) {
  PlanRun run;
  PlainHost host(DataFolder(data_), seed_, kNoSoundRecord);
  LevelController controller(host);
  RunRecorder recorder(controller, facts, run, false, nullptr, data_.string());
  const std::vector<PlanAction> actions = ToActions(plan, facts);
  Simulation simulation(controller, level_, actions, std::nullopt, recorder);
  const SimResult result = simulation.Run();
  run.outcome = OutcomeOf(result);
  if (run.outcome == PlanRun::Outcome::kWon) {
    run.victory_week = simulation.session().WeekNumber();
  }
  run.simulated_weeks = simulation.session().WeekNumber();
  return run;
}

}  // namespace korvane
