// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The welcome over the board: there at the start and between levels, gone
// while a level is in play, never over the command buttons; each of its
// buttons leads where the command of the same name leads.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/view/game_grid.h"
#include "game/view/korvane.h"
#include "game_settings.h"
#include "game_window.h"
#include "host/qt/scripted_host.h"
#include "level_keeper.h"
#include "main_menus.h"
#include "rules_window.h"
#include "welcome_screen.h"

namespace korvane {
namespace {

const std::string kCampaign = KORVANE_SOURCE_DATA;

// The window over the campaign, with its settings and saves in `dir`.
// Every dialog is answered with the button that goes on: the level's end
// with "Quit", the level chooser with "Play Level N", the rest with their
// first button.
struct GameRun {
  explicit GameRun(const QTemporaryDir& dir)
      : host(DataFolder(kCampaign)),
        settings(dir.filePath("settings.ini")),
        window(host, settings, kCampaign + "/rules.html",
               dir.filePath("saves").toStdString()) {
    window.game().InitBoard();
    host.SetDefaultDialogAnswer([this](QDialog& dialog) {
      dialogs.push_back(dialog.objectName().toStdString());
      const char* button = dialog.objectName() == "DoneLevel" ? "Command2"
                           : dialog.objectName() == "EnterCodeChoice"
                               ? "PlayLevel"
                               : "Command1";
      ScriptedHost::Press(button)(dialog);
    });
  }
  Korvane& game() { return window.game(); }
  WelcomeScreen& welcome() { return window.welcome(); }
  bool WelcomeShown() { return welcome().isVisibleTo(&window); }

