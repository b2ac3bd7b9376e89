// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seed_spread.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "timing_check.h"

namespace korvane {

namespace {

// Solves one level for a run of consecutive level seeds and sums up how the results spread: the
// report of each seed's own search, and how the plan found for the first seed plays when replayed
// on every seed. SolveSeeds fills both lists with seed level_seed + i at index i. The counting
// members read those lists, and WriteText and WriteJson write them out as sentences or as one JSON
// object. LowerMedian returns the lower of the two middle values of an even count (4 values: the
// second smallest) and a zero value for an empty list.
template <typename T>
T LowerMedian(std::vector<T> values) {
  if (values.empty()) return T{};
  std::sort(values.begin(), values.end());
  return values[(values.size() - 1) / 2];
}

// Only won reports count, so wins, the median week and the week range all cover winning seeds
// alone.
std::vector<int> VictoryWeeks(const SeedSpread& spread) {
  std::vector<int> weeks;
  for (const SolveReport& r : spread.reports) {
    if (r.won()) weeks.push_back(r.victory_week);
  }
  return weeks;
}

// Every report counts here, won or not.
std::vector<int32_t> LowestBudgets(const SeedSpread& spread) {
  std::vector<int32_t> budgets;
  for (const SolveReport& r : spread.reports) {
    budgets.push_back(r.lowest_budget);
  }
  return budgets;
}

}  // namespace

int SeedSpread::wins() const {
  return static_cast<int>(VictoryWeeks(*this).size());
}

int SeedSpread::MedianVictoryWeek() const {
  return LowerMedian(VictoryWeeks(*this));
}

int SeedSpread::EarliestVictoryWeek() const {
  const std::vector<int> weeks = VictoryWeeks(*this);
  // 0 when no seed won.
  return weeks.empty() ? 0 : *std::min_element(weeks.begin(), weeks.end());
}

int SeedSpread::LatestVictoryWeek() const {
  const std::vector<int> weeks = VictoryWeeks(*this);
  return weeks.empty() ? 0 : *std::max_element(weeks.begin(), weeks.end());
}

int32_t SeedSpread::MedianLowestBudget() const {
  return LowerMedian(LowestBudgets(*this));
}

int32_t SeedSpread::LowestBudget() const {
  const std::vector<int32_t> budgets = LowestBudgets(*this);
  return budgets.empty() ? 0
                         : *std::min_element(budgets.begin(), budgets.end());
}

int SeedSpread::HighestSuspicion() const {
  // Starts from 0, so an empty spread reports 0.
  int highest = 0;
  for (const SolveReport& r : reports) {
    highest = std::max(highest, r.highest_suspicion);
  }
  return highest;
}

int SeedSpread::FirstPlanWins() const {
  return static_cast<int>(
      std::count_if(first_plan.begin(), first_plan.end(),
                    [](const Replay& r) { return r.won(); }));
}

SeedSpread SolveSeeds(const SolveOptions& options, int count) {
  SeedSpread spread;
  // The first seed is solved with the options as given; its plan and facts are replayed below.
  const Solution first = SolveLevel(options);
  spread.reports.push_back(first.report);
  // Replays the first plan on each of the count seeds, its own included, each on a fresh runner
  // seeded with that seed and played from the level's start.
  for (int i = 0; i < count; ++i) {
    PlanRunner runner(options.data, options.level,
                      options.level_seed + static_cast<uint64_t>(i));
    spread.first_plan.push_back(ReplayOf(runner.Run(first.plan, first.facts)));
  }
  // The first seed's report is already in, so only seeds 1 to count - 1 are solved; with count 0
  // the reports hold one entry and first_plan none.
  for (int i = 1; i < count; ++i) {
    SolveOptions one = options;
    one.level_seed = options.level_seed + static_cast<uint64_t>(i);
    spread.reports.push_back(SolveLevel(one).report);
  }
  return spread;
}

void WriteText(const SeedSpread& s, std::ostream& out) {
  if (s.reports.empty()) return;
  const SolveReport& first = s.reports.front();
  out << "level " << first.level << " over level seeds " << first.level_seed
      << " to " << s.reports.back().level_seed << ": won with " << s.wins()
      << " of " << s.seeds() << "\n";
  // The replay lines are written only when there is one replay per report, which does not hold for
  // count 0.
  const bool replayed = s.first_plan.size() == s.reports.size();
  if (replayed) {
    out << "the plan of level seed " << first.level_seed
        << " as it stands: won with " << s.FirstPlanWins() << " of "
        << s.seeds();
    // 0 means no replay has won yet: the first win sets earliest, and equal bounds print a single
    // week.
    int earliest = 0, latest = 0;
    for (const Replay& r : s.first_plan) {
      if (!r.won()) continue;
      earliest = earliest ? std::min(earliest, r.victory_week) : r.victory_week;
      latest = std::max(latest, r.victory_week);
    }
    if (earliest == latest && earliest) {
      out << " (week " << earliest << ")";
    } else if (earliest) {
      out << " (week " << earliest << " to " << latest << ")";
    }
    out << "\n";
  }
  if (s.wins() > 0) {
    out << "victory: week " << s.MedianVictoryWeek() << " of "
        << first.week_limit << " in the middle (week "
        << s.EarliestVictoryWeek() << " to " << s.LatestVictoryWeek() << ")\n";
  }
  out << "lowest budget: $" << s.MedianLowestBudget()
      << " in the middle (lowest $" << s.LowestBudget() << ")\n";
  out << "highest suspicion: " << s.HighestSuspicion()
      << " against a raid limit of " << first.raid_limit << "\n";
  std::vector<uint64_t> luck;  // the first plan loses, the seed's own wins
  for (std::size_t i = 0; i < s.reports.size(); ++i) {
    const SolveReport& r = s.reports[i];
    out << "  level seed " << r.level_seed << ": ";
    if (r.won()) {
      out << "won in week " << r.victory_week;
    } else {
      out << "not won (" << OutcomeText(r.outcome) << ")";
    }
    out << ", lowest budget $" << r.lowest_budget << ", suspicion "
        << r.highest_suspicion << ", " << r.builds << " buildings";
    if (replayed) {
      out << "; the plan of level seed " << first.level_seed << ": "
          << ReplayText(s.first_plan[i]);
      // A seed goes into luck when its own search wins but the first plan does not.
      if (r.won() && !s.first_plan[i].won()) luck.push_back(r.level_seed);
    }
    out << "\n";
  }
  if (!replayed) return;
  out << "luck: ";
  if (s.FirstPlanWins() == s.seeds()) {
    out << "one plan wins with every seed; the level's luck does not decide "
           "it\n";
  } else if (luck.empty()) {
    out << "the plan of level seed " << first.level_seed
        << " does not win with every seed, and no other seed's own plan "
           "wins where it loses\n";
  } else {
    out << "the plan of level seed " << first.level_seed
        << " loses with level seed" << (luck.size() == 1 ? " " : "s ");
    for (std::size_t i = 0; i < luck.size(); ++i) {
      out << (i ? ", " : "") << luck[i];
    }
    out << ", which "
        << (luck.size() == 1 ? "a plan of its own wins"
                             : "plans of their own win")
        << ": the level's luck decides what a player must build\n";
  }
}

void WriteJson(const SeedSpread& s, std::ostream& out) {
  out << "{\"seeds\": " << s.seeds() << ", \"wins\": " << s.wins()
      << ", \"median_victory_week\": ";
  // Written as null rather than 0, since MedianVictoryWeek gives 0 when nothing won.
  if (s.wins() > 0) {
    out << s.MedianVictoryWeek();
  } else {
    out << "null";
  }
  out << ", \"median_lowest_budget\": " << s.MedianLowestBudget()
      << ", \"lowest_budget\": " << s.LowestBudget()
      << ", \"highest_suspicion\": " << s.HighestSuspicion()
      << ", \"first_plan_wins\": " << s.FirstPlanWins()
      << ", \"first_plan\": [";
  for (std::size_t i = 0; i < s.first_plan.size(); ++i) {
    std::string replay = ReplayJson(s.first_plan[i]);
    // Drops the replay text's first character so that the level_seed field can open the entry,
    // with the replay's fields following in the same object.
    replay.erase(0, 1);
    out << (i ? ", " : "") << "{\"level_seed\": "
        << (i < s.reports.size() ? s.reports[i].level_seed : 0) << ", "
        << replay;
  }
  out << "], \"reports\": [";
  for (std::size_t i = 0; i < s.reports.size(); ++i) {
    std::ostringstream one;
    // Each report's JSON is written on its own, then stripped of trailing newlines so that it sits
    // inside the array on the same line.
    WriteJson(s.reports[i], one);
    std::string text = one.str();
    while (!text.empty() && text.back() == '\n') text.pop_back();
    out << (i ? ", " : "") << text;
  }
  out << "]}\n";
}

}  // namespace korvane
