// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeping a level from one run of the game to the next: every week's close
// keeps it, so a game killed at any moment loses at most the week in
// progress; quitting during a level keeps it, the next start continues it
// exactly, a level that ends
// or is replaced leaves nothing to continue, and a save that does not fit
// is told while the game stays usable.
#include "level_keeper.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/level_snapshot.h"
#include "game/save_file.h"
#include "game/view/korvane.h"
#include "game/view/player_actions.h"
#include "game_settings.h"
#include "game_window.h"
#include "goals_panel.h"
#include "host/numbers.h"
#include "host/qt/image_element.h"
#include "host/qt/scripted_host.h"
#include "plan/plan.h"
#include "support/read_file.h"
#include "week_line.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

std::string Row(const WeekRecord& r) {
  return PlainText(r.week) + ' ' + DecimalText(r.budget) + ' ' +
         DecimalText(r.patrons) + ' ' + DecimalText(r.income) + ' ' +
         DecimalText(r.upkeep) + ' ' + DecimalText(r.suspicion) + ' ' +
         PlainText(r.goals_met);
}

// One run of the game: the host window on a scripted host over `data`,
// with the settings and the save folder of the test. The level-end window
// is answered "Quit", every other dialog with its first button.
struct GameRun {
  GameRun(const std::string& data, const QTemporaryDir& dir)
      : host(DataFolder(data)),
        settings(dir.filePath("settings.ini")),
        window(host, settings, data + "/rules.html",
               dir.filePath("saves").toStdString()) {
    window.game().InitBoard();
    host.SetDefaultDialogAnswer([](QDialog& dialog) {
      ScriptedHost::Press(
          dialog.objectName() == "DoneLevel" ? "Command2" : "Command1")(dialog);
    });
  }
  Korvane& game() { return window.game(); }
  LevelKeeper& keeper() { return window.keeper(); }
  std::vector<std::string> Weeks() const {
    std::vector<std::string> rows;
    for (const WeekRecord& r : window.weeks()) rows.push_back(Row(r));
    return rows;
  }
  bool Told(const std::string& part) const {
    for (const auto& m : host.messages()) {
      if (m.text.find(part) != std::string::npos) return true;
    }
    return false;
  }

  ScriptedHost host;
  GameSettings settings;
  GameWindow window;
};

// A player who makes the plan's moves as their weeks come, from `next` on.
struct Player {
  void Act(Korvane& g) {
    while (next < plan.size() && plan[next].week <= g.WeekNumber()) {
      const PlanAction& a = plan[next++];
      if (a.kind == PlanAction::Kind::kBuild) {
        PlayerBuild(g, a.name, a.row, a.column);
      } else if (a.kind == PlanAction::Kind::kDestroy) {
        PlayerDestroy(g, a.row, a.column);
      } else {
        g.TogglePause();
      }
    }
  }
  // Skips the moves of the weeks up to `week`, made before a save.
  void DoneUpTo(int week) {
    while (next < plan.size() && plan[next].week <= week) ++next;
  }
  std::vector<PlanAction> plan;
  std::size_t next = 0;
};

const std::string kCampaign = KORVANE_SOURCE_DATA;
const std::string kFixture = std::string(KORVANE_TEST_FIXTURES) + "/game";

std::vector<PlanAction> CampaignPlan(int level) {
  const std::string name = "level" + std::to_string(level) + ".plan";
  return ParsePlan(
             ReadFile(fs::path(kCampaign) / ".." / "tests" / "campaign" / name),
             name)
      .actions;
}

std::vector<PlanAction> FixturePlan() {
  return ParsePlan(ReadFile(kFixture + "/plans/level1.plan"), "level1.plan")
      .actions;
}

