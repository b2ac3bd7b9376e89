// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plan solver: how runs are scored, that a run is the simulator's own
// play, that a search repeats itself for a seed whatever its threads, and
// what the report says.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>

#include "plan/plan.h"
#include "sim/level_simulator.h"
#include "solve/level_solver.h"
#include "solve/plan_runner.h"
#include "solve/plan_search.h"
#include "solve/run_pool.h"
#include "solve/seed_spread.h"
#include "solve/solve_report.h"
#include "solve/timing_check.h"
#include "support/read_file.h"

namespace korvane {
namespace {

// How a run ended, as the reports below are given it.
constexpr PlanRun::Outcome kWon = PlanRun::Outcome::kWon;
constexpr PlanRun::Outcome kRaided = PlanRun::Outcome::kRaided;
constexpr PlanRun::Outcome kOutOfTime = PlanRun::Outcome::kOutOfTime;

// The hand plan of a campaign level as builds of the solver.
std::vector<Build> HandPlan(int level, const LevelFacts& facts) {
  const std::string file = std::string(KORVANE_SOURCE_DATA) +
                           "/../tests/campaign/level" + std::to_string(level) +
                           ".plan";
  std::vector<Build> plan;
  for (const PlanAction& a : ParsePlan(ReadFile(file), file).actions) {
    int comp = 0;
    for (std::size_t c = 0; c < facts.comps.size(); ++c) {
      if (facts.comps[c].name == a.name) comp = static_cast<int>(c + 1);
    }
    plan.push_back({a.week, comp, a.row, a.column});
  }
  return plan;
}

LevelFacts FactsOf(int level) {
  return PlanRunner(KORVANE_SOURCE_DATA, static_cast<int16_t>(level), 1)
      .ReadFacts();
}

TEST(PlanRunnerTest, ReadsTheLevelsFacts) {
  const LevelFacts facts = FactsOf(3);
  EXPECT_EQ(facts.week_limit, 12);
  EXPECT_EQ(facts.raid_limit, 50);
  EXPECT_EQ(facts.budget, 2700);
  ASSERT_EQ(facts.goals.size(), 1u);
  EXPECT_EQ(facts.goals[0].attribute, "Meals");
  EXPECT_EQ(facts.goals[0].limit, 35);
  ASSERT_EQ(facts.comps.size(), 5u);
  const LevelFacts::Comp& diner = facts.comps[3];
  EXPECT_EQ(diner.name, "Diner");
  EXPECT_EQ(diner.price, 1200);
  EXPECT_EQ(diner.requests, std::vector<std::string>{"Produce"});
  EXPECT_EQ(facts.comps[4].replies, std::vector<std::string>{"Produce"});
  EXPECT_FALSE(diner.squares.empty());
  EXPECT_LT(diner.squares.size(), 225u);
}

TEST(PlanRunnerTest, AMissingLevelIsAnError) {
  EXPECT_THROW(PlanRunner(KORVANE_SOURCE_DATA, 9, 1).ReadFacts(),
               std::runtime_error);
}

// A run is what korvane-sim plays: the same weeks and the same end, for
// every hand plan and for two level seeds.
TEST(PlanRunnerTest, PlaysAsTheSimulatorDoes) {
  for (int level = 1; level <= 8; ++level) {
    for (uint64_t seed : {1u, 23u}) {
      SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
      const LevelFacts facts = FactsOf(level);
      const std::vector<Build> plan = HandPlan(level, facts);
      const PlanRun run =
          PlanRunner(KORVANE_SOURCE_DATA, static_cast<int16_t>(level), seed)
              .Run(plan, facts);

      SimOptions options;
      options.data = KORVANE_SOURCE_DATA;
      options.level = static_cast<int16_t>(level);
      options.seed = seed;
      options.plan.actions = ToActions(plan, facts);
      options.keep_weeks = true;
      std::ostringstream out;
      const SimResult sim = RunLevel(options, out);
      const std::pair<PlanRun::Outcome, SimOutcome> outcomes[] = {
          {PlanRun::Outcome::kWon, SimOutcome::kWon},
          {PlanRun::Outcome::kRaided, SimOutcome::kRaided},
          {PlanRun::Outcome::kOutOfTime, SimOutcome::kOutOfTime},
          {PlanRun::Outcome::kRunning, SimOutcome::kRunning},
      };
      for (const auto& [planned, simulated] : outcomes) {
        EXPECT_EQ(run.outcome == planned, sim.outcome == simulated)
            << OutcomeText(planned);
      }

      ASSERT_EQ(sim.weeks.size(), run.weeks.size());
      for (std::size_t k = 0; k < run.weeks.size(); ++k) {
        EXPECT_EQ(run.weeks[k].week, sim.weeks[k].week) << "row " << k;
        EXPECT_EQ(run.weeks[k].budget, sim.weeks[k].budget) << "row " << k;
      }
      if (run.outcome == PlanRun::Outcome::kWon) {
        EXPECT_EQ(run.victory_week, run.weeks.back().week);
      }
    }
  }
}

// Everything a search reads of a run, simulated_weeks aside.
void ExpectSameRun(const PlanRun& a, const PlanRun& b) {
  EXPECT_EQ(a.outcome, b.outcome);
  EXPECT_EQ(a.victory_week, b.victory_week);
  ASSERT_EQ(a.weeks.size(), b.weeks.size());
  for (std::size_t k = 0; k < a.weeks.size(); ++k) {
    EXPECT_EQ(a.weeks[k].week, b.weeks[k].week);
    EXPECT_EQ(a.weeks[k].budget, b.weeks[k].budget);
    EXPECT_EQ(a.weeks[k].suspect, b.weeks[k].suspect);
    EXPECT_EQ(a.weeks[k].goals, b.weeks[k].goals);
  }
  EXPECT_EQ(a.last_goals, b.last_goals);
  EXPECT_EQ(a.budget_at_week, b.budget_at_week);
  EXPECT_EQ(a.lowest_budget, b.lowest_budget);
  EXPECT_EQ(a.highest_suspect, b.highest_suspect);
  EXPECT_EQ(a.refused, b.refused);
}

TEST(PlanRunnerTest, FindsTheFirstWeekInWhichPlansPart) {
  const std::vector<Build> base = {{1, 1, 2, 2}, {3, 2, 4, 4}, {3, 1, 5, 5}};
  struct Case {
    std::vector<Build> plan;
    int week;
  };
  const Case cases[] = {
      {base, std::numeric_limits<int>::max()},
      {{{1, 1, 2, 2}, {3, 2, 4, 4}}, 3},                // the last one gone
      {{{1, 1, 2, 2}, {3, 2, 4, 4}, {3, 1, 5, 6}}, 3},  // moved a square
      {{{1, 1, 2, 2}, {2, 2, 4, 4}, {3, 1, 5, 5}}, 2},  // a week earlier
      {{{1, 1, 2, 2}, {3, 2, 4, 4}, {3, 1, 5, 5}, {9, 1, 1, 1}},
       9},                                              // one more
      {{{1, 2, 2, 2}, {3, 2, 4, 4}, {3, 1, 5, 5}}, 1},  // another kind
      {{}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstDifferentWeek(c.plan, base), c.week);
    EXPECT_EQ(FirstDifferentWeek(base, c.plan), c.week);
  }
}

// A play resumed from a stop of another plan, or from the level's start
// kept in memory, is the play from the level's files: for changed hand
// plans of several levels and two level seeds, and for a plan recorded
// from another.
TEST(PlanRunnerTest, PlaysFromMemoryAsFromTheFiles) {
  for (int level : {1, 5, 8}) {
    for (uint64_t seed : {1u, 23u}) {
      SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
      const LevelFacts facts = FactsOf(level);
      const std::vector<Build> hand = HandPlan(level, facts);
      PlanRunner runner(KORVANE_SOURCE_DATA, static_cast<int16_t>(level), seed);
      PlanRunner fresh(KORVANE_SOURCE_DATA, static_cast<int16_t>(level), seed);
      const PlayedPlan base = runner.Record(hand, facts, nullptr);
      ExpectSameRun(base.run, fresh.RunFromFiles(hand, facts));

      std::vector<std::vector<Build>> changed(4, hand);
      changed[0].back().column += changed[0].back().column < 15 ? 1 : -1;
      changed[1].erase(changed[1].begin());
      changed[2].push_back({2, 1, 15, 15});
      std::stable_sort(
          changed[2].begin(), changed[2].end(),
          [](const Build& a, const Build& b) { return a.week < b.week; });
      changed[3].push_back({40, 1, 15, 15});  // after the level's end
      for (const std::vector<Build>& plan : changed) {
        const PlanRun whole = fresh.RunFromFiles(plan, facts);
        const PlanRun resumed = runner.Run(plan, facts, base);
        ExpectSameRun(resumed, whole);
        ExpectSameRun(runner.Run(plan, facts), whole);
        EXPECT_LE(resumed.simulated_weeks, whole.simulated_weeks);
        const PlayedPlan again = runner.Record(plan, facts, &base);
        ExpectSameRun(again.run, whole);
        ExpectSameRun(runner.Run(hand, facts, again), base.run);
      }
    }
  }
}

TEST(ScoreRunTest, OrdersRuns) {
  LevelFacts facts;
  facts.week_limit = 10;
  facts.budget = 1000;
  facts.goals = {{"Income", 99}, {"Patrons", 9}};
  auto run = [](PlanRun::Outcome outcome, int victory, double income,
                double patrons) {
    PlanRun r;
    r.outcome = outcome;
    r.victory_week = victory;
    r.weeks.push_back({2, 1000, 0, {income, patrons}});
    return r;
  };
  using O = PlanRun::Outcome;
  const double early = ScoreRun(run(O::kWon, 3, 0, 0), facts, 4);
  const double late = ScoreRun(run(O::kWon, 7, 0, 0), facts, 4);
  const double late_fewer = ScoreRun(run(O::kWon, 7, 0, 0), facts, 2);
  const double near = ScoreRun(run(O::kOutOfTime, 0, 99.9, 9), facts, 2);
  const double half = ScoreRun(run(O::kOutOfTime, 0, 50, 5), facts, 2);
  const double lopsided = ScoreRun(run(O::kOutOfTime, 0, 100, 0), facts, 2);
  const double raided = ScoreRun(run(O::kRaided, 0, 99.9, 9), facts, 0);
  const double near_alone = ScoreRun(run(O::kOutOfTime, 0, 99.9, 9), facts, 0);
  EXPECT_GT(early, late);
  EXPECT_GT(late_fewer, late);
  EXPECT_GT(late, 3);
  EXPECT_LE(near, 1);
  EXPECT_GT(near, half);
  // Every goal counts: all halfway beats one met and one not begun.
  EXPECT_GT(half, lopsided);
  EXPECT_NEAR(raided, near_alone / 2, 1e-9);
}

TEST(PlanSearchTest, RepeatsForASeedWhateverItsThreads) {
  const LevelFacts facts = FactsOf(1);
  SearchOptions options;
  options.work = 3000;
  options.seed = 7;
  RunPool one(KORVANE_SOURCE_DATA, 1, 1, 1);
  RunPool three(KORVANE_SOURCE_DATA, 1, 1, 3);
  const SearchResult a = SearchPlan(one, facts, options);
  const SearchResult b = SearchPlan(three, facts, options);
  EXPECT_EQ(a.plan, b.plan);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(one.work(), three.work());
  EXPECT_GE(one.work(), options.work);
  options.seed = 8;
  RunPool again(KORVANE_SOURCE_DATA, 1, 1, 2);
  EXPECT_NE(SearchPlan(again, facts, options).plan, a.plan);
}

TEST(PlanSearchTest, KeepsToTheComponentsItIsGiven) {
  const LevelFacts facts = FactsOf(2);
  SearchOptions options;
  options.work = 2000;
  options.comps = {3};
  RunPool pool(KORVANE_SOURCE_DATA, 2, 1, 2);
  const SearchResult found = SearchPlan(pool, facts, options);
  ASSERT_FALSE(found.plan.empty());
  for (const Build& b : found.plan) EXPECT_EQ(b.comp, 3);
  options.comps = {99};  // names no component: there is nothing to build
  EXPECT_TRUE(SearchPlan(pool, facts, options).plan.empty());
}

TEST(LevelSolverTest, WinsLevelOneAndWritesAPlanTheSimulatorWins) {
  SolveOptions options;
  options.data = KORVANE_SOURCE_DATA;
  options.level = 1;
  options.seconds = 1;
  options.threads = 2;
  const Solution solution = SolveLevel(options);
  EXPECT_TRUE(solution.report.won());
  EXPECT_FALSE(solution.report.idle_wins);
  EXPECT_LE(solution.report.victory_week, 12);
  EXPECT_EQ(solution.report.week_limit, 12);

  SimOptions sim;
  sim.data = KORVANE_SOURCE_DATA;
  sim.level = 1;
  sim.plan = ParsePlan(solution.plan_text, "found.plan");
  EXPECT_EQ(sim.plan.actions.size(), solution.plan.size());
  std::ostringstream out;
  EXPECT_EQ(RunLevel(sim, out).outcome, SimOutcome::kWon);
  EXPECT_EQ(out.str().find("refused"), std::string::npos) << out.str();

  // The goal in the week of victory, as the simulator's row of that week
  // has it: the total in the goal's column, above the threshold.
  const SolveReport& report = solution.report;
  ASSERT_EQ(report.goals.size(), 1u);
  EXPECT_EQ(report.goals[0].attribute, "Income");
  EXPECT_EQ(report.goals[0].threshold, 230);
  EXPECT_TRUE(report.goals[0].met);
  EXPECT_GT(report.goals[0].total, 230);
  EXPECT_EQ(report.goals_week, report.victory_week);
  const std::string row = "\n" + std::to_string(report.victory_week) + "\t";
  const std::size_t at = out.str().find(row);
  ASSERT_NE(at, std::string::npos) << out.str();
  const std::string line =
      out.str().substr(at + 1, out.str().find('\n', at + 1) - at - 1);
  EXPECT_EQ(line.substr(line.rfind('\t') + 1),
            std::to_string(report.goals[0].total))
      << line;

  // The plan was played as a player would: once as soon as affordable, and
  // once with each of its buildings a week late.
  EXPECT_TRUE(report.timing_checked);
  EXPECT_EQ(report.late.size(), solution.plan.size());

  const Solution again = SolveLevel(options);
  EXPECT_EQ(again.plan_text, solution.plan_text);
  std::ostringstream first, second;
  WriteJson(solution.report, first);
  WriteJson(again.report, second);
  EXPECT_EQ(first.str(), second.str());
}

SolveReport WonReport() {
  SolveReport r;
  r.level = 5;
  r.outcome = PlanRun::Outcome::kWon;
  r.victory_week = 8;
  r.week_limit = 14;
  r.goals = {{"Income", 900, 912, true}, {"Patrons", 40.5, 41, true}};
  r.goals_week = 8;
  r.lowest_budget = -20;
  r.highest_suspicion = 4;
  r.raid_limit = 6;
  r.single_kind_wins = {"Fuel \"Pumps\""};
  r.facilities = {{"Diner", 2}, {"Roadhouse Bar", 1}};
  r.builds = 3;
  r.timing_checked = true;
  r.eager = {PlanRun::Outcome::kWon, 7};
  r.late = {{"Diner", 1, 4, 5, {kWon, 8}},
            {"Roadhouse Bar", 3, 6, 7, {kOutOfTime, 0}},
            {"Diner", 5, 4, 6, {kWon, 9}}};
  r.seed = 1;
  r.level_seed = 23;
  r.threads = 2;
  r.plans_played = 10;
  r.weeks_simulated = 140;
  return r;
}

TEST(SolveReportTest, WritesTextAndJson) {
  const SolveReport r = WonReport();
  std::ostringstream text, json;
  WriteText(r, text);
  WriteJson(r, json);
  EXPECT_EQ(text.str(),
            "level 5: won in week 8 of 14\n"
            "goals in week 8, the week of victory:\n"
            "  Income: 912 (goal: more than 900): met\n"
            "  Patrons: 41 (goal: more than 40.5): met\n"
            "lowest budget: $-20\n"
            "highest suspicion: 4 against a raid limit of 6 (margin 2)\n"
            "idling: does not win\n"
            "one kind alone: Fuel \"Pumps\" wins alone\n"
            "facilities: Diner x2, Roadhouse Bar x1 (3 buildings)\n"
            "played as a player would:\n"
            "  every building as soon as the budget allows: won in week 7\n"
            "  each building a week late in turn: won 2 of 3 times\n"
            "    Roadhouse Bar of week 3 (row 6, column 7) built in week 4: "
            "not won (time)\n"
            "timing: a trap; one building a week late loses: the win hangs "
            "on one week's timing\n"
            "search: 10 plans played, 140 weeks simulated; seed 1, level "
            "seed 23, 2 threads\n");
  EXPECT_EQ(
      json.str(),
      "{\"level\": 5, \"won\": true, \"outcome\": \"won\", "
      "\"victory_week\": 8, \"week_limit\": 14, \"goals_week\": 8, "
      "\"goals\": [{\"attribute\": \"Income\", \"total\": 912, "
      "\"threshold\": 900, \"met\": true}, {\"attribute\": \"Patrons\", "
      "\"total\": 41, \"threshold\": 40.5, \"met\": true}], "
      "\"lowest_budget\": -20, "
      "\"highest_suspicion\": 4, \"raid_limit\": 6, \"margin\": 2, "
      "\"idle_wins\": false, \"single_kind_wins\": [\"Fuel "
      "\\\"Pumps\\\"\"], \"facilities\": {\"Diner\": 2, \"Roadhouse "
      "Bar\": 1}, \"builds\": 3, "
      "\"as_soon_as_affordable\": {\"outcome\": \"won\", "
      "\"victory_week\": 7}, \"a_week_late\": [{\"name\": \"Diner\", "
      "\"week\": 1, \"row\": 4, \"column\": 5, \"outcome\": \"won\", "
      "\"victory_week\": 8}, {\"name\": \"Roadhouse Bar\", \"week\": 3, "
      "\"row\": 6, \"column\": 7, \"outcome\": \"time\", "
      "\"victory_week\": null}, {\"name\": \"Diner\", \"week\": 5, "
      "\"row\": 4, \"column\": 6, \"outcome\": \"won\", "
      "\"victory_week\": 9}], \"trap\": true, "
      "\"seed\": 1, \"level_seed\": 23, "
      "\"threads\": 2, \"plans_played\": 10, \"weeks_simulated\": 140}\n");
}

// What the report makes of the plan played as a player would: a trap when
// either way of playing loses, said in the words of how it was lost.
TEST(SolveReportTest, NamesATrapByHowItLoses) {
  struct Case {
    PlanRun::Outcome eager;
    PlanRun::Outcome late_bar;
    bool trap;
    const char* timing;
  };
  const Case cases[] = {
      {kWon, kWon, false,
       "timing: no trap; the win does not hang on one week's timing\n"},
      {kWon, kRaided, true,
       "timing: a trap; one building a week late loses: the win hangs on "
       "one week's timing\n"},
      {kOutOfTime, kWon, true,
       "timing: a trap; building as soon as the money is there loses: the "
       "win hangs on waiting for the right week\n"},
      {kRaided, kOutOfTime, true,
       "timing: a trap; building as soon as the money is there loses, and "
       "so does one building a week late: the win hangs on one week's "
       "timing\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << OutcomeText(c.eager) << " " << OutcomeText(c.late_bar));
    SolveReport r = WonReport();
    r.eager = {c.eager, 7};
    r.late[1].replay = {c.late_bar, 9};
    EXPECT_EQ(r.trap(), c.trap);
    std::ostringstream text;
    WriteText(r, text);
    EXPECT_NE(text.str().find(c.timing), std::string::npos) << text.str();
    std::ostringstream json;
    WriteJson(r, json);
    EXPECT_NE(json.str().find(c.trap ? "\"trap\": true" : "\"trap\": false"),
              std::string::npos);
  }
  // Every building a week late still winning: the range of its weeks.
  SolveReport r = WonReport();
  r.late[1].replay = {kWon, 10};
  std::ostringstream text;
  WriteText(r, text);
  EXPECT_NE(text.str().find("  each building a week late in turn: "
                            "won every time (week 8 to 10)\n"),
            std::string::npos)
      << text.str();

  // A plan that did not win: the goals of its last week, and no timing.
  SolveReport lost = WonReport();
  lost.outcome = PlanRun::Outcome::kOutOfTime;
  lost.goals_week = 15;
  lost.goals[1] = {"Patrons", 40.5, 40, false};
  lost.timing_checked = false;
  lost.late.clear();
  EXPECT_FALSE(lost.trap());
  std::ostringstream lost_text, lost_json;
  WriteText(lost, lost_text);
  WriteJson(lost, lost_json);
  EXPECT_NE(lost_text.str().find("goals in week 15, the last week of the "
                                 "best plan:\n  Income: 912 (goal: more "
                                 "than 900): met\n  Patrons: 40 (goal: more "
                                 "than 40.5): not met\n"),
            std::string::npos)
      << lost_text.str();
  EXPECT_EQ(lost_text.str().find("played as a player would"),
            std::string::npos);
  EXPECT_NE(lost_json.str().find("\"as_soon_as_affordable\": null, "
                                 "\"a_week_late\": [], \"trap\": null"),
            std::string::npos)
      << lost_json.str();
}

// The timing fixtures: a diner and the pump that fuels it, $800 for both,
// and a level won only when both stand from the first week (level 1, three
// weeks) or with weeks to spare (level 2).
std::vector<Build> DinerAndPump(int diner_week, int pump_week) {
  std::vector<Build> plan = {{diner_week, 1, 3, 3}, {pump_week, 2, 2, 3}};
  std::stable_sort(
      plan.begin(), plan.end(),
      [](const Build& a, const Build& b) { return a.week < b.week; });
  return plan;
}

const std::string kTiming = std::string(KORVANE_TEST_FIXTURES) + "/timing";

// A player who cannot pay for the next building waits for the first week
// whose budget does, and the buildings after it wait with it.
TEST(TimingCheckTest, APlayerWaitsUntilTheBudgetAllows) {
  PlanRunner runner(kTiming, 2, 1);
  const LevelFacts facts = runner.ReadFacts();
  ASSERT_EQ(facts.comps.size(), 2u);
  // The week the pump can be paid for after the diner, from the budget
  // at the start of each week with the diner alone.
  const PlanRun diner_alone = runner.Run({{1, 1, 3, 3}}, facts);
  int affordable = 0;
  for (std::size_t week = 2;
       week <= diner_alone.budget_at_week.size() && !affordable; ++week) {
    if (diner_alone.budget_at_week[week - 1] >= facts.comps[1].price) {
      affordable = static_cast<int>(week);
    }
  }
  ASSERT_GT(affordable, 2);  // the fixture makes the pump wait

  struct Case {
    std::vector<Build> plan;
    std::vector<Build> played;
  };
  const Case cases[] = {
      {DinerAndPump(1, 2), DinerAndPump(1, affordable)},
      {DinerAndPump(1, 1), DinerAndPump(1, 1)},  // $800 pays for both
      {DinerAndPump(1, affordable + 2), DinerAndPump(1, affordable + 2)},
      // The pump first leaves enough for the diner.
      {{{1, 2, 2, 3}, {1, 1, 3, 3}}, {{1, 2, 2, 3}, {1, 1, 3, 3}}},
  };
  for (const Case& c : cases) {
    const std::vector<Build> played = WhenAffordable(runner, c.plan, facts);
    EXPECT_EQ(played, c.played);
    const PlanRun run = runner.Run(played, facts);
    for (bool refused : run.refused) EXPECT_FALSE(refused);
  }

  // After two pumps a third waits for its week, and the diner after it
  // waits with it, though the level would be won sooner with the diner.
  const std::vector<Build> pumps = {{1, 2, 2, 3}, {1, 2, 2, 4}};
  const PlanRun two = runner.Run(pumps, facts);
  ASSERT_NE(two.outcome, PlanRun::Outcome::kWon);
  int third = 0;
  for (std::size_t week = 2; week <= two.budget_at_week.size() && !third;
       ++week) {
    if (two.budget_at_week[week - 1] >= facts.comps[1].price) {
      third = static_cast<int>(week);
    }
  }
  ASSERT_GT(third, 1);
  std::vector<Build> more = pumps;
  more.push_back({1, 2, 2, 5});
  more.push_back({1, 1, 3, 3});
  const std::vector<Build> played = WhenAffordable(runner, more, facts);
  ASSERT_EQ(played.size(), 4u);
  EXPECT_EQ(played[1].week, 1);
  EXPECT_EQ(played[2].week, third);
  EXPECT_GT(played[3].week, third);  // $20 are left after the third pump
  const PlanRun run = runner.Run(played, facts);
  EXPECT_EQ(run.refused, std::vector<bool>(4, false));
}

TEST(TimingCheckTest, AWinThatHangsOnOneWeeksTimingIsATrap) {
  struct Case {
    int level;
    bool pump_late_wins;
  };
  // With three weeks, the pump a week late cannot be paid for until the
  // third week and comes too late; with twelve it wins a week later.
  const Case cases[] = {{1, false}, {2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    PlanRunner runner(kTiming, static_cast<int16_t>(c.level), 1);
    const LevelFacts facts = runner.ReadFacts();
    const std::vector<Build> plan = DinerAndPump(1, 1);
    const PlanRun run = runner.Run(plan, facts);
    ASSERT_EQ(run.outcome, PlanRun::Outcome::kWon);

    const TimingCheck check = CheckTiming(runner, plan, facts);
    EXPECT_EQ(check.eager_plan, plan);
    EXPECT_TRUE(check.eager.won());
    EXPECT_EQ(check.eager.victory_week, run.victory_week);
    ASSERT_EQ(check.late.size(), 2u);
    EXPECT_TRUE(check.late[0].won());  // the diner a week late
    EXPECT_EQ(check.late[1].won(), c.pump_late_wins);
    if (c.pump_late_wins) {
      EXPECT_GT(check.late[1].victory_week, run.victory_week);
    } else {
      EXPECT_EQ(check.late[1].outcome, PlanRun::Outcome::kOutOfTime);
    }
  }
}

// The solver's report on the fixture that is a trap: the pump named, and
// the trap said.
TEST(TimingCheckTest, TheSolverReportsTheTrap) {
  SolveOptions options;
  options.data = kTiming;
  options.level = 1;
  options.seconds = 2;
  options.threads = 1;
  const Solution solution = SolveLevel(options);
  ASSERT_TRUE(solution.report.won());
  EXPECT_TRUE(solution.report.trap());
  std::ostringstream text;
  WriteText(solution.report, text);
  const auto pump = std::find_if(solution.plan.begin(), solution.plan.end(),
                                 [](const Build& b) { return b.comp == 2; });
  ASSERT_NE(pump, solution.plan.end());
  EXPECT_NE(
      text.str().find("    Pump of week 1 (row " + std::to_string(pump->row) +
                      ", column " + std::to_string(pump->column) +
                      ") built in week 2: not won (time)\n"),
      std::string::npos)
      << text.str();
  EXPECT_NE(text.str().find("timing: a trap; one building a week late "
                            "loses"),
            std::string::npos);
}

// The spread over level seeds: the middle of the won seeds' weeks (the
// lower middle of an even count), unwon seeds left out of the weeks but not
// out of the budgets, and the text a level writer reads.
TEST(SeedSpreadTest, SummarisesTheSeeds) {
  struct Seed {
    PlanRun::Outcome outcome;
    int week;
    int32_t budget;
    int suspicion;
  };
  const Seed seeds[] = {{kWon, 9, 40, 3},
                        {kOutOfTime, 0, -15, 5},
                        {kWon, 5, 300, 4},
                        {kWon, 7, 120, 2},
                        {kWon, 8, 60, 1}};
  SeedSpread spread;
  for (std::size_t i = 0; i < std::size(seeds); ++i) {
    SolveReport r;
    r.level = 5;
    r.week_limit = 12;
    r.raid_limit = 6;
    r.level_seed = 10 + i;
    r.outcome = seeds[i].outcome;
    r.victory_week = seeds[i].week;
    r.lowest_budget = seeds[i].budget;
    r.highest_suspicion = seeds[i].suspicion;
    r.builds = 4;
    spread.reports.push_back(r);
  }
  EXPECT_EQ(spread.seeds(), 5);
  EXPECT_EQ(spread.wins(), 4);
  EXPECT_EQ(spread.MedianVictoryWeek(), 7);  // of 5, 7, 8, 9
  EXPECT_EQ(spread.EarliestVictoryWeek(), 5);
  EXPECT_EQ(spread.LatestVictoryWeek(), 9);
  EXPECT_EQ(spread.MedianLowestBudget(), 60);  // of -15, 40, 60, 120, 300
  EXPECT_EQ(spread.LowestBudget(), -15);
  EXPECT_EQ(spread.HighestSuspicion(), 5);

  std::ostringstream text, json;
  WriteText(spread, text);
  WriteJson(spread, json);
  EXPECT_EQ(text.str().substr(0, text.str().find("  level seed 10")),
            "level 5 over level seeds 10 to 14: won with 4 of 5\n"
            "victory: week 7 of 12 in the middle (week 5 to 9)\n"
            "lowest budget: $60 in the middle (lowest $-15)\n"
            "highest suspicion: 5 against a raid limit of 6\n");
  EXPECT_NE(text.str().find("  level seed 11: not won (time), lowest budget "
                            "$-15, suspicion 5, 4 buildings\n"),
            std::string::npos);
  EXPECT_EQ(text.str().find("luck:"), std::string::npos);
  EXPECT_EQ(json.str().rfind("{\"seeds\": 5, \"wins\": 4, "
                             "\"median_victory_week\": 7, "
                             "\"median_lowest_budget\": 60, "
                             "\"lowest_budget\": -15, "
                             "\"highest_suspicion\": 5, "
                             "\"first_plan_wins\": 0, \"first_plan\": [], "
                             "\"reports\": [{",
                             0),
            0u);

  // The first seed's plan played with every seed: its own spread, each
  // seed's line, and the seeds whose own plans win where it loses.
  spread.first_plan = {
      {kWon, 9}, {kOutOfTime, 0}, {kRaided, 0}, {kWon, 6}, {kOutOfTime, 0}};
  EXPECT_EQ(spread.FirstPlanWins(), 2);
  std::ostringstream replayed, replayed_json;
  WriteText(spread, replayed);
  WriteJson(spread, replayed_json);
  for (const char* line :
       {"level 5 over level seeds 10 to 14: won with 4 of 5\n"
        "the plan of level seed 10 as it stands: won with 2 of 5 (week 6 to "
        "9)\n",
        "  level seed 11: not won (time), lowest budget $-15, suspicion 5, 4 "
        "buildings; the plan of level seed 10: not won (time)\n",
        "  level seed 13: won in week 7, lowest budget $120, suspicion 2, 4 "
        "buildings; the plan of level seed 10: won in week 6\n",
        "luck: the plan of level seed 10 loses with level seeds 12, 14, "
        "which plans of their own win: the level's luck decides what a "
        "player must build\n"}) {
    EXPECT_NE(replayed.str().find(line), std::string::npos) << line << "\n"
                                                            << replayed.str();
  }
  EXPECT_NE(replayed_json.str().find(
                "\"first_plan_wins\": 2, \"first_plan\": [{\"level_seed\": "
                "10, \"outcome\": \"won\", \"victory_week\": 9}, "
                "{\"level_seed\": 11, \"outcome\": \"time\", "
                "\"victory_week\": null}, "),
            std::string::npos)
      << replayed_json.str();
  struct Luck {
    std::vector<Replay> first_plan;
    const char* line;
  };
  const Luck lucks[] = {
      {{{kWon, 9}, {kWon, 9}, {kWon, 5}, {kWon, 7}, {kWon, 8}},
       "luck: one plan wins with every seed; the level's luck does not "
       "decide it\n"},
      {{{kWon, 9}, {kOutOfTime, 0}, {kWon, 5}, {kWon, 7}, {kWon, 8}},
       "luck: the plan of level seed 10 does not win with every seed, and no "
       "other seed's own plan wins where it loses\n"},
      {{{kWon, 9}, {kWon, 9}, {kWon, 5}, {kWon, 7}, {kOutOfTime, 0}},
       "luck: the plan of level seed 10 loses with level seed 14, which a "
       "plan of its own wins: the level's luck decides what a player must "
       "build\n"},
  };
  for (const Luck& l : lucks) {
    spread.first_plan = l.first_plan;
    std::ostringstream luck;
    WriteText(spread, luck);
    EXPECT_NE(luck.str().find(l.line), std::string::npos) << luck.str();
  }

  SeedSpread none;
  none.reports.push_back(spread.reports[1]);
  EXPECT_EQ(none.MedianVictoryWeek(), 0);
  std::ostringstream none_json;
  WriteJson(none, none_json);
  EXPECT_NE(none_json.str().find("\"median_victory_week\": null"),
            std::string::npos);
}

// Each level seed gets a search of its own, from the level seed given on.
TEST(SeedSpreadTest, SolvesEachLevelSeed) {
  SolveOptions options;
  options.data = KORVANE_SOURCE_DATA;
  options.level = 1;
  options.seconds = 0.5;
  options.threads = 2;
  options.level_seed = 4;
  const SeedSpread spread = SolveSeeds(options, 2);
  ASSERT_EQ(spread.seeds(), 2);
  EXPECT_EQ(spread.reports[0].level_seed, 4u);
  EXPECT_EQ(spread.reports[1].level_seed, 5u);
  options.level_seed = 5;
  std::ostringstream alone, second;
  WriteJson(SolveLevel(options).report, alone);
  WriteJson(spread.reports[1], second);
  EXPECT_EQ(alone.str(), second.str());

  // The plan found with level seed 4, played as it stands with seeds 4
  // and 5: on its own seed as the search played it, on the next as a run
  // with that seed plays it.
  options.level_seed = 4;
  const Solution first = SolveLevel(options);
  ASSERT_EQ(spread.first_plan.size(), 2u);
  EXPECT_EQ(spread.first_plan[0].outcome, first.report.outcome);
  EXPECT_EQ(spread.first_plan[0].victory_week, first.report.victory_week);
  const PlanRun on_five =
      PlanRunner(KORVANE_SOURCE_DATA, 1, 5).Run(first.plan, first.facts);
  EXPECT_EQ(spread.first_plan[1].outcome, on_five.outcome);
  EXPECT_EQ(spread.first_plan[1].victory_week, on_five.victory_week);
}

}  // namespace
}  // namespace korvane
