// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Korvane control on a scripted host over the test data set, with helpers
// to run commands the way a player does.
#ifndef KORVANE_TESTS_GAME_GAME_FIXTURE_H_
#define KORVANE_TESTS_GAME_GAME_FIXTURE_H_

#include <gtest/gtest.h>

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "game/level_controller.h"
#include "game/view/korvane.h"
#include "host/qt/scripted_host.h"

namespace korvane {

class GameFixture : public testing::Test {
 protected:
  GameFixture()
      : host_(DataFolder(std::string(KORVANE_TEST_FIXTURES) + "/game")) {
    // Mission "Ok" unless a test queues another answer.
    host_.SetDefaultDialogAnswer([](QDialog& dialog) {
      if (dialog.objectName() == "Mission")
        ScriptedHost::Press("Command1")(dialog);
    });
    controller_ = std::make_unique<LevelController>(host_);
    game_ = std::make_unique<Korvane>(host_, *controller_);
    game_->InitBoard();
  }

  // Calls `act` at every yield once the run loop runs; the level is shut
  // down when `act` returns true.
  void WhileRunning(std::function<bool()> act) {
    host_.SetYieldHook([this, act](bool) {
      if (game_->run_state() == RunState::kGo && act()) game_->ShutDown();
    });
  }
  // Ends every level at the first yield of its run loop.
  void StopAtFirstYield() {
    WhileRunning([] { return true; });
  }

  ScriptedHost host_;
  // The game, and its control over it, which goes first.
  std::unique_ptr<LevelController> controller_;
  std::unique_ptr<Korvane> game_;
};

}  // namespace korvane

#endif  // KORVANE_TESTS_GAME_GAME_FIXTURE_H_
