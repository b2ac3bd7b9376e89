// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Commands that arrive while a level is busy: a level asked for while a
// pass yields, and the game shut down or quit while a level starts. Nothing
// of the old level acts after the command.
#include <gtest/gtest.h>

#include <QDialog>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/level_controller.h"
#include "game/view/korvane.h"
#include "game/view/player_actions.h"
#include "host/qt/scripted_host.h"
#include "support/temp_folder.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

void Replace(const fs::path& file, const std::string& from,
             const std::string& to) {
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)),
                   std::istreambuf_iterator<char>());
  in.close();
  text.replace(text.find(from), from.size(), to);
  std::ofstream(file, std::ios::trunc) << text;
}

// Writes the test data set into `dir`, with level 1's goal met at the first
// week's end and a goal out of reach for level 2.
const fs::path& EasyFirstLevel(const fs::path& dir) {
  fs::copy(std::string(KORVANE_TEST_FIXTURES) + "/game", dir,
           fs::copy_options::recursive);
  Replace(dir / "levels" / "lev1.lts", "Income, 100", "Income, -1");
  Replace(dir / "levels" / "lev2.lts", "1000\n0\n",
          "1000\n1\nIncome, 1000000\n");
  return dir;
}

// Level 2 is asked for while level 1 yields in the tick that closes its
// first week (before the week closes), or in the pass after it (the goal is
// met, the won test is next).
TEST(FlowRaceTest, ALevelAskedForDuringATickOrAPassStopsTheOldLevelThere) {
  for (bool in_pass : {false, true}) {
    SCOPED_TRACE(in_pass ? "in the pass" : "in the tick");
    TempFolder data("korvane-flow-race");
    ScriptedHost host{DataFolder(EasyFirstLevel(data.path()))};
    LevelController controller(host);
    Korvane game(host, controller);
    game.InitBoard();
    bool asked = false, restarted = false;
    std::vector<std::string> titles;
    std::vector<int> weeks_closed_in_level_1;
    host.SetDefaultDialogAnswer([&](QDialog& dialog) {
      if (dialog.objectName() == "Mission") {
        titles.push_back(game.level().LevelTitle);
      }
      ScriptedHost::Press("Command1")(dialog);
    });
    game.set_week_observer([&] {
      if (game.level().LevelTitle == titles.front()) {
        weeks_closed_in_level_1.push_back(game.WeekNumber());
      }
    });
    host.SetYieldHook([&](bool clock_moved) {
      if (game.run_state() != RunState::kGo) return;
      if (game.LevelNumber() == 1) {
        if (game.PlacedBlocks().PlacedCount() == 0) {
          EXPECT_EQ(PlayerBuild(game, "Car Park", 2, 1), "");
          EXPECT_EQ(PlayerBuild(game, "Car Park", 2, 2), "");
        } else if (!asked && !clock_moved && game.TickCount() == 5 &&
                   (game.GoalsMet() == game.GoalCount()) == in_pass) {
          asked = true;
          game.PlayLevel(2);
        }
      } else if (!restarted) {
        restarted = true;
        game.RestartLevel();
      } else {
        game.ShutDown();
      }
    });
    game.PlayLevel(1);

    ASSERT_TRUE(asked);
    // No level end for level 1: neither its week close nor its won test
    // acted after the request.
    for (const std::string& shown : host.dialogs_shown()) {
      EXPECT_NE(shown, "DoneLevel");
    }
    EXPECT_EQ(weeks_closed_in_level_1,
              in_pass ? std::vector<int>{2} : std::vector<int>{});
    EXPECT_EQ(game.LevelNumber(), 2);
    ASSERT_EQ(titles.size(), 3u);  // level 1, level 2, level 2 again
    EXPECT_NE(titles[0], titles[1]);
    EXPECT_EQ(titles[1], titles[2]);
    EXPECT_EQ(game.PlacedBlocks().PlacedCount(), 0);
  }
}

TEST(FlowRaceTest, ShutDownOrQuitDuringTheBriefingPlaysNothing) {
  for (bool quit : {false, true}) {
    ScriptedHost host{DataFolder(std::string(KORVANE_TEST_FIXTURES) + "/game")};
    LevelController controller(host);
    Korvane game(host, controller);
    game.InitBoard();
    int quits = 0;
    // The control raises QuitGame again when it is destroyed, after the
    // counter: the connection ends with `counting`.
    QObject counting;
    QObject::connect(&game, &Korvane::QuitGame, &counting, [&] { ++quits; });
    host.SetDefaultDialogAnswer([&](QDialog& dialog) {
      if (dialog.objectName() == "Mission") {
        if (quit) {
          game.QuitKorvane();  // answered Yes
        } else {
          game.ShutDown();  // the window was closed
        }
      }
      ScriptedHost::Press("Command1")(dialog);
    });
    int yields_in_level = 0;
    host.SetYieldHook([&](bool) { ++yields_in_level; });
    game.PlayLevel(1);

    EXPECT_EQ(host.dialogs_shown(), std::vector<std::string>{"Mission"});
    EXPECT_EQ(yields_in_level, 0) << "a level was played";
    EXPECT_EQ(game.TickCount(), 0);
    EXPECT_FALSE(game.Timer1().Enabled());
    EXPECT_EQ(quits, quit ? 1 : 0);
  }
}

}  // namespace
}  // namespace korvane
