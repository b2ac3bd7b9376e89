// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solve_report.h"

#include <algorithm>
#include <cstdio>

#include "host/numbers.h"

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

// Prints each goal's whole-number total against its threshold; with no goals it prints one line
// and names no week.
void WriteGoalsText(const SolveReport& r, std::ostream& out) {
  if (r.goals.empty()) {
    out << "goals: none\n";
    return;
  }
  // The wording follows won(): goals_week is the victory week for a win and the best plan's last
  // week otherwise.
  out << "goals in week " << r.goals_week
      << (r.won() ? ", the week of victory:\n"
                  : ", the last week of the best plan:\n");
  for (const SolveReport::Goal& g : r.goals) {
    out << "  " << g.attribute << ": " << g.total << " (goal: more than "
        << DecimalText(g.threshold) << "): " << (g.met ? "met" : "not met")
        << "\n";
  }
}

// The plan played as a player would, and what a level writer should make
// of it.
void WriteTimingText(const SolveReport& r, std::ostream& out) {
  // Nothing is printed unless the timing was checked, which happens only for a winning plan.
  if (!r.timing_checked) return;
  out << "played as a player would:\n";
  out << "  every building as soon as the budget allows: "
      << ReplayText(r.eager) << "\n";
  out << "  each building a week late in turn: ";
  // Counted once and reused by the trap wording below.
  const int losses = r.LateLosses();
  const int count = static_cast<int>(r.late.size());
  // An empty late list means the plan built nothing, so there was no building to delay.
  if (count == 0) {
    out << "nothing to build\n";
  } else if (losses == 0) {
    // Every late replay won in this branch, so each victory_week is meaningful; seeding from
    // front() is sound because count is above zero.
    int earliest = r.late.front().replay.victory_week;
    int latest = earliest;
    for (const SolveReport::LateBuild& b : r.late) {
      earliest = std::min(earliest, b.replay.victory_week);
      latest = std::max(latest, b.replay.victory_week);
    }
    out << "won every time (week " << earliest;
    if (latest != earliest) out << " to " << latest;
    out << ")\n";
  } else {
    // Only the delays that lost are listed; b.week is the week in the plan, and b.week + 1 is the
    // week it was actually played.
    out << "won " << count - losses << " of " << count << " times\n";
    for (const SolveReport::LateBuild& b : r.late) {
      if (b.replay.won()) continue;
      out << "    " << b.name << " of week " << b.week << " (row " << b.row
          << ", column " << b.column << ") built in week " << b.week + 1 << ": "
          << ReplayText(b.replay) << "\n";
    }
  }
  out << "timing: ";
  // trap() is true when the eager replay lost or a late build lost; the three branches below tell
  // which: both, only eager, or only a late build.
  if (!r.trap()) {
    out << "no trap; the win does not hang on one week's timing\n";
  } else if (!r.eager.won() && losses > 0) {
    out << "a trap; building as soon as the money is there loses, and so "
           "does one building a week late: the win hangs on one week's "
           "timing\n";
  } else if (!r.eager.won()) {
    out << "a trap; building as soon as the money is there loses: the win "
           "hangs on waiting for the right week\n";
  } else {
    out << "a trap; one building a week late loses: the win hangs on one "
           "week's timing\n";
  }
}

}  // namespace

// Counts the late builds whose replay did not win; an empty list gives 0.
int SolveReport::LateLosses() const {
  return static_cast<int>(
      std::count_if(late.begin(), late.end(),
                    [](const LateBuild& b) { return !b.replay.won(); }));
}

std::string ReplayText(const Replay& replay) {
  // victory_week is shown only for a win, since it carries meaning only then.
  if (replay.won()) return "won in week " + std::to_string(replay.victory_week);
  return std::string("not won (") + OutcomeText(replay.outcome) + ")";
}

// A loss gives "victory_week": null, and a win in week 8 gives "victory_week": 8.
std::string ReplayJson(const Replay& replay) {
  return "{\"outcome\": " + Quoted(OutcomeText(replay.outcome)) +
         ", \"victory_week\": " +
         (replay.won() ? std::to_string(replay.victory_week) : "null") + "}";
}

