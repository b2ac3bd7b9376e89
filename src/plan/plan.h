// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A plan of player actions for the level simulator, one action a line:
//
//   WEEK build NAME ROW COL   pick NAME in the toolbox, move to the square,
//                             click the highlight (NAME may be quoted)
//   WEEK destroy ROW COL      Destroy tool, click the building
//   WEEK pause                click Pause
//   WEEK resume               click Pause again
//   WEEK sound on|off         click Sound (engine sounds draw on the
//                             level's random numbers while it is on)
//
// "#" starts a comment (outside quotes); blank lines are skipped.
//
// A replay, the game's record of a level played, is a plan that says when
// each action was taken, so that it plays again exactly as it was played.
// Before its first action it names the level and how it began:
//
//   level N                   the level played (the game's --level)
//   seed S                    the random seed it began with (--seed)
//   sound on|off              the sound as it began
//   paused                    it began paused
//
// and each of its actions ends in "at Y", the moment it was taken: the
// run's count of yields to its host then (LevelSession::yield_count), which
// places an action in a pass or between two turns alike. The clock's ticks
// are actions of their own, "WEEK tick T at Y", the tick that made the
// clock's count T. A replay's actions all say when, in the order taken;
// its WEEK and T are checked as it plays. Past its last action the level
// goes on as an idle player's would.
//
// A plan is read as a stream, a line at a time, within fixed bounds: a
// line of at most kMaxPlanLine characters, at most kMaxPlanBytes in all
// and kMaxPlanActions actions. Whatever breaks them is refused at its line
// at once, and a message quotes at most a short excerpt of the line.
#ifndef KORVANE_PLAN_PLAN_H_
#define KORVANE_PLAN_PLAN_H_

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {

struct PlanAction {
  enum class Kind {
    kBuild,
    kDestroy,
    kPause,
    kResume,
    kSoundOn,
    kSoundOff,
    kTick
  };
  int week = 0;
  Kind kind = Kind::kBuild;
  std::string name;
  int row = 0;
  int column = 0;
  int tick = 0;                // for kTick: the clock's count it made
  std::optional<uint64_t> at;  // a replay's moment (see above)
  int line = 0;                // line number in the plan
  std::string text;  // the line as written, comment and blanks trimmed
};

// A plan or a replay: its actions, and how a replay's level began.
struct Plan {
  std::vector<PlanAction> actions;
  int level = 0;  // 0 where the plan does not say
  std::optional<uint64_t> seed;
  std::optional<bool> sound;
  bool paused = false;
  // Whether its actions say when they were taken: a replay.
  bool Timed() const { return !actions.empty() && actions.front().at; }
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
Plan ParsePlan(std::istream& in, const std::string& file_name);
Plan ParsePlan(const std::string& text, const std::string& file_name);

// Reads the plan in the file `path` (only a regular file: a folder, a
// device or a pipe is refused by its kind); PlanError naming the file
// when it cannot be read or parsed.
Plan ReadPlanFile(const std::string& path);

// The largest moment a replay may name: every one is exact in a double.
inline constexpr uint64_t kMaxReplayMoment = uint64_t{1} << 53;

}  // namespace korvane

#endif  // KORVANE_PLAN_PLAN_H_