// Plays `level` with `player` in `run`; at the first moment of week
// `quit_week` that `when` accepts, the player quits (and `before_quit` sees
// the game first). Returns the player, with the moves made.
Player PlayAndQuit(GameRun& run, int16_t level, Player player, int quit_week,
                   std::function<bool(Korvane&)> when,
                   std::function<void()> before_quit = {}) {
  Korvane& g = run.game();
  bool quit = false;
  run.host.SetYieldHook([&](bool) {
    if (quit || g.run_state() != RunState::kGo) return;
    player.Act(g);
    if (g.WeekNumber() >= quit_week && when(g)) {
      quit = true;
      if (before_quit) before_quit();
      g.QuitKorvane();
    }
  });
  g.PlayLevel(level);
  EXPECT_TRUE(quit);
  return player;
}

// Plays the level in play (or about to be) to its end with `player`.
void PlayOn(GameRun& run, Player& player, std::function<void()> start) {
  Korvane& g = run.game();
  run.host.SetYieldHook([&](bool) {
    if (g.run_state() != RunState::kGo) return;
    player.Act(g);
    if (g.WeekNumber() > g.level().WeekLimit + 1) g.ShutDown();
  });
  start();
}

TEST(LevelKeeperTest, EachDataFolderHasAContinueFileOfItsOwn) {
  QTemporaryDir dir;
  const fs::path a = dir.filePath("a").toStdString();
  const fs::path b = dir.filePath("b").toStdString();
  fs::create_directories(a);
  fs::create_directories(b);
  const std::regex shape("continue-[0-9a-f]{16}\\.ksave");
  struct Case {
    fs::path one, other;
    bool same;
  };
  const Case cases[] = {
      {a, b, false},
      {a, a / "", true},
      {a, b / ".." / "a", true},
      {a, fs::path(dir.filePath("a/../b").toStdString()), false},
  };
  for (const Case& c : cases) {
    const std::string one = ContinueFileName(c.one);
    EXPECT_TRUE(std::regex_match(one, shape)) << one;
    EXPECT_EQ(one == ContinueFileName(c.other), c.same)
        << c.one << " / " << c.other;
  }
}

