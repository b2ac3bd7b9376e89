// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan/replay_driver.h"

#include <utility>

#include "components/comp_record.h"
#include "host/numbers.h"

namespace korvane {

// Each case returns the controller's own result, except a tick, which always counts as done; the
// caller in Take checks what the tick did against the clock.
ActionResult TakePlanAction(LevelController& controller, const PlanAction& a,
                            int tag) {
  switch (a.kind) {
    case PlanAction::Kind::kPause:
      return controller.Pause(tag);
    case PlanAction::Kind::kResume:
      return controller.Resume(tag);
    case PlanAction::Kind::kSoundOn:
      return controller.SetSound(true, tag);
    case PlanAction::Kind::kSoundOff:
      return controller.SetSound(false, tag);
    case PlanAction::Kind::kDestroy:
      return controller.Destroy(a.row, a.column, tag);
    case PlanAction::Kind::kTick:
      controller.Tick();
      return ActionResult::kDone;
    case PlanAction::Kind::kBuild: {
      const ComponentEngine& engine = controller.engine();
      int component = 0;
      // Every component from 1 to comp_count is compared, so when two share the name the last one
      // wins; when none matches, `component` stays 0 and is passed to Build as it is.
      for (int c = 1; c <= engine.comp_count(); ++c) {
        if (engine.record(c)->Name == a.name) component = c;
      }
      return controller.Build(a.row, a.column, component, tag);
    }
  }
  // Every named kind returns inside the switch, so this line is reached only for a value outside
  // them.
  return ActionResult::kDone;
}

ReplayDriver::ReplayDriver(LevelController& controller,
                           const std::vector<PlanAction>& actions,
                           std::string plan_name)
    : controller_(controller),
      session_(controller.session()),
      actions_(actions),
      plan_name_(std::move(plan_name)) {
  // The session keeps this lambda holding `this`; the destructor sets the listener back to nullptr
  // so that no yield calls into a driver that is gone.
  session_.set_yield_listener([this](bool wait) { AtYield(wait); });
}

ReplayDriver::~ReplayDriver() { session_.set_yield_listener(nullptr); }

void ReplayDriver::AtYield(bool wait) {
  // An action taken here may yield again: the next is counted as taken
  // before it runs, so that a yield inside it takes only the ones after.
  bool ticked = false;
  // An action with no moment counts as moment 0 and is taken at the first yield; a fault stops the
  // loop at once, leaving the rest untaken.
  while (fault_.empty() && next_ < actions_.size() &&
         actions_[next_].at.value_or(0) <= session_.yield_count()) {
    const PlanAction& a = actions_[next_++];
    ticked = ticked || a.kind == PlanAction::Kind::kTick;
    Take(a);
  }
  // A yield that is not a wait only takes the actions that are due; pacing, idle ticks and the end
  // come only at a wait.
  if (!wait || !fault_.empty()) return;
  // Past the record, a wait that the record's last tick did not end.
  if (Done() && !ticked) {
    if (after_last_ == AfterLast::kEnd) {
      controller_.EndRun();
      return;
    }
    controller_.Tick();
    ticked = true;
  }
  if (after_wait_) after_wait_(ticked);
}

void ReplayDriver::Take(const PlanAction& a) {
  // The tag is the action's index in actions_ counted from 1, so the third action is tagged 3; `a`
  // must be an element of actions_ for this to hold.
  const int tag = static_cast<int>(&a - actions_.data()) + 1;
  // A tick is taken first and then checked against the clock's count; its week is not checked.
  if (a.kind == PlanAction::Kind::kTick) {
    TakePlanAction(controller_, a, tag);
    if (session_.TickCount() != a.tick) {
      Fail(a, "the clock made tick " + PlainText(session_.TickCount()) +
                  " here, not " + PlainText(a.tick));
    }
    return;
  }
  // Any other action is checked for its week before it is taken, and is not taken on a mismatch.
  if (session_.WeekNumber() != a.week) {
    Fail(a, "the level was in week " + PlainText(session_.WeekNumber()) +
                " here, not " + PlainText(a.week));
    return;
  }
  if (TakePlanAction(controller_, a, tag) != ActionResult::kDone) {
    Fail(a, "the level refused this action here, where the game took it");
  }
}

void ReplayDriver::Fail(const PlanAction& a, const std::string& what) {
  // Once fault_ is set, the loop in AtYield stops and the wait returns early.
  fault_ = plan_name_ + ", line " + PlainText(a.line) + ": " + what +
           ": the replay was recorded with other data or another version of "
           "the game";
  controller_.EndRun();
}

}  // namespace korvane
