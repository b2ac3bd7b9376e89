// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures of a level's weeks, as the clock closes them: for the history
// chart, the goals panel and the simulator's CSV.
#ifndef KORVANE_GAME_WEEK_RECORD_H_
#define KORVANE_GAME_WEEK_RECORD_H_

#include <ostream>
#include <string>
#include <vector>

namespace korvane {

class LevelSession;

struct WeekRecord {
  int week = 0;  // the week the boundary began
  double budget = 0;
  double income = 0;
  double upkeep = 0;
  double patrons = 0;
  double suspicion = 0;
  int goals_met = 0;
  // Each goal's total as the goals test read it (the whole part), in the
  // level's order: which goal holds the level back.
  std::vector<int> goal_totals;
};

// The week just closed in `session`.
WeekRecord RecordWeek(const LevelSession& session);

// A name for each goal of the level, in order: its attribute and what its
// total must exceed, as "Income>230".
std::vector<std::string> GoalColumns(const LevelSession& session);

// The rows as comma-separated values under a header line, one column per
// goal after the count of goals met, headed by `goal_columns`.
void WriteWeeksCsv(const std::vector<WeekRecord>& weeks,
                   const std::vector<std::string>& goal_columns,
                   std::ostream& out);

}  // namespace korvane

#endif  // KORVANE_GAME_WEEK_RECORD_H_
