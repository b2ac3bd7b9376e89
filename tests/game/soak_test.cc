// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Long play: a seeded random player builds, destroys, inspects, pauses,
// restarts, enters codes and plays on through every level, and after each
// action the building table must still agree with the component engine.
//
// KORVANE_SOAK_ACTIONS sets the number of actions (default 2000; a long run
// uses 20000 or more).
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "components/comp_record.h"
#include "components/view/comp_bar.h"
#include "game/level_controller.h"
#include "game/passcode.h"
#include "game/view/korvane.h"
#include "game/view/player_actions.h"
#include "host/qt/scripted_host.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4;
}

int Actions() {
  const char* text = std::getenv("KORVANE_SOAK_ACTIONS");
  return text != nullptr ? std::max(1, std::atoi(text)) : 2000;
}

std::vector<fs::path> DataFolders() {
  std::vector<fs::path> folders = {fs::path(KORVANE_TEST_FIXTURES) / "game"};
  if (fs::exists(fs::path(KORVANE_SOURCE_DATA) / "levinfo")) {
    folders.push_back(KORVANE_SOURCE_DATA);
  }
  return folders;
}

class RandomPlayer {
 public:
  RandomPlayer(const fs::path& data, uint64_t seed, int actions)
      : host_(DataFolder(data), seed),
        game_(host_, controller_),
        rng_(seed),
        left_(actions) {
    game_.InitBoard();
    host_.SetDefaultDialogAnswer([this](QDialog& dialog) {
      const QString name = dialog.objectName();
      if (name == "CodeForm") {
        ScriptedHost::TypeAndPress("CodeText", next_code_, "Command1")(dialog);
      } else if (name == "EndGame") {
        ScriptedHost::Press("Command2")(dialog);  // start over
      } else {
        if (name == "Mission") levels_.insert(game_.LevelNumber());
        // Mission: Ok; DoneLevel: play on; Info: Close.
        ScriptedHost::Press("Command1")(dialog);
      }
    });
    host_.SetYieldHook([this](bool clock_moved) {
      if (clock_moved && game_.run_state() == RunState::kGo) Act();
    });
  }

  void Play() {
    game_.StartGame();
    EXPECT_LE(left_, 0) << "the game stopped before the actions ran out";
  }

  int levels_seen() const { return static_cast<int>(levels_.size()); }
  long rss_at_quarter = 0;

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  void Act() {
    if (left_-- <= 0) {
      game_.ShutDown();
      return;
    }
    CompBar& comps = *game_.CompBar1();
    const int count = comps.comp_count();
    switch (Pick(20)) {
      case 0:
        game_.TogglePause();
        break;
      case 1:
        host_.AnswerMessage(MessageAnswer::kYes);
        game_.RestartLevel();
        break;
      case 2:
        next_code_ =
            Pick(4) == 0
                ? "nonsense"
                : std::to_string(LevelCode(static_cast<int16_t>(Pick(12) + 1)));
        game_.EnterCode();
        break;
      case 3:
      case 4:
      case 5: {
        int row = Pick(15) + 1, column = Pick(15) + 1;
        if (game_.PlacedBlocks().BlockMap(row, column) != 0) {
          PlayerDestroy(game_, row, column);
        }
        break;
      }
      case 6:
        PlayerInfo(game_, Pick(15) + 1, Pick(15) + 1);
        break;
      default:
        if (count > 0) {
          PlayerBuild(game_, comps.record(Pick(count) + 1)->Name, Pick(15) + 1,
                      Pick(15) + 1);
        }
        break;
    }
    const std::string broken = game_.PlacedBlocks().CheckInvariants(
        [&](int c) { return comps.record(c)->UnitNo; }, comps.comp_count());
    EXPECT_EQ(broken, "") << "after action " << done_;
    if (!broken.empty()) game_.ShutDown();
    if (++done_ == quarter_) rss_at_quarter = ResidentKilobytes();
  }

 public:
  int quarter_ = 0;

 private:
  ScriptedHost host_;
  LevelController controller_{host_};
  Korvane game_;
  std::mt19937_64 rng_;
  int left_;
  int done_ = 0;
  std::string next_code_;
  std::set<int> levels_;
};

TEST(SoakTest, ARandomPlayerKeepsTheBuildingTableSound) {
  const int actions = Actions();
  for (const fs::path& folder : DataFolders()) {
    RandomPlayer player(folder, 20261213, actions);
    player.quarter_ = actions / 4;
    player.Play();
    EXPECT_GE(player.levels_seen(), 2) << folder;
#if !defined(__SANITIZE_ADDRESS__)
    // Memory stays flat: no more than a few megabytes after the first
    // quarter of the run (pictures and tables are made by then).
    if (actions >= 2000) {
      EXPECT_LT(ResidentKilobytes() - player.rss_at_quarter, 16 * 1024);
    }
#endif
  }
}

}  // namespace
}  // namespace korvane
