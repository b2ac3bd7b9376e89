// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A plan of player actions for the level simulator, one action a line:
//
//   WEEK build NAME ROW COL   pick NAME in the toolbox, move to the square,
//                             click the highlight (NAME may be quoted)
//   WEEK destroy ROW COL      Destroy tool, click the building
//   WEEK pause                click Pause
//   WEEK resume               click Pause again
//
// "#" starts a comment (outside quotes); blank lines are skipped.
#ifndef KORVANE_TOOLS_SIM_PLAN_H_
#define KORVANE_TOOLS_SIM_PLAN_H_

#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {

struct PlanAction {
  enum class Kind { kBuild, kDestroy, kPause, kResume };
  int week = 0;
  Kind kind = Kind::kBuild;
  std::string name;
  int row = 0;
  int column = 0;
  int line = 0;      // line number in the plan
  std::string text;  // the line as written, comment and blanks trimmed
};

class PlanError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses a whole plan; raises PlanError "FILE, line N: ..." for a line it
// cannot read.
std::vector<PlanAction> ParsePlan(const std::string& text,
                                  const std::string& file_name);

}  // namespace korvane

#endif  // KORVANE_TOOLS_SIM_PLAN_H_
