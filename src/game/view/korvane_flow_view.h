// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Korvane::FlowView: the main control's answer to its level controller. It
// is the controller's clock (Timer1), shows what the controller tells in
// the control's elements (the level and its board, the week, the budget
// and patrons, the run state in Label3, the buildings' pictures), raises
// the control's events (LevelShown, WeekClosed, LevelEnded, QuitGame), and
// asks the player what the controller asks with the game's dialogs
// (Mission, DoneLevel, EndGame). It owns nothing of the game: it holds the
// control, whose elements it fills.
#ifndef KORVANE_GAME_VIEW_KORVANE_FLOW_VIEW_H_
#define KORVANE_GAME_VIEW_KORVANE_FLOW_VIEW_H_

#include <cstdint>
#include <string>

#include "game/level_controller.h"
#include "game/view/korvane.h"

namespace korvane {

class Korvane::FlowView : public LevelObserver,
                          public LevelDecisions,
                          public LevelClock {
 public:
  explicit FlowView(Korvane& game) : game_(game) {}
  FlowView(const FlowView&) = delete;
  FlowView& operator=(const FlowView&) = delete;

  // The clock.
  void Start(int milliseconds) override;
  void Stop() override;

  // What the controller tells.
  void ModelReplaced() override;
  void LevelShown(int16_t level) override;
  void LevelFailed(const std::string& message) override;
  void BuildingsRemoved(int count) override;
  void RunBegun(int32_t week) override;
  void RunStateChanged(RunState state) override;
  void BetweenTurns() override;
  void Ticked(int32_t tick) override;
  void WeekClosed(const WeekFigures& week) override;
  void LevelEnded(const LevelEnd& end) override;
  void Acted(const PlayerAction& action, ActionResult result) override;
  void GameEnded(GameEnd how) override;

  // What it asks.
  bool GoOn(const LevelEnd& end) override;
  bool StartOver() override;
  void Brief(int16_t level) override;

 private:
  // The highlight's picture, for a level that is about to run.
  void LoadHighlight();
  // The buildings' pictures, as their units look now.
  void RefreshPictures();

  Korvane& game_;
};

}  // namespace korvane

#endif  // KORVANE_GAME_VIEW_KORVANE_FLOW_VIEW_H_
