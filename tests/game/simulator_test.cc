// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level simulator: its plans, and a whole level played from a plan.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "plan/plan.h"
#include "sim/level_simulator.h"
#include "support/read_file.h"

namespace korvane {
namespace {

TEST(PlanTest, ReadsActionsQuotesAndComments) {
  std::vector<PlanAction> plan = ParsePlan(
                                     "# opening moves\n\n1 build Diner 3 4\n2 "
                                     "build \"Car Park\" 5 6 # lot\n"
                                     "3 destroy 5 6\r\n4 pause\n4 resume\n",
                                     "p.plan")
                                     .actions;
  // Five actions come from the five command lines: the leading comment, the blank line and the
  // CRLF line ending add no action.
  ASSERT_EQ(plan.size(), 5u);
  EXPECT_EQ(plan[1].name, "Car Park");
  EXPECT_EQ(plan[1].row, 5);
  EXPECT_EQ(plan[1].column, 6);
  EXPECT_EQ(plan[1].line, 4);
  EXPECT_EQ(plan[1].text, "2 build \"Car Park\" 5 6");
  EXPECT_EQ(plan[2].kind, PlanAction::Kind::kDestroy);
  EXPECT_EQ(plan[4].kind, PlanAction::Kind::kResume);
}

// Each pair holds a line that should not parse and the start of the message its PlanError must
// carry, prefixed by the file name and line number.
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
    // A line that parses without throwing is reported as a failure naming that text.
    try {
      ParsePlan(text, "p.plan");
      ADD_FAILURE() << text;
    } catch (const PlanError& e) {
      // rfind at position 0 only checks that the message begins with the expected text, so any
      // detail after it, such as a found token, may follow.
      EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
    }
  }
}

// Plays level 1 from the fixture plan and compares the printed table byte for byte with the stored
// expected output.
TEST(SimulatorTest, AFixtureLevelReproducesItsTable) {
  const std::string dir = std::string(KORVANE_TEST_FIXTURES) + "/game";
  SimOptions options;
  options.data = dir;
  options.level = 1;
  options.plan = ParsePlan(ReadFile(dir + "/plans/level1.plan"), "level1.plan");
  std::ostringstream out;
  SimResult result = RunLevel(options, out);
  EXPECT_EQ(result.outcome, SimOutcome::kWon);
  EXPECT_EQ(out.str(), ReadFile(dir + "/plans/level1.expected"));

  // The same weeks as comma-separated values, row for row: the figures in
  // their own order, then the goal's total.
  std::ostringstream csv;
  // The CSV puts income and upkeep before patrons, so the checks below reorder the tab-separated
  // fields before comparing.
  WriteWeeksCsv(result.weeks, result.goal_columns, csv);
  std::istringstream table(out.str()), rows(csv.str());
  std::string t, r;
  std::getline(table, t);
  EXPECT_EQ(t,
            "week\tbudget\tpatrons\tincome\topcost\tsuspect\tgoals_met\t"
            "Income>100");
  std::getline(rows, r);
  EXPECT_EQ(r,
            "week,budget,income,upkeep,patrons,suspicion,goals_met,"
            "Income>100");
  // Each CSV row is matched with the next table line that does not start with "refused", since
  // refused actions print lines the CSV does not have.
  std::size_t count = 0;
  while (std::getline(rows, r)) {
    do {
      std::getline(table, t);
    } while (t.rfind("refused", 0) == 0);
    std::istringstream fields(t);
    std::string week, budget, patrons, income, opcost, suspect, met, goal;
    // The eight fields follow the table's header order: week, budget, patrons, income, opcost,
    // suspect, goals_met and the one goal column.
    for (std::string* f :
         {&week, &budget, &patrons, &income, &opcost, &suspect, &met, &goal}) {
      std::getline(fields, *f, '\t');
    }
    EXPECT_EQ(r, week + "," + budget + "," + income + "," + opcost + "," +
                     patrons + "," + suspect + "," + met + "," + goal);
    ++count;
  }
  // Exactly one CSV row per kept week, and at least one week, so an empty CSV cannot pass.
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
  // With no plan set, nothing is built: the output must contain a week-13 row with budget 5000 and
  // zeros everywhere else, followed by the time outcome.
  SimOptions options;
  options.data = std::string(KORVANE_TEST_FIXTURES) + "/game";
  std::ostringstream out;
  SimResult result = RunLevel(options, out);
  EXPECT_EQ(result.outcome, SimOutcome::kOutOfTime);
  EXPECT_NE(out.str().find("\n13\t5000\t0\t0\t0\t0\t0\t0\noutcome: time\n"),
            std::string::npos)
      << out.str();

  // A pause in week 2 with no later resume makes the run stop there, with only the week-2 row and
  // the stop message printed.
  options.plan = ParsePlan("2 pause\n", "p.plan");
  std::ostringstream paused;
  EXPECT_EQ(RunLevel(options, paused).outcome, SimOutcome::kPaused);
  EXPECT_EQ(paused.str(),
            "week\tbudget\tpatrons\tincome\topcost\tsuspect\tgoals_met\t"
            "Income>100\n"
            "2\t5000\t0\t0\t0\t0\t0\t0\noutcome: paused\n"
            "stopped: the clock is paused in week 2 and the plan does not "
            "resume it\n");
}

