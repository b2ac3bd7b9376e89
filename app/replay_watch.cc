// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "replay_watch.h"

#include <utility>

#include "game/view/korvane.h"
#include "host/qt/host.h"

namespace korvane {

ReplayWatch::ReplayWatch(Host& host, Korvane& game, Plan plan, std::string name)
    : host_(host),
      game_(game),
      controller_(game.controller()),
      plan_(std::move(plan)),
      name_(std::move(name)),
      decisions_(controller_.decisions()),
      seed_source_(controller_.seed_source()) {
  // A wait in which the replay did not tick goes on at once: only ticks
  // take a beat of the clock.
  wake_ = host_.CreateTimer([this] { wake_->SetEnabled(false); });
  wake_->SetInterval(0);
  wake_->SetEnabled(false);
  controller_.AddObserver(this);
}

ReplayWatch::~ReplayWatch() {
  controller_.RemoveObserver(this);
  if (stage_ != Stage::kOver) Restore();
}

void ReplayWatch::Begin() {
  // No briefing and no level end: the watch shows the level alone.
  controller_.set_decisions(nullptr);
  const uint64_t seed = plan_.seed.value_or(0);
  controller_.set_seed_source([seed] { return seed; });
  sound_ = controller_.session().SoundOn();
  paused_ = controller_.session().Paused();
  game_.PlayLevel(static_cast<int16_t>(plan_.level));
  if (stage_ == Stage::kAsked && !controller_.InFlow()) {
    // The level did not start (the player kept the level the game keeps).
    stage_ = Stage::kOver;
    Restore();
    emit Ended("The replay was not started.");
  }
}

void ReplayWatch::LevelShown(int16_t level) {
  if (stage_ != Stage::kAsked || level != plan_.level) return;
  // The level as the replay began it; the run begins next, and with it the
  // count of yields the replay's moments are counted in.
  stage_ = Stage::kWatching;
  const LevelSession& session = controller_.session();
  const bool sound = plan_.sound.value_or(true);
  if (session.SoundOn() != sound) controller_.SetSound(sound);
  if (session.Paused() != plan_.paused) {
    plan_.paused ? controller_.Pause() : controller_.Resume();
  }
  game_.set_timer_ticks(false);
  driver_ = std::make_unique<ReplayDriver>(controller_, plan_.actions, name_);
  driver_->set_after_last(ReplayDriver::AfterLast::kEnd);
  driver_->set_after_wait([this](bool ticked) {
    if (!ticked) wake_->SetEnabled(true);
  });
}

void ReplayWatch::LevelFailed(const std::string& message) {
  if (stage_ != Stage::kOver) Finish(QString::fromStdString(message));
}

void ReplayWatch::RunStateChanged(RunState state) {
  if (stage_ != Stage::kWatching || state == RunState::kGo) return;
  const LevelSession& session = controller_.session();
  if (driver_ != nullptr && !driver_->fault().empty()) {
    Finish(QString::fromStdString(driver_->fault()));
    return;
  }
  const char* how = nullptr;
  switch (session.outcome()) {
    case LevelOutcome::kWon:
      how = "won";
      break;
    case LevelOutcome::kRaided:
      how = "raided";
      break;
    case LevelOutcome::kOutOfTime:
      how = "out of time";
      break;
    case LevelOutcome::kNone:
      break;
  }
  if (how != nullptr) {
    Finish(QString("The replay is over: the level was %1 in week %2.")
               .arg(how)
               .arg(session.WeekNumber()));
  } else if (driver_ != nullptr && driver_->Done()) {
    Finish(
        QString("The replay ends here, in week %1.").arg(session.WeekNumber()));
  } else {
    Finish("The replay stopped.");
  }
}

void ReplayWatch::GameEnded(GameEnd) {
  if (stage_ != Stage::kOver) Finish("The replay stopped.");
}

void ReplayWatch::Finish(const QString& how) {
  stage_ = Stage::kOver;
  // The level's loop is ending: what the game had is given back once it
  // has, so that a level's end decided now asks the player nothing and a
  // level asked for meanwhile starts as the game's own.
  std::weak_ptr<ReplayWatch*> watch = self_;
  controller_.Defer([watch, how] {
    if (const auto self = watch.lock()) {
      (*self)->Restore();
      emit(*self)->Ended(how);
    }
  });
}

void ReplayWatch::Restore() {
  driver_.reset();
  wake_->SetEnabled(false);
  game_.set_timer_ticks(true);
  controller_.set_decisions(decisions_);
  controller_.set_seed_source(seed_source_);
  const LevelSession& session = controller_.session();
  if (session.SoundOn() != sound_) controller_.SetSound(sound_);
  if (session.Paused() != paused_) {
    paused_ ? controller_.Pause() : controller_.Resume();
  }
}

}  // namespace korvane
