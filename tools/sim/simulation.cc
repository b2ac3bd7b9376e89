// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "simulation.h"

#include <exception>
#include <utility>

#include "game/level_snapshot.h"
#include "host/numbers.h"

namespace korvane {

// Each enumerator has its own word; a value cast from outside the enumeration falls through the
// switch to the empty string.
const char* SimOutcomeText(SimOutcome outcome) {
  switch (outcome) {
    case SimOutcome::kRunning:
      return "running";
    case SimOutcome::kWon:
      return "won";
    case SimOutcome::kRaided:
      return "raid";
    case SimOutcome::kOutOfTime:
      return "time";
    case SimOutcome::kPaused:
      return "paused";
  }
  return "";
}

// The plan is kept by reference and must outlive the run. Whether the run is a replay is decided
// by the first action alone: an empty plan, or one whose first action has no `at`, is played week
// by week.
Simulation::Simulation(LevelController& controller, int16_t level,
                       const std::vector<PlanAction>& plan,
                       std::optional<int> weeks, LevelObserver& observer,
                       SimStart start)
    : controller_(controller),
      level_(level),
      plan_(plan),
      weeks_(weeks),
      observer_(observer),
      start_(std::move(start)),
      timed_(!plan.empty() && plan.front().at.has_value()) {}

// One of three paths is taken: a replay, a save resumed, or the level loaded fresh. The observers
// are removed again before returning, so a controller that outlives this run does not call back
// into it.
SimResult Simulation::Run() {
  // The client hears first, the plan acts after it.
  controller_.AddObserver(&observer_);
  controller_.AddObserver(this);
  if (timed_) {
    // A replay's clock ticks where it was recorded ticking.
    ReplayDriver::Clock clock;
    // The controller holds the address of this local clock, so it is cleared at the end of the
    // branch, before the clock is destroyed.
    controller_.set_clock(&clock);
    {
      ReplayDriver replay(controller_, plan_, start_.plan_name);
      // BetweenTurns reads replay_ while Play runs; it is reset before the driver leaves its
      // scope, so no pointer to a dead driver remains.
      replay_ = &replay;
      if (CheckLevel()) controller_.Play(level_);
      replay_ = nullptr;
      // The fault is copied before the driver is destroyed; status stays kRan, which is how a
      // replay's fault is told from a failed load.
      if (!replay.fault().empty()) result_.error = replay.fault();
    }
    controller_.set_clock(nullptr);
  } else if (start_.save != nullptr) {
    // A resumed run skips CheckLevel, so the catalogue is not read and the level number is not
    // checked.
    if (Resume()) controller_.PlayRestored();
  } else if (CheckLevel()) {
    controller_.Play(level_);
  }
  controller_.RemoveObserver(this);
  controller_.RemoveObserver(&observer_);
  return result_;
}

// Any exception while reading the catalogue becomes a load failure carrying its message. Only an
// upper bound is checked: with a catalogue of 12 levels, level 13 is refused with "counts 12
// levels; there is no level 13".
bool Simulation::CheckLevel() {
  try {
    controller_.ReadCatalogue();
  } catch (const std::exception& e) {
    LevelFailed(e.what());
    return false;
  }
  const LevelCatalogue& catalogue = controller_.session().catalogue();
  if (level_ > catalogue.LevelCount) {
    LevelFailed("levinfo: the catalogue counts " +
                PlainText(catalogue.LevelCount) +
                " levels; there is no level " + PlainText(level_));
    return false;
  }
  return true;
}

// A rewind reuses the level already on this controller and sets its generator when one is given;
// otherwise RestoreLevel is used. Either failing is a load failure. The plan skip below relies on
// week order and stops at the first action of the save's week or later: with a save in week 5 and
// actions in weeks 3, 5, 5, 7, next_ becomes 1, so both week-5 actions run at the first moment
// between turns.
bool Simulation::Resume() {
  LevelSession& session = controller_.session();
  try {
    if (start_.rewind) {
      RewindLevel(session, *start_.save, start_.save_name, start_.generator);
    } else {
      RestoreLevel(session, *start_.save, start_.save_name);
    }
  } catch (const std::exception& e) {
    LevelFailed(e.what());
    return false;
  }
  // The plan's lines before the save's week were done before it was saved.
  while (next_ < plan_.size() && plan_[next_].week < session.WeekNumber()) {
    ++next_;
  }
  return true;
}

// Any result but kDone counts as refused, whatever the kind of action.
void Simulation::Acted(const PlayerAction&, ActionResult result) {
  if (result != ActionResult::kDone) ++result_.refused;
}

void Simulation::LevelFailed(const std::string& message) {
  result_.status = SimResult::Status::kLoadFailed;
  result_.error = message;
}

// An end reported with `second` set changes nothing, so the outcome and passcode already recorded
// stand.
void Simulation::LevelEnded(const LevelEnd& end) {
  // A raid in the last week is the level's outcome.
  if (end.second) return;
  switch (end.outcome) {
    case LevelOutcome::kWon:
      result_.outcome = SimOutcome::kWon;
      break;
    case LevelOutcome::kRaided:
      result_.outcome = SimOutcome::kRaided;
      break;
    case LevelOutcome::kOutOfTime:
    // An end without an outcome is reported as out of time too.
    case LevelOutcome::kNone:
      result_.outcome = SimOutcome::kOutOfTime;
      break;
  }
  result_.passcode = PlainText(end.passcode);
}

// With a week limit of 52 the run ends once week 53 has begun; a `weeks` of 0 ends it at the first
// moment between turns, since week 1 already passes it.
int Simulation::WeekLimit() const {
  return weeks_ ? *weeks_ : session().level().WeekLimit + 1;
}

void Simulation::BetweenTurns() {
  const LevelSession& session = controller_.session();
  const int week = session.WeekNumber();
  // Checked before any action, so no action of a week beyond the limit is taken.
  if (week > WeekLimit()) {
    controller_.EndRun();
    return;
  }
  if (timed_) {
    // The replay takes its actions in the yields; once they are all taken
    // a paused clock is never resumed.
    if (session.Paused() && replay_ != nullptr && replay_->Done()) {
      result_.outcome = SimOutcome::kPaused;
      controller_.EndRun();
    }
    return;
  }
  while (next_ < plan_.size() && plan_[next_].week <= week) Do(next_++);
  const bool more_this_week = next_ < plan_.size() && plan_[next_].week <= week;
  // A pause and a resume in the same week are both taken by the loop above, so only a pause left
  // standing ends the run here.
  if (session.Paused() && !more_this_week) {
    // Nothing will resume the clock: the run ends here, and says so.
    result_.outcome = SimOutcome::kPaused;
    controller_.EndRun();
  }
}

void Simulation::Do(std::size_t index) {
  // The tag is the action's place in the plan counted from 1, which is how the observer hears it
  // named.
  TakePlanAction(controller_, plan_[index], static_cast<int>(index) + 1);
}

}  // namespace korvane
