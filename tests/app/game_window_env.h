// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The host window on a scripted host over a data folder, with settings and
// saves in a temporary folder of its own, and a level played by a plan as
// the simulator plays it.
#ifndef KORVANE_TESTS_APP_GAME_WINDOW_ENV_H_
#define KORVANE_TESTS_APP_GAME_WINDOW_ENV_H_

#include <gtest/gtest.h>

#include <QDialog>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "game/view/korvane.h"
#include "game/view/player_actions.h"
#include "game_settings.h"
#include "game_window.h"
#include "host/qt/scripted_host.h"
#include "plan/plan.h"
#include "support/read_file.h"

namespace korvane {

class Window {
 public:
  explicit Window(const std::string& data)
      : host_(DataFolder(data)),
        settings_(dir_.filePath("settings.ini")),
        window_(host_, settings_, data + "/rules.html",
                dir_.filePath("saves").toStdString()) {
    window_.game().InitBoard();
    host_.SetDefaultDialogAnswer([](QDialog& dialog) {
      ScriptedHost::Press(
          dialog.objectName() == "DoneLevel" ? "Command2" : "Command1")(dialog);
    });
  }

  Korvane& game() { return window_.game(); }

  // Plays level n with `plan`, acting as the simulator does: at every
  // moment the game hands control over, each action whose week has begun.
  // `at_week` runs at every week boundary.
  void Play(int16_t n, const std::vector<PlanAction>& plan,
            std::function<void()> at_week = {}) {
    std::size_t next = 0;
    host_.SetYieldHook([&, this](bool) {
      Korvane& g = game();
      if (g.run_state() != RunState::kGo) return;
      while (next < plan.size() && plan[next].week <= g.WeekNumber()) {
        const PlanAction& a = plan[next++];
        switch (a.kind) {
          case PlanAction::Kind::kBuild:
            PlayerBuild(g, a.name, a.row, a.column);
            break;
          case PlanAction::Kind::kDestroy:
            PlayerDestroy(g, a.row, a.column);
            break;
          case PlanAction::Kind::kPause:
          case PlanAction::Kind::kResume:
            g.TogglePause();
            break;
          case PlanAction::Kind::kSoundOn:
          case PlanAction::Kind::kSoundOff:
            g.ToggleSound();
            break;
          case PlanAction::Kind::kTick:
            ADD_FAILURE() << "a window plays plans, not replays";
            break;
        }
      }
      if (g.WeekNumber() > g.level().WeekLimit + 1) g.ShutDown();
    });
    if (at_week) game().set_week_observer(at_week);
    game().PlayLevel(n);
    for (const auto& m : host_.messages()) ADD_FAILURE() << m.text;
  }

  QTemporaryDir dir_;
  ScriptedHost host_;
  GameSettings settings_;
  GameWindow window_;
};

}  // namespace korvane

#endif  // KORVANE_TESTS_APP_GAME_WINDOW_ENV_H_
