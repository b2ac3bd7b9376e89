// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level simulator: its plans, and a whole level played from a plan.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "sim/level_simulator.h"
#include "sim/plan.h"

namespace korvane {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
}

TEST(PlanTest, ReadsActionsQuotesAndComments) {
  std::vector<PlanAction> plan = ParsePlan(
      "# opening moves\n\n1 build Diner 3 4\n2 build \"Car Park\" 5 6 # lot\n"
      "3 destroy 5 6\r\n4 pause\n4 resume\n",
      "p.plan");
  ASSERT_EQ(plan.size(), 5u);
  EXPECT_EQ(plan[1].name, "Car Park");
  EXPECT_EQ(plan[1].row, 5);
  EXPECT_EQ(plan[1].column, 6);
  EXPECT_EQ(plan[1].line, 4);
  EXPECT_EQ(plan[1].text, "2 build \"Car Park\" 5 6");
  EXPECT_EQ(plan[2].kind, PlanAction::Kind::kDestroy);
  EXPECT_EQ(plan[4].kind, PlanAction::Kind::kResume);
}

TEST(PlanTest, UnreadableLinesAreNamed) {
  const char* bad[][2] = {
      {"1 build Diner 3\n", "p.plan, line 1: expected WEEK build NAME ROW COL"},
      {"x pause\n", "p.plan, line 1: expected a week number from 1 on"},
      {"\n0 pause\n", "p.plan, line 2: expected a week number from 1 on"},
      {"1 build \"Car 1 1\n", "p.plan, line 1: a quote is not closed"},
      {"1 destroy a b\n", "p.plan, line 1: expected a row and a column"},
      {"1 jump\n", "p.plan, line 1: expected WEEK build"},
      // Numbers no int holds, and bytes that are not text, quoted escaped.
      {"1e300 pause\n",
       "p.plan, line 1: expected a week number from 1 on, found \"1e300\""},
      {"1 destroy 1e300 -1e300\n",
       "p.plan, line 1: expected a row and a column"},
      {"\x1b[2J pause\n",
       "p.plan, line 1: expected a week number from 1 on, found \"\\x1b[2J\""},
  };
  for (const auto& [text, message] : bad) {
    try {
      ParsePlan(text, "p.plan");
      ADD_FAILURE() << text;
    } catch (const PlanError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
    }
  }
}

TEST(SimulatorTest, AFixtureLevelReproducesItsTable) {
  const std::string dir = std::string(KORVANE_TEST_FIXTURES) + "/game";
  SimOptions options;
  options.data = dir;
  options.level = 1;
  options.plan = ParsePlan(ReadFile(dir + "/plans/level1.plan"), "level1.plan");
  std::ostringstream out;
  SimResult result = RunLevel(options, out);
  EXPECT_EQ(result.outcome, "won");
  EXPECT_EQ(out.str(), ReadFile(dir + "/plans/level1.expected"));

  // The same weeks as comma-separated values, row for row.
  std::ostringstream csv;
  WriteWeeksCsv(result.weeks, csv);
  std::istringstream table(out.str()), rows(csv.str());
  std::string t, r;
  std::getline(table, t);
  std::getline(rows, r);
  EXPECT_EQ(r, "week,budget,income,upkeep,patrons,suspicion,goals_met");
  std::size_t count = 0;
  while (std::getline(rows, r)) {
    do {
      std::getline(table, t);
    } while (t.rfind("refused", 0) == 0);
    std::istringstream fields(t);
    std::string week, budget, patrons, income, opcost, suspect, met;
    for (std::string* f :
         {&week, &budget, &patrons, &income, &opcost, &suspect, &met}) {
      std::getline(fields, *f, '\t');
    }
    EXPECT_EQ(r, week + "," + budget + "," + income + "," + opcost + "," +
                     patrons + "," + suspect + "," + met);
    ++count;
  }
  EXPECT_EQ(count, result.weeks.size());
  EXPECT_GT(count, 0u);

  // Without a call for the weeks (the simulator's --csv) a run keeps none,
  // and prints the same.
  options.keep_weeks = false;
  std::ostringstream again;
  EXPECT_TRUE(RunLevel(options, again).weeks.empty());
  EXPECT_EQ(again.str(), out.str());
}

// A pause the plan never resumes ends the run, and says so.
TEST(SimulatorTest, AnEmptyPlanRunsOutOfTimeAndAPauseNeverResumedStops) {
  SimOptions options;
  options.data = std::string(KORVANE_TEST_FIXTURES) + "/game";
  std::ostringstream out;
  SimResult result = RunLevel(options, out);
  EXPECT_EQ(result.outcome, "time");
  EXPECT_NE(out.str().find("\n13\t5000\t0\t0\t0\t0\t0\noutcome: time\n"),
            std::string::npos)
      << out.str();

  options.plan = ParsePlan("2 pause\n", "p.plan");
  std::ostringstream paused;
  EXPECT_EQ(RunLevel(options, paused).outcome, "paused");
  EXPECT_EQ(paused.str(),
            "week\tbudget\tpatrons\tincome\topcost\tsuspect\tgoals_met\n"
            "2\t5000\t0\t0\t0\t0\t0\noutcome: paused\n"
            "stopped: the clock is paused in week 2 and the plan does not "
            "resume it\n");
}

TEST(SimulatorTest, AFolderThatDoesNotLoadIsReported) {
  SimOptions options;
  options.data = "/nonexistent-korvane-data";
  std::ostringstream out;
  SimResult result = RunLevel(options, out);
  EXPECT_EQ(result.status, SimResult::Status::kLoadFailed);
  EXPECT_EQ(result.error, "levinfo: the file is missing");
}

}  // namespace
}  // namespace korvane