// Each goal's column on the campaign's hand plans: the totals against the
// thresholds in the header make the count of goals met in every row, every
// goal is met in the row of victory, and a goal on income or patrons reads
// the whole part of the row's own income or patrons.
TEST(SimulatorTest, EachGoalsTotalExplainsTheCountOfGoalsMet) {
  // Levels 1 to 8 are played from their hand plans in the campaign tests folder, and each must be
  // won before its rows are checked.
  for (int level = 1; level <= 8; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    const std::string plan = std::string(KORVANE_SOURCE_DATA) +
                             "/../tests/campaign/level" +
                             std::to_string(level) + ".plan";
    SimOptions options;
    options.data = KORVANE_SOURCE_DATA;
    options.level = static_cast<int16_t>(level);
    options.plan = ParsePlan(ReadFile(plan), plan);
    std::ostringstream out;
    const SimResult result = RunLevel(options, out);
    ASSERT_EQ(result.outcome, SimOutcome::kWon);

    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);
    std::vector<std::string> header;
    std::istringstream heading(line);
    for (std::string column; std::getline(heading, column, '\t');) {
      header.push_back(column);
    }
    // The table has seven fixed columns, then one column per goal in the order of goal_columns.
    ASSERT_EQ(header.size(), 7 + result.goal_columns.size());
    ASSERT_FALSE(result.goal_columns.empty());
    std::vector<std::string> attributes;
    std::vector<double> limits;
    for (std::size_t g = 0; g < result.goal_columns.size(); ++g) {
      const std::string& column = header[7 + g];
      EXPECT_EQ(column, result.goal_columns[g]);
      // A goal column reads "Attribute>limit": "Income>100" gives attribute Income and limit 100.
      const std::size_t sign = column.find('>');
      ASSERT_NE(sign, std::string::npos) << column;
      attributes.push_back(column.substr(0, sign));
      limits.push_back(std::stod(column.substr(sign + 1)));
    }

    std::vector<std::string> last;
    // Rows are read up to the "outcome:" line; "refused:" lines are skipped because they are not
    // weekly rows.
    while (std::getline(lines, line) && line.rfind("outcome:", 0) != 0) {
      if (line.rfind("refused:", 0) == 0) continue;
      std::vector<std::string> row;
      std::istringstream fields(line);
      for (std::string f; std::getline(fields, f, '\t');) row.push_back(f);
      ASSERT_EQ(row.size(), header.size()) << line;
      int met = 0;
      for (std::size_t g = 0; g < limits.size(); ++g) {
        const int total = std::stoi(row[7 + g]);
        // A goal counts as met only when its total is strictly above the limit, so a total of
        // exactly 100 against ">100" is not met.
        if (total > limits[g]) ++met;
        if (attributes[g] == "Income") {
          // An income goal's total is the whole part of the income column: income 123.7 gives a
          // total of 123.
          EXPECT_EQ(total, static_cast<int>(std::floor(std::stod(row[3]))));
        } else if (attributes[g] == "Patrons") {
          // Patrons are compared as text, so the goal column must print them exactly as the
          // patrons column does.
          EXPECT_EQ(row[7 + g], row[2]);
        }
      }
      EXPECT_EQ(std::to_string(met), row[6]) << line;
      last = row;
    }
    ASSERT_FALSE(last.empty());
    // The last row read is the week of victory, in which every goal is met.
    EXPECT_EQ(last[6], std::to_string(limits.size()));
  }
}

// Loading from a folder that does not exist must fail with a load status and an error naming the
// missing levinfo file.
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
