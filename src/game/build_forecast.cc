// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/build_forecast.h"

#include <exception>
#include <limits>
#include <utility>

#include "game/level_controller.h"
#include "game/level_snapshot.h"
#include "host/core_host.h"

namespace korvane {

namespace {

constexpr char kCopyName[] = "the level in play";

}  // namespace

// The copy is a game of its own. Its engine is made once, with the
// forecast: its tables are large, and making them costs more than loading
// a level. Each level loaded into the copy gets a session of its own.
struct BuildForecast::Copy {
  Copy() : host(DataFolder()), controller(host) {}
  PlainHost host;
  LevelController controller;
  bool loaded = false;  // a level is restored into the controller
};

BuildForecast::BuildForecast() : copy_(std::make_unique<Copy>()) {}
BuildForecast::~BuildForecast() = default;

SavedLevel BuildForecast::CaptureForCopy(const LevelSession& session) {
  SavedLevel save = CaptureLevel(session, session.host().data().root());
  // The copy runs whatever the level in play is doing, and pays for
  // nothing.
  save.carried.run_state = RunState::kGo;
  save.carried.paused = false;
  save.carried.sound_on = false;
  save.carried.budget = std::numeric_limits<int32_t>::max();
  return save;
}

bool BuildForecast::PutCopy(const LevelSession& session,
                            const SavedLevel& save) {
  const Level level{save.folder, save.level, save.prints};
  if (refused_ == level) return false;
  LevelController& copy = copy_->controller;
  if (copy_->loaded &&
      copy_->host.data().root() == session.host().data().root()) {
    try {
      RewindLevel(copy.session(), save, kCopyName);
      refused_.reset();
      return true;
    } catch (const SaveError&) {
      // Another level, or the same one read again: load it afresh.
    }
  }
  copy_->host.set_data(session.host().data());
  copy.ResetSession();
  copy_->loaded = false;
  try {
    RestoreLevel(copy.session(), save, kCopyName);
  } catch (const std::exception&) {
    refused_ = level;
    return false;
  }
  copy_->loaded = true;
  refused_.reset();
  return true;
}

std::optional<WeekTotals> BuildForecast::SettleWithOneMore(
    const LevelSession& session, SavedLevel& save, int c, int row, int column) {
  save.chosen = static_cast<int16_t>(c);
  if (!PutCopy(session, save)) return std::nullopt;
  LevelController& copy = copy_->controller;
  if (copy.Build(row, column, c) != ActionResult::kDone) return std::nullopt;
  return copy.SettledWeek(kTrialRounds);
}

std::optional<BuildTrial> BuildForecast::TryOneMore(const LevelSession& session,
                                                    int c, int row,
                                                    int column) {
  if (session.level().components.empty()) return std::nullopt;
  SavedLevel save = CaptureForCopy(session);
  save.chosen = static_cast<int16_t>(c);
  if (!PutCopy(session, save)) return std::nullopt;
  BuildTrial trial;
  trial.as_it_stands = copy_->controller.SettledWeek(kTrialRounds);
  const std::optional<WeekTotals> with =
      SettleWithOneMore(session, save, c, row, column);
  if (!with) return std::nullopt;
  trial.with_one_more = *with;
  return trial;
}

std::optional<BuildEffect> BuildForecast::Effect(const LevelSession& session,
                                                 int c, int row, int column) {
  Question question{{session.host().data().root().string(),
                     session.PlayedLevel(),
                     session.WeekNumber(),
                     {}},
                    c,
                    row,
                    column};
  const BuildingTable& placed = session.PlacedBlocks();
  for (int n = 1; n <= placed.PlacedCount(); ++n) {
    question.board.buildings.push_back(placed.Entry(n));
  }
  if (asked_ == question) return effect_;
  asked_ = question;
  effect_ = std::nullopt;
  if (session.level().components.empty()) return effect_;
  // A square whose ground refuses c says so without a trial.
  if (!session.GroundTakes(row, column, c) ||
      placed.BlockMap(row, column) != 0) {
    return effect_;
  }
  if (board_ != question.board) {
    board_ = std::move(question.board);
    board_save_ = CaptureForCopy(session);
    board_settled_.reset();
  }
  if (!board_settled_) {
    if (!PutCopy(session, *board_save_)) return effect_;
    board_settled_ = copy_->controller.SettledWeek(kTrialRounds);
  }
  const std::optional<WeekTotals> with =
      SettleWithOneMore(session, *board_save_, c, row, column);
  if (!with) return effect_;
  BuildEffect effect;
  effect.patrons = with->patrons - board_settled_->patrons;
  effect.income = with->income - board_settled_->income;
  effect.opcost = with->opcost - board_settled_->opcost;
  effect_ = effect;
  return effect_;
}

}  // namespace korvane
