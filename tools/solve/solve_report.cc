// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solve_report.h"

#include <cstdio>

namespace korvane {

namespace {

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

}  // namespace

void WriteText(const SolveReport& r, std::ostream& out) {
  out << "level " << r.level << ": ";
  if (r.won()) {
    out << "won in week " << r.victory_week << " of " << r.week_limit << "\n";
  } else {
    out << "not won within the budget (best plan: " << r.outcome
        << "); week limit " << r.week_limit << "\n";
  }
  out << "lowest budget: $" << r.lowest_budget << "\n";
  out << "highest suspicion: " << r.highest_suspicion
      << " against a raid limit of " << r.raid_limit << " (margin "
      << r.margin() << ")\n";
  out << "idling: " << (r.idle_wins ? "wins" : "does not win") << "\n";
  out << "one kind alone: ";
  if (r.single_kind_wins.empty()) {
    out << "no kind found that wins alone\n";
  } else {
    for (std::size_t i = 0; i < r.single_kind_wins.size(); ++i) {
      out << (i ? ", " : "") << r.single_kind_wins[i];
    }
    out << " win" << (r.single_kind_wins.size() == 1 ? "s" : "") << " alone\n";
  }
  out << "facilities: ";
  if (r.facilities.empty()) out << "none";
  for (std::size_t i = 0; i < r.facilities.size(); ++i) {
    out << (i ? ", " : "") << r.facilities[i].first << " x"
        << r.facilities[i].second;
  }
  out << " (" << r.builds << " buildings)\n";
  out << "search: " << r.plans_played << " plans played, " << r.weeks_simulated
      << " weeks simulated; seed " << r.seed << ", level seed " << r.level_seed
      << ", " << r.threads << " thread" << (r.threads == 1 ? "" : "s") << "\n";
}

void WriteJson(const SolveReport& r, std::ostream& out) {
  out << "{\"level\": " << r.level
      << ", \"won\": " << (r.won() ? "true" : "false")
      << ", \"outcome\": " << Quoted(r.outcome) << ", \"victory_week\": ";
  if (r.won()) {
    out << r.victory_week;
  } else {
    out << "null";
  }
  out << ", \"week_limit\": " << r.week_limit
      << ", \"lowest_budget\": " << r.lowest_budget
      << ", \"highest_suspicion\": " << r.highest_suspicion
      << ", \"raid_limit\": " << r.raid_limit << ", \"margin\": " << r.margin()
      << ", \"idle_wins\": " << (r.idle_wins ? "true" : "false")
      << ", \"single_kind_wins\": [";
  for (std::size_t i = 0; i < r.single_kind_wins.size(); ++i) {
    out << (i ? ", " : "") << Quoted(r.single_kind_wins[i]);
  }
  out << "], \"facilities\": {";
  for (std::size_t i = 0; i < r.facilities.size(); ++i) {
    out << (i ? ", " : "") << Quoted(r.facilities[i].first) << ": "
        << r.facilities[i].second;
  }
  out << "}, \"builds\": " << r.builds << ", \"seed\": " << r.seed
      << ", \"level_seed\": " << r.level_seed << ", \"threads\": " << r.threads
      << ", \"plans_played\": " << r.plans_played
      << ", \"weeks_simulated\": " << r.weeks_simulated << "}\n";
}

}  // namespace korvane
