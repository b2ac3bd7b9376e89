// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan_runner.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "board/board_side.h"
#include "board/square_catalogue.h"
#include "host/core_host.h"
#include "host/numbers.h"
#include "sim/simulation.h"

namespace korvane {

namespace {

// The simulator's host without its record of sounds, which thousands of
// runs would only pile up. Its random numbers are the simulator's.
class QuietHost : public CoreHost {
 public:
  QuietHost(DataFolder data, uint64_t seed)
      : CoreHost(std::move(data)), seed_(seed) {
    SeedRandom(seed);
  }
  void Yield(bool) override {}
  void PlaySound(const std::string&) override {}
  void SetSoundLevel(const std::string&) override {}
  void SeedRandomFromTime() override { SeedRandom(seed_); }

 private:
  uint64_t seed_;
};

class FactsReader : public SimulationObserver {
 public:
  explicit FactsReader(LevelFacts& facts) : facts_(facts) {}

  void Loaded(const LevelSession& session) override {
    const LevelData& level = session.level();
    const ComponentEngine& engine = session.engine();
    facts_.week_limit = level.WeekLimit;
    facts_.raid_limit = level.RaidLimit;
    facts_.budget = level.BudgetAmount;
    for (const LevelGoal& goal : level.goals) {
      facts_.goals.push_back(
          {goal.attribute, StrictNumber(goal.limit).value_or(0)});
    }
    for (int c = 1; c <= engine.comp_count(); ++c) {
      LevelFacts::Comp comp;
      comp.name = engine.record(c)->Name;
      comp.price = session.Price(c);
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
  LevelFacts& facts_;
};

// Keeps the figures of a run as the simulation reports them.
class RunRecorder : public SimulationObserver {
 public:
  RunRecorder(const LevelFacts& facts, PlanRun& run)
      : facts_(facts), run_(run) {}

  void Loaded(const LevelSession& session) override {
    run_.lowest_budget = session.BudgetAmount();
    run_.budget_at_week.push_back(session.BudgetAmount());
  }

  void WeekClosed(const LevelSession& session) override {
    PlanRun::Week week;
    week.week = session.WeekNumber();
    week.budget = session.BudgetAmount();
    week.suspect = SaturateInt16(WholePart(session.last_suspect()));
    for (const LevelFacts::Goal& goal : facts_.goals) {
      week.goals.push_back(session.engine().TotalAttb(goal.attribute));
    }
    run_.lowest_budget = std::min(run_.lowest_budget, week.budget);
    run_.highest_suspect = std::max(run_.highest_suspect, week.suspect);
    run_.budget_at_week.push_back(week.budget);
    run_.weeks.push_back(std::move(week));
  }

  void Done(const PlanAction&, const LevelSession& session) override {
    run_.lowest_budget = std::min(run_.lowest_budget, session.BudgetAmount());
    run_.refused.push_back(false);
  }

  void Refused(const PlanAction&, const std::string&) override {
    run_.refused.push_back(true);
  }

 private:
  const LevelFacts& facts_;
  PlanRun& run_;
};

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

std::string PlanText(const std::vector<Build>& plan, const LevelFacts& facts,
                     const std::string& comment) {
  std::ostringstream out;
  out << "# " << comment << "\n";
  for (const PlanAction& a : ToActions(plan, facts)) out << a.text << "\n";
  return out.str();
}

PlanRunner::PlanRunner(std::filesystem::path data, int16_t level, uint64_t seed)
    : data_(std::move(data)), level_(level), seed_(seed) {}

LevelFacts PlanRunner::ReadFacts() {
  LevelFacts facts;
  FactsReader reader(facts);
  QuietHost host(DataFolder(data_), seed_);
  const std::vector<PlanAction> none;
  Simulation simulation(host, level_, none, 0, reader);
  const SimResult result = simulation.Run();
  if (result.status == SimResult::Status::kLoadFailed) {
    throw std::runtime_error(result.error);
  }
  return facts;
}

PlanRun PlanRunner::Run(const std::vector<Build>& plan,
                        const LevelFacts& facts) {
  PlanRun run;
  RunRecorder recorder(facts, run);
  QuietHost host(DataFolder(data_), seed_);
  const std::vector<PlanAction> actions = ToActions(plan, facts);
  Simulation simulation(host, level_, actions, std::nullopt, recorder);
  const SimResult result = simulation.Run();
  if (result.outcome == "won") {
    run.outcome = PlanRun::Outcome::kWon;
    run.victory_week = simulation.session().WeekNumber();
  } else if (result.outcome == "raid") {
    run.outcome = PlanRun::Outcome::kRaided;
  } else if (result.outcome == "time") {
    run.outcome = PlanRun::Outcome::kOutOfTime;
  }
  run.simulated_weeks = simulation.session().WeekNumber();
  return run;
}

}  // namespace korvane