  ScriptedHost host;
  GameSettings settings;
  GameWindow window;
  std::vector<std::string> dialogs;
};

// Keeps level 2 at week 3 in `dir`, as quitting there does.
void KeepLevelTwo(const QTemporaryDir& dir) {
  GameRun run(dir);
  Korvane& g = run.game();
  run.host.SetYieldHook([&](bool) {
    if (g.run_state() == RunState::kGo && g.WeekNumber() == 3) g.Quit();
  });
  g.PlayLevel(2);
  ASSERT_EQ(run.window.keeper().KeptLevel(), 2);
}

// Where `act` led: the dialogs and message boxes shown, the levels shown
// (with the week they were shown at), and the rules page.
std::vector<std::string> Trace(GameRun& run, const std::function<void()>& act) {
  std::vector<std::string> trace;
  Korvane& g = run.game();
  const auto shown = QObject::connect(&g, &Korvane::LevelShown, [&] {
    trace.push_back("level " + std::to_string(g.LevelNumber()) + " week " +
                    std::to_string(g.WeekNumber()));
  });
  run.host.SetYieldHook([&](bool) {
    if (g.run_state() == RunState::kGo) g.ShutDown();
  });
  act();
  QObject::disconnect(shown);
  for (const std::string& d : run.dialogs) trace.push_back("dialog " + d);
  for (const auto& m : run.host.messages()) trace.push_back("box " + m.title);
  auto* rules = run.window.findChild<RulesWindow*>();
  if (rules != nullptr && rules->isVisible()) trace.push_back("rules");
  return trace;
}

TEST(WelcomeTest, EachButtonLeadsWhereItsCommandLeads) {
  struct Case {
    const char* name;
    std::function<void(const QTemporaryDir&)> before;
    std::function<QPushButton*(WelcomeScreen&)> button;
    std::function<QAction*(MainMenus&)> command;
    std::string expected;  // one step of where both lead
  };
  const auto none = [](const QTemporaryDir&) {};
  const Case cases[] = {
      {"New Game", none, [](WelcomeScreen& w) { return w.new_game_button(); },
       [](MainMenus& m) { return m.start_game; }, "level 1 week 0"},
      {"Choose Level on a fresh install", none,
       [](WelcomeScreen& w) { return w.choose_level_button(); },
       [](MainMenus& m) { return m.enter_code; }, "dialog CodeForm"},
      {"Choose Level after level 2 was reached",
       [](const QTemporaryDir& dir) {
         GameSettings(dir.filePath("settings.ini")).ReachedLevel(2);
       },
       [](WelcomeScreen& w) { return w.choose_level_button(); },
       [](MainMenus& m) { return m.enter_code; }, "level 2 week 0"},
      {"How to Play", none,
       [](WelcomeScreen& w) { return w.how_to_play_button(); },
       [](MainMenus& m) { return m.rules; }, "rules"},
      {"Continue Level 2", KeepLevelTwo,
       [](WelcomeScreen& w) { return w.continue_button(); },
       [](MainMenus& m) { return m.continue_level; }, "level 2 week 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> traces[2];
    for (int by_menu = 0; by_menu < 2; ++by_menu) {
      QTemporaryDir dir;
      c.before(dir);
      GameRun run(dir);
      ASSERT_TRUE(run.WelcomeShown());
      QPushButton* button = c.button(run.welcome());
      ASSERT_TRUE(button->isVisibleTo(&run.window));
      traces[by_menu] = Trace(run, [&] {
        if (by_menu == 1) {
          // As the Game menu enables it when it opens.
          QAction* command = c.command(run.window.menus());
          command->setEnabled(true);
          command->trigger();
        } else {
          button->click();
        }
      });
    }
    EXPECT_EQ(traces[0], traces[1]);
    EXPECT_NE(std::find(traces[0].begin(), traces[0].end(), c.expected),
              traces[0].end())
        << testing::PrintToString(traces[0]);
  }
}

TEST(WelcomeTest, ItStandsOverTheBoardWhileNoLevelIsInPlay) {
  QTemporaryDir dir;
  GameRun run(dir);
  Korvane& g = run.game();
  // Over the board, beside the toolbox and the command buttons.
  EXPECT_EQ(run.welcome().geometry(), g.GameGrid1()->geometry());
  for (const char* name :
       {"Command4", "Command20", "Command2", "Command3", "Command1"}) {
    auto* command = g.findChild<QPushButton*>(name);
    ASSERT_NE(command, nullptr) << name;
    EXPECT_FALSE(run.welcome().geometry().intersects(command->geometry()))
        << name;
  }
  EXPECT_TRUE(run.WelcomeShown());
  // Nothing is kept: nothing to continue.
  EXPECT_FALSE(run.welcome().continue_button()->isVisibleTo(&run.welcome()));

  // Gone while the level runs, back once it has ended (the level-end window
  // is answered "Quit"), with nothing to continue.
  int checked = 0;
  bool shown_at_end = false;
  QObject::connect(&g, &Korvane::LevelEnded,
                   [&] { shown_at_end = run.WelcomeShown(); });
  run.host.SetYieldHook([&](bool) {
    if (g.run_state() != RunState::kGo) return;
    ++checked;
    EXPECT_FALSE(run.WelcomeShown()) << "week " << g.WeekNumber();
  });
  g.PlayLevel(1);
  EXPECT_GT(checked, 0);
  EXPECT_NE(g.session().outcome(), LevelOutcome::kNone);
  EXPECT_TRUE(shown_at_end);
  EXPECT_FALSE(run.welcome().continue_button()->isVisibleTo(&run.welcome()));
}

TEST(WelcomeTest, AKeptLevelIsOfferedByItsNumber) {
  QTemporaryDir dir;
  KeepLevelTwo(dir);
  GameRun run(dir);
  QPushButton* button = run.welcome().continue_button();
  EXPECT_TRUE(button->isVisibleTo(&run.welcome()));
  EXPECT_EQ(button->text().toStdString(), "Continue Level 2");
  // First in the column, and the keyboard's first stop.
  for (QPushButton* other :
       {run.welcome().new_game_button(), run.welcome().choose_level_button(),
        run.welcome().how_to_play_button()}) {
    EXPECT_LT(button->y(), other->y());
  }
}

}  // namespace
}  // namespace korvane
