// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan/replay_recorder.h"

#include <iterator>

#include "components/comp_record.h"
#include "host/numbers.h"

namespace korvane {

namespace {

// A facility's name as a plan writes it: quoted when it holds a blank.
std::string PlanName(const std::string& name) {
  return name.find_first_of(" \t#") == std::string::npos ? name
                                                         : "\"" + name + "\"";
}

}  // namespace

ReplayRecorder::ReplayRecorder(LevelController& controller)
    : controller_(controller) {
  controller_.AddObserver(this);
}

ReplayRecorder::~ReplayRecorder() { controller_.RemoveObserver(this); }

void ReplayRecorder::RunBegun(int32_t) {
  const LevelSession& session = controller_.session();
  lines_.clear();
  level_ = session.PlayedLevel();
  if (controller_.FromSave()) {
    state_ = State::kResumed;
    return;
  }
  if (!controller_.level_seed()) {
    state_ = State::kNoSeed;
    return;
  }
  state_ = State::kRecorded;
  seed_ = *controller_.level_seed();
  sound_ = session.SoundOn();
  paused_ = session.Paused();
}

void ReplayRecorder::Ticked(int32_t tick) {
  if (state_ != State::kRecorded) return;
  // A tick is told once it is over; what the player did in its yields was
  // told before it, but came after it began.
  const uint64_t at = controller_.tick_at();
  auto place = lines_.end();
  while (place != lines_.begin() && std::prev(place)->at > at) --place;
  lines_.insert(place,
                {at, PlainText(controller_.session().WeekNumber()) + " tick " +
                         PlainText(tick) + " at " + std::to_string(at)});
}

void ReplayRecorder::Acted(const PlayerAction& action, ActionResult result) {
  if (state_ != State::kRecorded || result != ActionResult::kDone ||
      !controller_.InFlow() || !controller_.session().RunBegun()) {
    return;
  }
  const LevelSession& session = controller_.session();
  std::string what;
  switch (action.kind) {
    case PlayerAction::Kind::kBuild:
      what = "build " +
             PlanName(controller_.engine().record(action.component)->Name) +
             " " + PlainText(action.row) + " " + PlainText(action.column);
      break;
    case PlayerAction::Kind::kDestroy:
      what =
          "destroy " + PlainText(action.row) + " " + PlainText(action.column);
      break;
    case PlayerAction::Kind::kPause:
      what = "pause";
      break;
    case PlayerAction::Kind::kResume:
      what = "resume";
      break;
    case PlayerAction::Kind::kSoundOn:
      what = "sound on";
      break;
    case PlayerAction::Kind::kSoundOff:
      what = "sound off";
      break;
    case PlayerAction::Kind::kInspect:
    case PlayerAction::Kind::kChoose:
    case PlayerAction::Kind::kDestroyTool:
    case PlayerAction::Kind::kInfoTool:
      return;
  }
  lines_.push_back({action.at, PlainText(session.WeekNumber()) + " " + what +
                                   " at " + std::to_string(action.at)});
}

std::string ReplayRecorder::Text(const std::string& title) const {
  if (state_ != State::kRecorded) return "";
  // The opening comment names the level: by its title where one is given.
  std::string name = "level " + PlainText(level_);
  if (!title.empty()) {
    // A title is one line of the comment, whatever it holds.
    name = title;
    for (char& c : name) {
      if (c == '\n' || c == '\r') c = ' ';
    }
  }
  std::string text = "# Korvane 5 replay of " + name;
  text +=
      "\n# Play it again: korvane-sim --data DIR --plan THIS_FILE, or Game > "
      "Watch Replay\nlevel " +
      PlainText(level_) + "\nseed " + std::to_string(seed_) + "\nsound " +
      (sound_ ? "on" : "off") + "\n";
  if (paused_) text += "paused\n";
  for (const Line& line : lines_) text += line.text + "\n";
  return text;
}

}  // namespace korvane