// Quitting in the middle of a level and continuing it in a new run gives
// the same weeks as playing it straight through, whether the quit came
// while the run loop waited or in the middle of a pass (where the level is
// kept once the pass is done).
TEST(LevelKeeperTest, AQuitLevelContinuesExactlyInTheNextRun) {
  std::vector<std::string> straight;
  {
    QTemporaryDir dir;
    GameRun run(kCampaign, dir);
    Player player{CampaignPlan(3)};
    PlayOn(run, player, [&] { run.game().PlayLevel(3); });
    straight = run.Weeks();
  }
  ASSERT_GT(straight.size(), 6u);

  struct Case {
    const char* name;
    std::function<bool(Korvane&)> when;
  };
  const Case cases[] = {
      {"between turns", [](Korvane& g) { return g.BetweenTurns(); }},
      {"in a pass",
       [](Korvane& g) {
         return !g.BetweenTurns() && g.PlacedBlocks().PlacedCount() > 2;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    std::vector<std::string> weeks;
    SavedLevel kept;
    Player player;
    {
      GameRun run(kCampaign, dir);
      bool kept_at_once = false;
      player = PlayAndQuit(run, 3, Player{CampaignPlan(3)}, 5, c.when,
                           [&] { kept_at_once = run.game().BetweenTurns(); });
      EXPECT_EQ(run.game().run_state(), RunState::kStop);
      ASSERT_TRUE(run.keeper().HasContinue());
      EXPECT_EQ(kept_at_once, std::string(c.name) == "between turns");
      kept = ReadSaveFile(run.keeper().continue_file().string());
      EXPECT_EQ(kept.level, 3);
      EXPECT_EQ(kept.carried.week_number, 5);
      EXPECT_EQ(kept.carried.run_state, RunState::kGo);
      weeks = run.Weeks();
    }
    GameRun next(kCampaign, dir);
    Korvane& g = next.game();
    player.DoneUpTo(5);
    // The continued level is restored exactly as it was kept ...
    bool restored = false;
    QObject::connect(&g, &Korvane::LevelShown, [&] {
      restored = true;
      EXPECT_EQ(CaptureLevel(g.session(), kept.folder), kept);
    });
    bool checked = false;
    next.host.SetYieldHook([&](bool) {
      if (g.run_state() != RunState::kGo) return;
      if (!checked) {
        // ... and shown as it was.
        checked = true;
        EXPECT_EQ(g.Week()->text().toStdString(), "Week 5");
        // The goals panel shows the totals of week 4, which the save kept.
        ASSERT_FALSE(kept.goal_totals.empty());
        const QString goals = next.window.panel().Goals()->text();
        EXPECT_FALSE(goals.contains(u'\u2014')) << goals.toStdString();
        EXPECT_TRUE(
            goals.contains(QString(": %1 (").arg(kept.goal_totals.front())))
            << goals.toStdString();
        EXPECT_EQ(g.Budget()->text().toStdString(),
                  "$" + SignedText(kept.carried.budget));
        int shown = 0;
        for (int n = 1; n <= g.PlacedBlocks().PlacedCount(); ++n) {
          const PlacedBlock b = g.PlacedBlocks().Entry(n);
          if (b.erased()) continue;
          ASSERT_NE(g.Block(n), nullptr);
          EXPECT_TRUE(g.Block(n)->isVisibleTo(&g));
          EXPECT_FALSE(g.Block(n)->picture().isNull());
          ++shown;
        }
        EXPECT_EQ(shown, g.PlacedBlocks().PlacedCount());
        EXPECT_FALSE(next.keeper().HasContinue());
      }
      // From here on the player plays as before.
      player.Act(g);
      if (g.WeekNumber() > g.level().WeekLimit + 1) g.ShutDown();
    });
    EXPECT_TRUE(next.keeper().OfferContinue());
    EXPECT_TRUE(restored);
    EXPECT_TRUE(checked);
    ASSERT_FALSE(next.host.messages().empty());
    const auto& question = next.host.messages().front();
    EXPECT_EQ(question.buttons, MessageButtons::kYesNo);
    EXPECT_NE(question.text.find("Level 3"), std::string::npos);
    EXPECT_NE(question.text.find("week 5"), std::string::npos);
    const std::vector<std::string> after = next.Weeks();
    weeks.insert(weeks.end(), after.begin(), after.end());
    EXPECT_EQ(weeks, straight);
    // The continued level ended: there is nothing left to continue.
    EXPECT_NE(g.session().outcome(), LevelOutcome::kNone);
    EXPECT_FALSE(next.keeper().HasContinue());
  }
}

TEST(LevelKeeperTest, ClosingTheWindowDuringALevelKeepsIt) {
  QTemporaryDir dir;
  GameRun run(kFixture, dir);
  Korvane& g = run.game();
  run.host.SetYieldHook([&](bool) {
    if (g.run_state() == RunState::kGo && g.WeekNumber() == 2) {
      run.window.close();
    }
  });
  g.PlayLevel(1);
  EXPECT_TRUE(run.keeper().HasContinue());
  EXPECT_EQ(
      ReadSaveFile(run.keeper().continue_file().string()).carried.week_number,
      2);
}

TEST(LevelKeeperTest, ALevelThatEndsLeavesNothingToContinue) {
  QTemporaryDir dir;
  Player player;
  {
    // Kept from an earlier run.
    GameRun run(kFixture, dir);
    player = PlayAndQuit(run, 1, Player{FixturePlan()}, 1,
                         [](Korvane& g) { return g.BetweenTurns(); });
  }
  GameRun run(kFixture, dir);
  ASSERT_TRUE(run.keeper().HasContinue());
  player.DoneUpTo(1);
  PlayOn(run, player, [&] { run.keeper().Continue(); });
  EXPECT_EQ(run.game().session().outcome(), LevelOutcome::kWon);
  EXPECT_FALSE(run.keeper().HasContinue());

  // A level played from its start and quit at its end window leaves none
  // either.
  Player again{FixturePlan()};
  PlayOn(run, again, [&] { run.game().PlayLevel(1); });
  EXPECT_EQ(run.game().session().outcome(), LevelOutcome::kWon);
  EXPECT_FALSE(run.keeper().HasContinue());
}

TEST(LevelKeeperTest, StartingAnotherLevelReplacesTheKeptOneOnlyWhenAsked) {
  QTemporaryDir dir;
  {
    GameRun run(kFixture, dir);
    PlayAndQuit(run, 1, Player{FixturePlan()}, 2,
                [](Korvane& g) { return g.BetweenTurns(); });
  }
  GameRun run(kFixture, dir);
  Korvane& g = run.game();
  const std::string kept = ReadFile(run.keeper().continue_file());
  // The title screen's question declined, then a new game declined.
  run.host.AnswerMessage(MessageAnswer::kNo);
  EXPECT_FALSE(run.keeper().OfferContinue());
  run.host.AnswerMessage(MessageAnswer::kNo);
  g.StartGame();
  EXPECT_EQ(g.run_state(), RunState::kReady);
  EXPECT_TRUE(run.host.dialogs_shown().empty());
  ASSERT_EQ(run.host.messages().size(), 2u);
  EXPECT_EQ(run.host.messages()[1].buttons, MessageButtons::kYesNoDefaultNo);
  EXPECT_NE(run.host.messages()[1].text.find("replaces Level 1"),
            std::string::npos);
  EXPECT_EQ(ReadFile(run.keeper().continue_file()), kept);

  // Another level, the replacing agreed: it starts and the kept one is
  // gone.
  bool started = false;
  run.host.SetYieldHook([&](bool) {
    if (g.run_state() != RunState::kGo) return;
    started = true;
    g.ShutDown();
  });
  g.PlayLevel(1);
  EXPECT_TRUE(started);
  EXPECT_EQ(g.WeekNumber(), 1);
  EXPECT_FALSE(run.keeper().HasContinue());
}

TEST(LevelKeeperTest, ASaveThatDoesNotFitIsToldAndTheGameStaysUsable) {
  QTemporaryDir dir;
  const fs::path data = dir.filePath("data").toStdString();
  fs::copy(kFixture, data, fs::copy_options::recursive);
  {
    GameRun run(data.string(), dir);
    PlayAndQuit(run, 1, Player{FixturePlan()}, 2,
                [](Korvane& g) { return g.BetweenTurns(); });
  }
  const fs::path file =
      fs::path(dir.filePath("saves").toStdString()) / ContinueFileName(data);
  ASSERT_TRUE(fs::exists(file));
  const std::string good = ReadFile(file);

  struct Case {
    const char* name;
    std::function<void()> spoil;
    std::string told;
  };
  const Case cases[] = {
      {"cut short",
       [&] { std::ofstream(file) << good.substr(0, good.size() / 2); },
       "the save ends early, at line"},
      {"a changed data file",
       [&] {
         std::ofstream(data / "levels" / "lev1.lts", std::ios::app) << "\n";
       },
       "has changed since"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(file, std::ios::binary) << good;
    c.spoil();
    GameRun run(data.string(), dir);
    EXPECT_FALSE(run.keeper().OfferContinue());
    ASSERT_EQ(run.host.messages().size(), 1u);
    const std::string& told = run.host.messages()[0].text;
    EXPECT_NE(told.find(file.string()), std::string::npos) << told;
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
    EXPECT_EQ(run.game().run_state(), RunState::kReady);

    // Continue from the menu says so again and changes nothing.
    EXPECT_FALSE(run.keeper().Continue());
    EXPECT_EQ(run.game().run_state(), RunState::kReady);

    // The title screen is usable: a level starts without a question about
    // the save that cannot be played, and replaces it.
    bool started = false;
    run.host.SetYieldHook([&](bool) {
      if (run.game().run_state() != RunState::kGo) return;
      started = true;
      run.game().ShutDown();
    });
    run.game().StartGame();
    EXPECT_TRUE(started);
    EXPECT_EQ(run.host.messages().size(), 2u);
    EXPECT_FALSE(fs::exists(file));
  }
}

// A save of the player's own, written from the menu and opened again,
// leaves the level where it was.
TEST(LevelKeeperTest, SaveLevelAsAndOpenSavedLevelFromTheMenu) {
  QTemporaryDir dir;
  const std::string mine = dir.filePath("mine.ksave").toStdString();
  SavedLevel saved;
  {
    GameRun run(kFixture, dir);
    Korvane& g = run.game();
    bool done = false;
    run.host.SetYieldHook([&](bool) {
      if (done || g.run_state() != RunState::kGo || g.WeekNumber() != 2 ||
          !g.BetweenTurns()) {
        return;
      }
      done = true;
      run.host.AnswerDialog([&](QDialog& d) {
        EXPECT_EQ(d.objectName(), "SaveLevelAs");
        auto& files = static_cast<QFileDialog&>(d);
        // It starts where the game keeps levels.
        EXPECT_EQ(files.directory().absolutePath().toStdString(),
                  run.keeper().saved_levels_folder().string());
        files.selectFile(QString::fromStdString(mine));
        d.accept();
      });
      saved = CaptureLevel(g.session(), "");
      run.window.SaveLevelAs();
      g.ShutDown();
    });
    g.PlayLevel(1);
    ASSERT_TRUE(done);
  }
  ASSERT_TRUE(fs::exists(mine));
  GameRun run(kFixture, dir);
  Korvane& g = run.game();
  run.host.AnswerDialog([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "OpenSavedLevel");
    auto& files = static_cast<QFileDialog&>(d);
    EXPECT_EQ(files.directory().absolutePath().toStdString(),
              run.keeper().saved_levels_folder().string());
    files.selectFile(QString::fromStdString(mine));
    d.accept();
  });
  bool checked = false;
  QObject::connect(&g, &Korvane::LevelShown, [&] {
    checked = true;
    EXPECT_EQ(CaptureLevel(g.session(), ""), saved);
  });
  run.host.SetYieldHook([&](bool) {
    if (g.run_state() == RunState::kGo) g.ShutDown();
  });
  run.window.OpenSavedLevel();
  EXPECT_TRUE(checked);
  // The first run was shut down in week 2, which its close kept: opening
  // the player's own save replaces that once the player agrees.
  ASSERT_EQ(run.host.messages().size(), 1u);
  EXPECT_EQ(run.host.messages()[0].title, "Replace the Kept Level?");
  // The player's own save stays; the level opened from it is the one kept
  // now, as it was opened.
  EXPECT_TRUE(fs::exists(mine));
  run.keeper().Flush();
  SavedLevel kept = ReadSaveFile(run.keeper().continue_file().string());
  kept.folder.clear();
  EXPECT_EQ(kept, saved);
}

TEST(LevelKeeperTest, ASaveOfAnotherDataFolderIsNotOpened) {
  QTemporaryDir dir;
  const fs::path data = dir.filePath("data").toStdString();
  fs::copy(kFixture, data, fs::copy_options::recursive);
  {
    GameRun run(data.string(), dir);
    PlayAndQuit(run, 1, Player{FixturePlan()}, 2,
                [](Korvane& g) { return g.BetweenTurns(); });
  }
  const fs::path file =
      fs::path(dir.filePath("saves").toStdString()) / ContinueFileName(data);
  GameRun run(kFixture, dir);
  EXPECT_FALSE(run.keeper().Open(file));
  EXPECT_TRUE(run.Told("saved from the data folder"));
  EXPECT_EQ(run.game().run_state(), RunState::kReady);
}

// Two windows on one data folder: the first keeps the level; the second
// says so, neither continues nor replaces it, and takes the keeping over
// once the first has closed. Before, whichever quit last silently replaced
// the other's level.
TEST(LevelKeeperTest, TwoWindowsOnOneDataFolderKeepOneLevel) {
  QTemporaryDir dir;
  std::optional<GameRun> first;
  first.emplace(kFixture, dir);
  GameRun second(kFixture, dir);
  EXPECT_TRUE(first->keeper().KeepsTheLevel());
  EXPECT_FALSE(second.keeper().KeepsTheLevel());

  PlayAndQuit(*first, 1, Player{FixturePlan()}, 3,
              [](Korvane& g) { return g.BetweenTurns(); });
  const fs::path file = first->keeper().continue_file();
  const std::string kept = ReadFile(file);
  ASSERT_EQ(ReadSaveFile(file.string()).carried.week_number, 3);

  EXPECT_FALSE(second.keeper().OfferContinue());
  ASSERT_EQ(second.host.messages().size(), 1u);
  EXPECT_NE(second.host.messages()[0].text.find(
                "kept by a Korvane 5 already running"),
            std::string::npos);
  EXPECT_FALSE(second.keeper().HasContinue());
  EXPECT_FALSE(second.keeper().Continue());
  EXPECT_EQ(second.game().run_state(), RunState::kReady);

  // A level of the second window starts without a question about the kept
  // one, and quitting it keeps nothing over it.
  PlayAndQuit(second, 1, Player{FixturePlan()}, 2,
              [](Korvane& g) { return g.BetweenTurns(); });
  // Told twice above, then asked whether to quit, then whether to quit
  // without keeping the level.
  ASSERT_EQ(second.host.messages().size(), 4u);
  EXPECT_NE(second.host.messages()[3].text.find("Quit without keeping"),
            std::string::npos);
  EXPECT_EQ(ReadFile(file), kept);

  first.reset();
  EXPECT_TRUE(second.keeper().KeepsTheLevel());
  EXPECT_TRUE(second.keeper().HasContinue());
}

// A game killed while it keeps its level, before or after the new save
// takes the old one's place, leaves a whole level that the next start
// offers to continue: the old one or the new one, never a damaged file. A
// lock left by a killed game does not stand in the way.
TEST(LevelKeeperTest, AKillWhileKeepingLeavesALevelToContinue) {
  QTemporaryDir dir;
  QTemporaryDir later_dir;
  {
    GameRun run(kFixture, dir);
    PlayAndQuit(run, 1, Player{FixturePlan()}, 2,
                [](Korvane& g) { return g.BetweenTurns(); });
  }
  std::string later;
  {
    GameRun run(kFixture, later_dir);
    PlayAndQuit(run, 1, Player{FixturePlan()}, 3,
                [](Korvane& g) { return g.BetweenTurns(); });
    later = run.keeper().continue_file().string();
  }
  const fs::path file = fs::path(dir.filePath("saves").toStdString()) /
                        ContinueFileName(kFixture);
  ASSERT_TRUE(fs::exists(file));
  const std::string earlier = ReadFile(file);

  const struct {
    const char* point;
    const char* offered;
  } cases[] = {
      {"written", "week 2"},
      {"replaced", "week 3"},
      {"lock", "week 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.point);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << earlier;
    QProcess killed;
    killed.start(KORVANE_SAVE_KILL_HELPER,
                 {QString::fromStdString(later),
                  QString::fromStdString(file.string()), c.point});
    ASSERT_TRUE(killed.waitForFinished(30000));
    EXPECT_EQ(killed.exitStatus(), QProcess::CrashExit)
        << killed.readAllStandardError().toStdString();
    EXPECT_TRUE(fs::exists(fs::path(file.string() + ".lock")) ==
                (std::string(c.point) == "lock"));

    GameRun next(kFixture, dir);
    EXPECT_TRUE(next.keeper().KeepsTheLevel());
    bool continued = false;
    next.host.SetYieldHook([&](bool) {
      if (next.game().run_state() != RunState::kGo) return;
      continued = true;
      next.game().ShutDown();
    });
    EXPECT_TRUE(next.keeper().OfferContinue());
    EXPECT_TRUE(continued);
    ASSERT_FALSE(next.host.messages().empty());
    EXPECT_NE(next.host.messages()[0].text.find(c.offered), std::string::npos)
        << next.host.messages()[0].text;
  }
}

// Every week's close keeps the level in play: the continue save always
// holds the week that began last, or, until the turn after the close has
// come, the one before it. It is not offered while the level is in play.
TEST(LevelKeeperTest, EveryWeeksCloseKeepsTheLevel) {
  QTemporaryDir dir;
  GameRun run(kCampaign, dir);
  Korvane& g = run.game();
  Player player{CampaignPlan(3)};
  const fs::path file = run.keeper().continue_file();
  std::set<int> kept_weeks;
  int last_week = 0;
  run.host.SetYieldHook([&](bool) {
    if (g.run_state() != RunState::kGo) return;
    player.Act(g);
    last_week = g.WeekNumber();
    run.keeper().Flush();
    EXPECT_FALSE(run.keeper().HasContinue());
    if (!fs::exists(file)) {
      // Nothing yet before the first week's close.
      EXPECT_EQ(g.WeekNumber(), 1);
      return;
    }
    const SavedLevel kept = ReadSaveFile(file.string());
    EXPECT_EQ(kept.level, 3);
    EXPECT_GE(kept.carried.week_number, g.WeekNumber() - 1);
    EXPECT_LE(kept.carried.week_number, g.WeekNumber());
    kept_weeks.insert(kept.carried.week_number);
    if (g.WeekNumber() > g.level().WeekLimit + 1) g.ShutDown();
  });
  g.PlayLevel(3);
  ASSERT_GT(last_week, 4);
  for (int week = 2; week <= last_week; ++week) {
    EXPECT_TRUE(kept_weeks.count(week)) << "week " << week;
  }
  // The level ended: nothing is left to continue.
  EXPECT_NE(g.session().outcome(), LevelOutcome::kNone);
  run.keeper().Flush();
  EXPECT_FALSE(fs::exists(file));
}

// A week's close whose save cannot be written is told once in the level,
// naming the file; the level plays on.
TEST(LevelKeeperTest, AWeekThatCannotBeKeptIsToldOnce) {
  QTemporaryDir dir;
  GameRun run(kFixture, dir);
  Korvane& g = run.game();
  // A folder where the continue save would go: no save replaces it.
  const fs::path file = run.keeper().continue_file();
  fs::create_directories(file / "in the way");
  run.host.SetYieldHook([&](bool) {
    if (g.run_state() != RunState::kGo) return;
    // A week of play is seconds long: each week's write has long ended
    // when the next week closes.
    run.keeper().Flush();
    if (g.WeekNumber() > 5) g.ShutDown();
  });
  g.PlayLevel(1);
  EXPECT_GT(g.WeekNumber(), 5);
  ASSERT_EQ(run.host.messages().size(), 1u);
  const std::string& told = run.host.messages()[0].text;
  EXPECT_NE(told.find(file.string()), std::string::npos) << told;
  EXPECT_NE(told.find("not kept at each week's close"), std::string::npos)
      << told;
}

// The game killed at random moments of a level: the level it kept always
// loads, was kept at the last week's close or the one before it (the week
// in progress is all that is lost), and played on gives the very weeks the
// game gives played through. The game runs as a program of its own on its
// real host, its clock ticking by itself, its settings and saves in a home
// of its own.
TEST(LevelKeeperTest, AKilledGameLosesAtMostTheWeekInProgress) {
  const fs::path plan =
      fs::path(kCampaign) / ".." / "tests" / "campaign" / "level3.plan";
  struct Played {
    std::vector<std::string> weeks;
    bool ended = false;
    bool killed = false;
  };
  // Runs the game in `dir`, killed `kill_after` ms after its first week's
  // close (never, when negative).
  const auto play = [&](const QTemporaryDir& dir, int kill_after) {
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", dir.path());
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("XDG_DATA_HOME", dir.filePath("data"));
    game.setProcessEnvironment(env);
    game.start(KORVANE_WEEK_SAVE_HELPER,
               {QString::fromStdString(kCampaign), "3",
                QString::fromStdString(plan.string()), dir.filePath("saves"),
                dir.filePath("settings.ini")});
    Played played;
    EXPECT_TRUE(game.waitForStarted(30000));
    if (kill_after >= 0) {
      EXPECT_TRUE(game.waitForReadyRead(30000));
      game.waitForFinished(kill_after);
      ::kill(static_cast<pid_t>(game.processId()), SIGKILL);
    }
    EXPECT_TRUE(game.waitForFinished(60000));
    played.killed = game.exitStatus() == QProcess::CrashExit;
    for (const QByteArray& line : game.readAllStandardOutput().split('\n')) {
      if (line.startsWith("week ")) played.weeks.push_back(line.toStdString());
      played.ended = played.ended || line == "ended";
    }
    return played;
  };

  QTemporaryDir whole_dir;
  const Played whole = play(whole_dir, -1);
  ASSERT_TRUE(whole.ended);
  ASSERT_GT(whole.weeks.size(), 6u);

  std::mt19937 random(31);
  int resumed_rounds = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    QTemporaryDir dir;
    const int kill_after = std::uniform_int_distribution<int>(0, 1500)(random);
    const Played played = play(dir, kill_after);
    if (!played.killed) {
      // It played to the level's end before the kill came.
      EXPECT_TRUE(played.ended);
      continue;
    }
    // The killed game played as the whole one did, as far as it came.
    ASSERT_LE(played.weeks.size(), whole.weeks.size());
    EXPECT_TRUE(std::equal(played.weeks.begin(), played.weeks.end(),
                           whole.weeks.begin()));
    const fs::path file = fs::path(dir.filePath("saves").toStdString()) /
                          ContinueFileName(kCampaign);
    if (played.ended) {
      // A level that ended leaves nothing to continue.
      EXPECT_FALSE(fs::exists(file));
      continue;
    }
    ASSERT_TRUE(fs::exists(file)) << played.weeks.size() << " weeks";
    const SavedLevel kept = ReadSaveFile(file.string());
    EXPECT_NO_THROW(CheckSavedLevel(kept, file.string()));
    EXPECT_EQ(kept.level, 3);
    const int begun = static_cast<int>(played.weeks.size()) + 1;
    EXPECT_GE(kept.carried.week_number, begun - 1);
    EXPECT_LE(kept.carried.week_number, begun);

    // Played on from there, the weeks are the whole game's.
    GameRun next(kCampaign, dir);
    Korvane& g = next.game();
    struct Weeks : LevelObserver {
      void WeekClosed(const WeekFigures& f) override {
        lines.push_back(WeekLine(f));
      }
      std::vector<std::string> lines;
    } resumed;
    g.controller().AddObserver(&resumed);
    next.host.SetYieldHook([&](bool) {
      if (g.run_state() == RunState::kGo &&
          g.WeekNumber() > g.level().WeekLimit + 1) {
        g.ShutDown();
      }
    });
    EXPECT_TRUE(next.keeper().Continue());
    g.controller().RemoveObserver(&resumed);
    const std::vector<std::string> rest(
        whole.weeks.begin() + (kept.carried.week_number - 1),
        whole.weeks.end());
    EXPECT_EQ(resumed.lines, rest);
    ++resumed_rounds;
  }
  // Most kills come in the middle of the level.
  EXPECT_GT(resumed_rounds, 0);
}

}  // namespace
}  // namespace korvane
