// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Game > Watch Replay: a replay played in the game's window. The level
// begins with the replay's seed, sound and pause, without its briefing,
// and every tick and action comes at the moment it came when it was
// played; the game's clock only paces the ticks, one at each of its
// beats, so View > Speed sets how fast it goes. The player's input is held
// off (the window does that, told by Begin and Ended); the goals panel and
// the history follow as they follow a level played. The watch ends where
// the replay ends or the level does, where the replay no longer fits the
// level, or when the player starts another level; then the game is as it
// was before: its own seeds, briefings, level ends, sound and pause.
#ifndef KORVANE_APP_REPLAY_WATCH_H_
#define KORVANE_APP_REPLAY_WATCH_H_

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/level_controller.h"
#include "plan/plan.h"
#include "plan/replay_driver.h"

namespace korvane {

class Host;
class HostTimer;
class Korvane;

class ReplayWatch : public QObject, private LevelObserver {
  Q_OBJECT

 public:
  // `plan` is a replay (Timed, with its level and seed); `name` names it in
  // a fault's message.
  ReplayWatch(Host& host, Korvane& game, Plan plan, std::string name);
  ~ReplayWatch() override;
  ReplayWatch(const ReplayWatch&) = delete;
  ReplayWatch& operator=(const ReplayWatch&) = delete;

  // Asks for the replay's level (which ends a level in play).
  void Begin();
  bool over() const { return stage_ == Stage::kOver; }

 signals:
  // The watch is over; `how` says how, in words for the status line.
  void Ended(const QString& how);

 private:
  enum class Stage { kAsked, kWatching, kOver };
  void LevelShown(int16_t level) override;
  void LevelFailed(const std::string& message) override;
  void RunStateChanged(RunState state) override;
  void GameEnded(GameEnd how) override;
  // Ends the watch once the level's loop has returned.
  void Finish(const QString& how);
  void Restore();

  Host& host_;
  Korvane& game_;
  LevelController& controller_;
  Plan plan_;
  std::string name_;
  Stage stage_ = Stage::kAsked;
  std::unique_ptr<ReplayDriver> driver_;
  std::unique_ptr<HostTimer> wake_;
  // The game's own, given back when the watch ends.
  LevelDecisions* decisions_;
  std::function<uint64_t()> seed_source_;
  bool sound_ = false;
  bool paused_ = false;
  // Held by the work left for the end of the level's loop, which does
  // nothing once the watch is gone.
  std::shared_ptr<ReplayWatch*> self_ = std::make_shared<ReplayWatch*>(this);
};

}  // namespace korvane

#endif  // KORVANE_APP_REPLAY_WATCH_H_
