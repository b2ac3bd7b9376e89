// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Broken data folders: every file missing in turn, every file cut short,
// and data at and past the limits of the game's tables. Each must give its
// clear message or play soundly, never crash, and leave the game able to
// load a good level afterwards.
#include <gtest/gtest.h>

#include <QDialog>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "components/view/comp_bar.h"
#include "game/level_controller.h"
#include "game/view/korvane.h"
#include "game/view/player_actions.h"
#include "host/qt/scripted_host.h"
#include "support/temp_folder.h"
#include "temp_data.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
}

bool IsDataFile(const fs::path& path) {
  std::string ext = path.extension().string();
  return path.filename() == "levinfo" || ext == ".lts" || ext == ".brd" ||
         ext == ".sq" || ext == ".cmp";
}

// A copy of a data folder that tests may break and mend, and a game on it.
class Sandbox {
 public:
  explicit Sandbox(const fs::path& source)
      : folder_("korvane-bad"), dir_(folder_.path()), host_(DataFolder(dir_)) {
    fs::copy(source, dir_, fs::copy_options::recursive);
    host_.SetDefaultDialogAnswer([](QDialog& dialog) {
      // Briefings are read, every level end quits, the end of the game quits.
      ScriptedHost::Press(
          dialog.objectName() == "DoneLevel" ? "Command2" : "Command1")(dialog);
    });
    host_.SetYieldHook([this](bool) {
      if (game_->run_state() == RunState::kGo) game_->ShutDown();
    });
    NewGame();
  }

  // A fresh control, as a player who starts the program again has.
  void NewGame() {
    game_.reset();
    controller_ = std::make_unique<LevelController>(host_);
    game_ = std::make_unique<Korvane>(host_, *controller_);
    game_->InitBoard();
  }

  // Starts level n and stops it at its first yield. Returns the message the
  // player saw, or "" when the level started.
  std::string Start(int n) {
    std::size_t before = host_.messages().size();
    std::size_t briefings = host_.dialogs_shown().size();
    game_->PlayLevel(static_cast<int16_t>(n));
    if (host_.messages().size() > before) return host_.messages().back().text;
    EXPECT_GT(host_.dialogs_shown().size(), briefings)
        << "no briefing, no message";
    return "";
  }

  std::vector<fs::path> DataFiles() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
      if (entry.is_regular_file() && IsDataFile(entry.path())) {
        files.push_back(entry.path());
      }
    }
    return files;
  }

  TempFolder folder_;
  fs::path dir_;
  ScriptedHost host_;
  // The game, and its control over it, which goes first.
  std::unique_ptr<LevelController> controller_;
  std::unique_ptr<Korvane> game_;
};

std::vector<fs::path> DataFolders() {
  std::vector<fs::path> folders = {fs::path(KORVANE_TEST_FIXTURES) / "game"};
  if (fs::exists(fs::path(KORVANE_SOURCE_DATA) / "levinfo")) {
    folders.push_back(KORVANE_SOURCE_DATA);
  }
  return folders;
}

int LevelCount(const fs::path& folder) {
  DataReader reader = DataReader::Open(DataFolder(folder), "levinfo");
  return ReadCatalogue(reader).LevelCount;
}

TEST(BadInputTest, EachFileMissingOrCutShortIsReportedAndTheGameRecovers) {
  for (const fs::path& folder : DataFolders()) {
    const int levels = LevelCount(folder);
    Sandbox box(folder);
    for (const fs::path& file : box.DataFiles()) {
      const std::string good = Slurp(file);
      std::vector<std::string> broken = {"", good.substr(0, good.size() / 2),
                                         good.substr(0, good.size() - 3)};
      for (std::size_t b = 0; b <= broken.size(); ++b) {
        box.NewGame();
        if (b == broken.size()) {
          fs::remove(file);  // missing altogether
        } else {
          std::ofstream(file, std::ios::binary | std::ios::trunc) << broken[b];
        }
        for (int n = 1; n <= levels; ++n) {
          std::string message = box.Start(n);
          // A fault is told as "FILE: ..." or "FILE, line N: ...".
          if (!message.empty()) {
            EXPECT_NE(message.find(": "), std::string::npos) << message;
            EXPECT_EQ(box.game_->CompBar1()->comp_count(), 0) << message;
          }
        }
      }
      // Mended, the same game plays on.
      std::ofstream(file, std::ios::binary | std::ios::trunc) << good;
      for (int n : {1, levels}) {
        EXPECT_EQ(box.Start(n), "") << "level " << n << " after " << file;
      }
    }
  }
}

ComponentFixture Plain(const std::string& name, const std::string& code) {
  return {name, code, {"Income, I, C, 1"}, {}, {}, {}};
}

// Starts the one level of `level` with `act` at its first yield; returns the
// message the player saw.
std::string StartWith(const LevelFixture& level,
                      std::function<void(Korvane&)> act = {}) {
  TempData data(level);
  ScriptedHost host{DataFolder(data.dir())};
  host.SetDefaultDialogAnswer([](QDialog& d) {
    ScriptedHost::Press(d.objectName() == "DoneLevel" ? "Command2"
                                                      : "Command1")(d);
  });
  LevelController controller(host);
  Korvane game(host, controller);
  game.InitBoard();
  bool acted = false;
  host.SetYieldHook([&](bool clock_moved) {
    if (game.run_state() != RunState::kGo) return;
    if (!acted && act) {
      act(game);
      acted = true;
      return;
    }
    // Give the level a few weeks of play, then stop.
    if (clock_moved && game.TickCount() >= 30) game.ShutDown();
  });
  game.PlayLevel(1);
  return host.messages().empty() ? "" : host.messages().back().text;
}

