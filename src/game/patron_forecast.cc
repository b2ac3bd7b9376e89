// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/patron_forecast.h"

#include <exception>
#include <limits>

#include "game/level_controller.h"
#include "game/level_session.h"
#include "game/level_snapshot.h"
#include "host/core_host.h"

namespace korvane {

namespace {

constexpr char kCopyName[] = "the level in play";

}  // namespace

// The copy is a game of its own. Its engine is made once, with the
// forecast: its tables are large, and making them costs more than loading
// a level. Each level loaded into the copy gets a session of its own.
struct PatronForecast::Copy {
  Copy() : host(DataFolder()), controller(host) {}
  PlainHost host;
  LevelController controller;
  bool loaded = false;  // a level is restored into the controller
};

PatronForecast::PatronForecast() : copy_(std::make_unique<Copy>()) {}
PatronForecast::~PatronForecast() = default;

std::optional<PatronTrial> PatronForecast::TryOneMore(
    const LevelSession& session, int c, int row, int column) {
  if (session.level().components.empty()) return std::nullopt;
  SavedLevel save = CaptureLevel(session, session.host().data().root());
  // The copy runs whatever the level in play is doing, and pays for
  // nothing.
  save.carried.run_state = RunState::kGo;
  save.carried.paused = false;
  save.carried.sound_on = false;
  save.carried.budget = std::numeric_limits<int32_t>::max();
  save.chosen = static_cast<int16_t>(c);

  const Level level{save.folder, save.level, save.prints};
  if (refused_ == level) return std::nullopt;
  bool ready = false;
  LevelController& copy = copy_->controller;
  if (copy_->loaded &&
      copy_->host.data().root() == session.host().data().root()) {
    try {
      RewindLevel(copy.session(), save, kCopyName);
      ready = true;
    } catch (const SaveError&) {
      // Another level, or the same one read again: load it afresh.
    }
  }
  if (!ready) {
    copy_->host.set_data(session.host().data());
    copy.ResetSession();
    copy_->loaded = false;
    try {
      RestoreLevel(copy.session(), save, kCopyName);
    } catch (const std::exception&) {
      refused_ = level;
      return std::nullopt;
    }
    copy_->loaded = true;
  }
  refused_.reset();
  PatronTrial trial;
  trial.as_it_stands = copy.SettledPatrons(kTrialRounds);
  try {
    RewindLevel(copy.session(), save, kCopyName);
  } catch (const SaveError&) {
    copy_->loaded = false;
    return std::nullopt;
  }
  if (copy.Build(row, column, c) != ActionResult::kDone) return std::nullopt;
  trial.with_one_more = copy.SettledPatrons(kTrialRounds);
  return trial;
}

std::optional<int> PatronForecast::Cost(const LevelSession& session, int c,
                                        int row, int column) {
  Question question{session.host().data().root().string(),
                    session.PlayedLevel(),
                    session.WeekNumber(),
                    c,
                    row,
                    column,
                    {}};
  const BuildingTable& placed = session.PlacedBlocks();
  for (int n = 1; n <= placed.PlacedCount(); ++n) {
    question.buildings.push_back(placed.Entry(n));
  }
  if (asked_ == question) return cost_;
  asked_ = std::move(question);
  const std::optional<PatronTrial> trial = TryOneMore(session, c, row, column);
  cost_ = std::nullopt;
  if (trial) cost_ = trial->as_it_stands - trial->with_one_more;
  return cost_;
}

}  // namespace korvane
