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
//
// A plan is read as a stream, a line at a time, within fixed bounds: a
// line of at most kMaxPlanLine characters, at most kMaxPlanBytes in all
// and kMaxPlanActions actions. Whatever breaks them is refused at its line
// at once, and a message quotes at most a short excerpt of the line.
#ifndef KORVANE_TOOLS_SIM_PLAN_H_
#define KORVANE_TOOLS_SIM_PLAN_H_

#include <cstddef>
#include <istream>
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

inline constexpr std::size_t kMaxPlanLine = 64 * 1024;
inline constexpr std::size_t kMaxPlanBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxPlanActions = 100000;

// Parses a whole plan; raises PlanError "FILE, line N: ..." for a line it
// cannot read.
std::vector<PlanAction> ParsePlan(std::istream& in,
                                  const std::string& file_name);
std::vector<PlanAction> ParsePlan(const std::string& text,
                                  const std::string& file_name);

// Reads the plan in the file `path` (only a regular file: a folder, a
// device or a pipe is refused by its kind); PlanError naming the file
// when it cannot be read or parsed.
std::vector<PlanAction> ReadPlanFile(const std::string& path);

}  // namespace korvane

#endif  // KORVANE_TOOLS_SIM_PLAN_H_
