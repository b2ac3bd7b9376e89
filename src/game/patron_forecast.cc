// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/patron_forecast.h"

#include <exception>
#include <limits>

#include "board/square_catalogue.h"
#include "components/component_engine.h"
#include "game/level_session.h"
#include "game/level_snapshot.h"
#include "host/core_host.h"

namespace korvane {

namespace {

constexpr char kCopyName[] = "the level in play";

// The rounds of the clock that a week's passes see: the weights counted,
// then a pass.
int16_t SettledPatrons(LevelSession& copy) {
  for (int round = 0; round < kTrialRounds; ++round) {
    copy.UpdatePatronWeights();
    copy.RunPass();
  }
  return copy.CountPatrons();
}

}  // namespace

// The engine is made once, with the forecast: its tables are large, and
// making them costs more than loading a level. Each level loaded into the
// copy gets a session of its own.
struct PatronForecast::Copy {
  Copy() : host(DataFolder()), engine(host) {}
  PlainHost host;
  ComponentEngine engine;
  SquareCatalogue squares;
  std::unique_ptr<LevelSession> session;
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
  if (copy_->session != nullptr &&
      copy_->host.data().root() == session.host().data().root()) {
    try {
      RewindLevel(*copy_->session, save, kCopyName);
      ready = true;
    } catch (const SaveError&) {
      // Another level, or the same one read again: load it afresh.
    }
  }
  if (!ready) {
    copy_->host.set_data(session.host().data());
    copy_->session = std::make_unique<LevelSession>(copy_->host, copy_->engine,
                                                    copy_->squares);
    try {
      RestoreLevel(*copy_->session, save, kCopyName);
    } catch (const std::exception&) {
      copy_->session.reset();
      refused_ = level;
      return std::nullopt;
    }
  }
  refused_.reset();
  PatronTrial trial;
  LevelSession& copy = *copy_->session;
  trial.as_it_stands = SettledPatrons(copy);
  try {
    RewindLevel(copy, save, kCopyName);
  } catch (const SaveError&) {
    copy_->session.reset();
    return std::nullopt;
  }
  if (copy.Build(static_cast<int16_t>(row), static_cast<int16_t>(column)) !=
      BuildResult::kBuilt) {
    return std::nullopt;
  }
  trial.with_one_more = SettledPatrons(copy);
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
