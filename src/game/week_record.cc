// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/week_record.h"

#include "game/level_session.h"
#include "host/numbers.h"

namespace korvane {

WeekRecord RecordWeek(const LevelSession& session) {
  WeekRecord r;
  r.week = session.WeekNumber();
  r.budget = session.BudgetAmount();
  r.income = session.last_income();
  r.upkeep = session.last_opcost();
  r.patrons = session.PatronCount();
  r.suspicion = session.last_suspect();
  r.goals_met = session.GoalsMet();
  return r;
}

void WriteWeeksCsv(const std::vector<WeekRecord>& weeks, std::ostream& out) {
  out << "week,budget,income,upkeep,patrons,suspicion,goals_met\n";
  for (const WeekRecord& r : weeks) {
    out << r.week << ',' << DecimalText(r.budget) << ','
        << DecimalText(r.income) << ',' << DecimalText(r.upkeep) << ','
        << DecimalText(r.patrons) << ',' << DecimalText(r.suspicion) << ','
        << r.goals_met << '\n';
  }
}

}  // namespace korvane
