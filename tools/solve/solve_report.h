// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What korvane-solve tells a level writer about a level: whether a plan was
// found that wins it and how close it runs to losing, whether the level is
// won by doing nothing or by one kind of facility alone, and what the best
// plan builds. Written as text or as JSON.
#ifndef KORVANE_TOOLS_SOLVE_SOLVE_REPORT_H_
#define KORVANE_TOOLS_SOLVE_SOLVE_REPORT_H_

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace korvane {

struct SolveReport {
  int level = 0;
  std::string outcome;   // of the best plan: won, raid, time or running
  int victory_week = 0;  // when won
  int week_limit = 0;
  int32_t lowest_budget = 0;
  int highest_suspicion = 0;
  int raid_limit = 0;
  bool idle_wins = false;
  std::vector<std::string> single_kind_wins;            // kinds that win alone
  std::vector<std::pair<std::string, int>> facilities;  // name, buildings
  int builds = 0;
  // The search.
  uint64_t seed = 0;
  uint64_t level_seed = 0;
  int threads = 0;
  int64_t plans_played = 0;
  int64_t weeks_simulated = 0;

  bool won() const { return outcome == "won"; }
  int margin() const { return raid_limit - highest_suspicion; }
};

void WriteText(const SolveReport& report, std::ostream& out);
void WriteJson(const SolveReport& report, std::ostream& out);

}  // namespace korvane

#endif  // KORVANE_TOOLS_SOLVE_SOLVE_REPORT_H_
