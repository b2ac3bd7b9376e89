// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures of a level's weeks, as the clock closes them: for the history
// chart, the goals panel and the simulator's CSV.
#ifndef KORVANE_GAME_WEEK_RECORD_H_
#define KORVANE_GAME_WEEK_RECORD_H_

#include <ostream>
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
};

// The week just closed in `session`.
WeekRecord RecordWeek(const LevelSession& session);

// The rows as comma-separated values under a header line.
void WriteWeeksCsv(const std::vector<WeekRecord>& weeks, std::ostream& out);

}  // namespace korvane

#endif  // KORVANE_GAME_WEEK_RECORD_H_
