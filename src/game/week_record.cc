// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/week_record.h"

#include <optional>

#include "game/level_session.h"
#include "host/numbers.h"

namespace korvane {

namespace {

// A goal's attribute may hold a comma or a quote: such a field is quoted.
std::string CsvField(const std::string& text) {
  // Text with no comma, quote, carriage return or line feed is returned as it is.
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (const char ch : text) {
    // Every quote is doubled inside the wrapping quotes. For example, a"b,c becomes "a""b,c".
    if (ch == '"') out += '"';
    out += ch;
  }
  return out + "\"";
}

}  // namespace

WeekRecord RecordWeek(const LevelSession& session) {
  WeekRecord r;
  // Every figure is the session's reading for the week just closed. It is copied, so later weeks
  // leave this record unchanged.
  r.week = session.WeekNumber();
  r.budget = session.BudgetAmount();
  r.income = session.last_income();
  r.upkeep = session.last_opcost();
  r.patrons = session.PatronCount();
  r.suspicion = session.last_suspect();
  r.goals_met = session.GoalsMet();
  // The totals follow the order of `goal_readings`.
  for (const LevelSession::GoalReading& goal : session.goal_readings()) {
    r.goal_totals.push_back(goal.total);
  }
  return r;
}

std::vector<std::string> GoalColumns(const LevelSession& session) {
  std::vector<std::string> columns;
  for (int i = 0; i < session.GoalCount(); ++i) {
    const LevelGoal& goal = session.level().goals[i];
    const std::optional<double> limit = session.GoalLimit(i);
    columns.push_back(goal.attribute + ">" +
                      (limit ? DecimalText(*limit) : goal.limit));
  }
  return columns;
}

void WriteWeeksCsv(const std::vector<WeekRecord>& weeks,
                   const std::vector<std::string>& goal_columns,
                   std::ostream& out) {
  // The fixed header columns must stay in the same order as the row fields written below.
  out << "week,budget,income,upkeep,patrons,suspicion,goals_met";
  for (const std::string& column : goal_columns) out << ',' << CsvField(column);
  out << '\n';
  for (const WeekRecord& r : weeks) {
    out << r.week << ',' << DecimalText(r.budget) << ','
        << DecimalText(r.income) << ',' << DecimalText(r.upkeep) << ','
        << DecimalText(r.patrons) << ',' << DecimalText(r.suspicion) << ','
        << r.goals_met;
    // Each row ends with its goal totals, written as whole numbers after `goals_met`.
    for (const int total : r.goal_totals) out << ',' << total;
    out << '\n';
  }
}

}  // namespace korvane