TEST(BadInputTest, DataPastTheTablesIsRefusedWithItsReason) {
  LevelFixture many_comps;
  for (int j = 0; j < 21; ++j) {
    many_comps.comps.push_back(
        Plain("C" + std::to_string(j), "C" + std::to_string(j)));
  }
  EXPECT_EQ(StartWith(many_comps),
            "levels\\lev1.lts, line 8: expected the number of components from "
            "0 to 20, found 21");

  LevelFixture long_level;
  long_level.week_limit = 40000;
  EXPECT_EQ(StartWith(long_level),
            "levels\\lev1.lts, line 12: expected a whole number from -32768 "
            "to 32767 for the week limit, found 40000");

  LevelFixture huge_count;
  huge_count.comps = {Plain("Shop", "Shp")};
  huge_count.comps[0].attributes = {"Income, I, C, 1e300"};
  huge_count.comps[0].requests = {"Goods\n40000\n1e9\n0"};
  EXPECT_EQ(StartWith(huge_count,
                      [](Korvane& g) {
                        EXPECT_EQ(PlayerBuild(g, "Shop", 1, 1), "");
                      }),
            "");
}

TEST(BadInputTest, ThirtyOneSquareTypesAreRefused) {
  LevelFixture level;
  TempData data(level);
  std::string board = "Big\nSquares\n31\n";
  for (int t = 1; t <= 31; ++t) board += std::to_string(t) + ", any.sq\n";
  for (int i = 0; i < 225; ++i) board += i % 15 == 14 ? "1\n" : "1,";
  std::ofstream(data.dir() / "b.brd", std::ios::trunc) << board;
  ScriptedHost host{DataFolder(data.dir())};
  LevelController controller(host);
  Korvane game(host, controller);
  game.PlayLevel(1);
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_NE(host.messages()[0].text.find("b.brd"), std::string::npos)
      << host.messages()[0].text;
  EXPECT_NE(host.messages()[0].text.find("30"), std::string::npos);
}

TEST(BadInputTest, ExtremeFormulasPlaySoundly) {
  std::string long_sum = "1";
  while (long_sum.size() < 40000) long_sum += "+1";
  const std::string deep = std::string(60, '(') + "2" + std::string(60, ')');
  LevelFixture level;
  level.comps = {Plain("Shop", "Shp"), Plain("Store", "Sto")};
  level.comps[0].attributes = {"Income, I, C, 1", "Noise, N, C, 5",
                               "Deep, N, C, 5"};
  level.comps[0].functions = {"Noise\n" + long_sum, "Deep\n" + deep};
  level.comps[1].attributes = {"Goods, I, C, 1e300"};
  level.comps[1].replies = {"Goods, 1\nIncome\n1"};
  level.comps[0].requests = {"Goods\n100\n3\n0"};
  // A release of radius 100 wraps round the board again and again.
  TempData data(level);
  std::string shop = Slurp(data.dir() / "Shp.cmp");
  shop.replace(shop.find("States\n0\n"), 9, "States\n1\nDust\n");
  shop.replace(shop.find("Releases\n0\n"), 11, "Releases\n1\nDust\n7\n100\n");
  std::ofstream(data.dir() / "Shp.cmp", std::ios::trunc) << shop;

  ScriptedHost host{DataFolder(data.dir())};
  host.SetDefaultDialogAnswer(ScriptedHost::Press("Command1"));
  LevelController controller(host);
  Korvane game(host, controller);
  game.InitBoard();
  host.SetYieldHook([&](bool clock_moved) {
    if (game.run_state() != RunState::kGo) return;
    if (game.PlacedBlocks().PlacedCount() == 0) {
      EXPECT_EQ(PlayerBuild(game, "Shop", 7, 7), "");
      EXPECT_EQ(PlayerBuild(game, "Store", 7, 8), "");
    }
    if (clock_moved && game.TickCount() >= 11) game.ShutDown();
  });
  game.PlayLevel(1);
  EXPECT_TRUE(host.messages().empty());
  VarTable& vars = game.CompBar1()->VarTable1();
  // The long sum is too long to translate and counts 0; 60 brackets deep
  // overflow the evaluator's stack and count 0; the store still served.
  EXPECT_EQ(vars.GetArray("Shp.Noise", 1), 0);
  EXPECT_EQ(vars.GetArray("Shp.Deep", 1), 0);
  EXPECT_EQ(vars.GetArray("Shp.Income", 1), 201);  // 100 a pass, two passes
  EXPECT_EQ(vars.GetArray("Sto.Goods", 1), 1e300);
  // Radius 100: 101 rings of 7/101 each, every ring covering the board.
  double dust = vars.Get2Array("Dust", 1, 1);
  EXPECT_GT(dust, 0);
}

TEST(BadInputTest, TheFiveHundredAndFirstPlacementIsRefused) {
  LevelFixture level;
  level.comps = {Plain("Shop", "Shp")};
  level.comps[0].level_record = "1, 0, 0, 0, 0, 0";
  std::string refusal;
  StartWith(level, [&](Korvane& g) {
    for (int i = 1; i <= 500; ++i) {
      ASSERT_EQ(PlayerBuild(g, "Shop", 1, 1), "") << i;
      ASSERT_EQ(PlayerDestroy(g, 1, 1), "") << i;
    }
    refusal = PlayerBuild(g, "Shop", 1, 1);
    EXPECT_EQ(g.BudgetAmount(), 4500);  // nothing charged for the refusal
  });
  EXPECT_EQ(refusal, "the level's 500 placements are used");
}

}  // namespace
}  // namespace korvane