void WriteText(const SolveReport& r, std::ostream& out) {
  out << "level " << r.level << ": ";
  if (r.won()) {
    out << "won in week " << r.victory_week << " of " << r.week_limit << "\n";
  } else {
    out << "not won within the budget (best plan: " << OutcomeText(r.outcome)
        << "); week limit " << r.week_limit << "\n";
  }
  WriteGoalsText(r, out);
  out << "lowest budget: $" << r.lowest_budget << "\n";
  out << "highest suspicion: " << r.highest_suspicion
      << " against a raid limit of " << r.raid_limit << " (margin "
      << r.margin() << ")\n";
  // Whether doing nothing at all wins the level.
  out << "idling: " << (r.idle_wins ? "wins" : "does not win") << "\n";
  out << "one kind alone: ";
  if (r.single_kind_wins.empty()) {
    out << "no kind found that wins alone\n";
  } else {
    for (std::size_t i = 0; i < r.single_kind_wins.size(); ++i) {
      out << (i ? ", " : "") << r.single_kind_wins[i];
    }
    // Singular verb for one kind ("a wins alone"), plural for more ("a, b win alone").
    out << " win" << (r.single_kind_wins.size() == 1 ? "s" : "") << " alone\n";
  }
  out << "facilities: ";
  // With no facilities the loop writes nothing, and the building count is still printed after
  // "none".
  if (r.facilities.empty()) out << "none";
  for (std::size_t i = 0; i < r.facilities.size(); ++i) {
    out << (i ? ", " : "") << r.facilities[i].first << " x"
        << r.facilities[i].second;
  }
  out << " (" << r.builds << " buildings)\n";
  WriteTimingText(r, out);
  out << "search: " << r.plans_played << " plans played, " << r.weeks_simulated
      << " weeks simulated; seed " << r.seed << ", level seed " << r.level_seed
      << ", " << r.threads << " thread" << (r.threads == 1 ? "" : "s") << "\n";
}

// Writes the whole report as one JSON object on one line; fields without a value, such as
// victory_week for a loss or goals_week with no goals, are null rather than 0.
void WriteJson(const SolveReport& r, std::ostream& out) {
  out << "{\"level\": " << r.level
      << ", \"won\": " << (r.won() ? "true" : "false")
      << ", \"outcome\": " << Quoted(OutcomeText(r.outcome))
      << ", \"victory_week\": ";
  if (r.won()) {
    out << r.victory_week;
  } else {
    out << "null";
  }
  out << ", \"week_limit\": " << r.week_limit << ", \"goals_week\": ";
  if (r.goals.empty()) {
    out << "null";
  } else {
    out << r.goals_week;
  }
  out << ", \"goals\": [";
  for (std::size_t i = 0; i < r.goals.size(); ++i) {
    const SolveReport::Goal& g = r.goals[i];
    out << (i ? ", " : "") << "{\"attribute\": " << Quoted(g.attribute)
        << ", \"total\": " << g.total
        << ", \"threshold\": " << DecimalText(g.threshold)
        << ", \"met\": " << (g.met ? "true" : "false") << "}";
  }
  out << "]"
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
  // as_soon_as_affordable is null when the timing was not checked, and a_week_late is then an
  // empty array.
  out << "}, \"builds\": " << r.builds << ", \"as_soon_as_affordable\": "
      << (r.timing_checked ? ReplayJson(r.eager) : "null")
      << ", \"a_week_late\": [";
  for (std::size_t i = 0; i < r.late.size(); ++i) {
    const SolveReport::LateBuild& b = r.late[i];
    std::string replay = ReplayJson(b.replay);
    // Dropping the replay's opening brace splices its fields into the building's object, and the
    // replay's closing brace closes it: {"name": ..., "column": 2, "outcome": ..., "victory_week":
    // 5}.
    replay.erase(0, 1);  // its fields join the building's
    out << (i ? ", " : "") << "{\"name\": " << Quoted(b.name)
        << ", \"week\": " << b.week << ", \"row\": " << b.row
        << ", \"column\": " << b.column << ", " << replay;
  }
  out << "], \"trap\": ";
  // null, not false, when unchecked: trap() would return false then, which does not mean the plan
  // was shown to be free of a trap.
  if (r.timing_checked) {
    out << (r.trap() ? "true" : "false");
  } else {
    out << "null";
  }
  // The search's seeds, thread count and effort close the object, matching the last line of the
  // text report.
  out << ", \"seed\": " << r.seed << ", \"level_seed\": " << r.level_seed
      << ", \"threads\": " << r.threads
      << ", \"plans_played\": " << r.plans_played
      << ", \"weeks_simulated\": " << r.weeks_simulated << "}\n";
}

}  // namespace korvane
