// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's own elements around the game as designed: the status line
// over the toolbox, the truth about a level's last week, and the player
// aids in the Settings menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <string>
#include <vector>

#include "components/view/comp_bar.h"
#include "game/readouts.h"
#include "game/temp_data.h"
#include "game/view/done_level_dialog.h"
#include "game/view/korvane.h"
#include "game/view/player_actions.h"
#include "game_settings.h"
#include "game_window.h"
#include "game_window_env.h"
#include "goals_panel.h"
#include "host/qt/image_element.h"
#include "host/qt/scripted_host.h"
#include "main_menus.h"

namespace korvane {
namespace {

TEST(FaithfulWindowTest, TheStatusLineTellsAToolboxPicturesPriceAndGrounds) {
  Window w(std::string(KORVANE_TEST_FIXTURES) + "/game");
  std::vector<std::string> lines;
  w.host_.SetYieldHook([&](bool) {
    Korvane& g = w.game();
    if (g.run_state() != RunState::kGo) return;
    ImageElement* diner = g.CompBar1()->Component(1);
    ImageElement* park = g.CompBar1()->Component(3);
    for (ImageElement* picture : {diner, park}) {
      QEvent enter(QEvent::Enter);
      QEvent leave(QEvent::Leave);
      QCoreApplication::sendEvent(picture, &enter);
      lines.push_back(w.window_.HoverLine()->text().toStdString());
      QCoreApplication::sendEvent(picture, &leave);
      lines.push_back(w.window_.HoverLine()->text().toStdString());
    }
    g.ShutDown();
  });
  w.game().PlayLevel(1);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Diner: $500 \u2014 on Lot", "",
                       "Car Park: $100 \u2014 on Lot, Verge", ""}));
}

// A level of two weeks whose goal a shop meets: built in week 1, its
// figures count as week 2 begins and the level is won; built in week 2,
// they are added up as week 3 begins, when the time has run out.
TEST(FaithfulWindowTest, TheLastWeeksFiguresAreToldToComeTooLate) {
  struct Case {
    const char* what;
    int build_in_week;
    LevelOutcome outcome;
    // The week line and the goals' marks, as week 2 begins and at the end.
    std::string week2_line;
    bool week2_ticks;
    std::string end_line;
    bool end_ticks;
  };
  const std::vector<Case> cases = {
      {"in time", 1, LevelOutcome::kWon, "Week 2 of 2", true,
       "Week 2 of 2: won", true},
      {"too late", 2, LevelOutcome::kOutOfTime,
       "Week 2 of 2, the last: its totals come too late", false,
       "Out of time: the totals of week 1 were the last to count", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelFixture level;
    level.comps = {{"Shop",
                    "Shp",
                    {"Income, I, C, 200", "Opcost, I, C, 0", "Patrons, I, C, 0",
                     "Suspect, I, C, 0"},
                    {},
                    {},
                    {}}};
    level.goals = {"Income, 100"};
    level.week_limit = 2;
    TempData data(level);
    Window w(data.dir().string());
    std::string deadline;
    std::string week2_line;
    bool week2_ticks = false;
    // At the first level end: the level-end line, the panel and the goal.
    std::string done_line;
    std::string end_line;
    bool end_ticks = false;
    bool end_too_late = false;
    bool end_met = false;
    std::vector<std::string> briefed_weeks;
    const GoalsPanel& panel = w.window_.panel();
    auto ticked = [&] { return panel.Goals()->text().contains(u'\u2714'); };
    int ends = 0;
    w.host_.SetDefaultDialogAnswer([&](QDialog& dialog) {
      if (dialog.objectName() == "Mission") {
        briefed_weeks.push_back(panel.Week()->text().toStdString());
        ScriptedHost::Press("Command1")(dialog);
        return;
      }
      if (dialog.objectName() == "DoneLevel" && ends++ == 0) {
        done_line = static_cast<DoneLevelDialog&>(dialog)
                        .Label2()
                        ->text()
                        .toStdString();
        end_line = panel.Week()->text().toStdString();
        end_ticks = ticked();
        end_too_late = panel.Goals()->text().contains("too late");
        end_met = w.game().session().goal_readings().at(0).met;
        // Lost: try again, and the new briefing shows nothing of the end.
        if (c.outcome == LevelOutcome::kOutOfTime) {
          ScriptedHost::Press("Command1")(dialog);
          return;
        }
      }
      ScriptedHost::Press("Command2")(dialog);
    });
    bool built = false;
    w.host_.SetYieldHook([&](bool) {
      Korvane& g = w.game();
      if (g.run_state() != RunState::kGo || ends > 0) return;
      deadline = panel.Deadline()->text().toStdString();
      if (g.WeekNumber() == 2 && week2_line.empty()) {
        week2_line = panel.Week()->text().toStdString();
        week2_ticks = ticked();
      }
      if (!built && g.WeekNumber() == c.build_in_week) {
        built = PlayerBuild(g, "Shop", 2, 2).empty();
      }
    });
    w.game().PlayLevel(1);
    EXPECT_TRUE(built);
    EXPECT_EQ(deadline,
              "Meet every goal by the end of week 1: the totals of week 2 "
              "come too late.");
    EXPECT_EQ(week2_line, c.week2_line);
    EXPECT_EQ(week2_ticks, c.week2_ticks);
    EXPECT_EQ(end_line, c.end_line);
    EXPECT_EQ(end_ticks, c.end_ticks);
    EXPECT_EQ(end_too_late, !c.end_ticks);
    // The goal was met in both cases, and only in time does a tick show it.
    EXPECT_TRUE(end_met);
    if (c.outcome == LevelOutcome::kOutOfTime) {
      EXPECT_EQ(done_line, "You have run out of time.");
      EXPECT_EQ(briefed_weeks,
                (std::vector<std::string>{
                    "Week 1 of 2, 1 week left to meet the goals",
                    "Week 1 of 2, 1 week left to meet the goals"}));
    } else {
      EXPECT_EQ(done_line.rfind("You have completed Level", 0), 0u);
    }
  }
}

TEST(FaithfulWindowTest, ThePlayerAidsAreOffUntilTurnedOnAndKept) {
  QTemporaryDir dir;
  const QString file = dir.filePath("settings.ini");
  struct Aid {
    const char* name;
    QAction* MainMenus::*action;
    bool PlayerAids::*flag;
  };
  const std::vector<Aid> aids = {
      {"Hold the Clock While a Window Is Open", &MainMenus::hold_clock,
       &PlayerAids::hold_clock},
      {"Explain Refused Builds", &MainMenus::explain_refusals,
       &PlayerAids::explain_refusals},
      {"Show the Choice at Once", &MainMenus::show_choice_at_once,
       &PlayerAids::show_choice_at_once},
  };
  for (const Aid& aid : aids) {
    SCOPED_TRACE(aid.name);
    {
      ScriptedHost host(
          DataFolder(std::string(KORVANE_TEST_FIXTURES) + "/game"));
      GameSettings settings(file);
      GameWindow window(host, settings, "rules.html",
                        dir.filePath("saves").toStdString());
      QAction* action = window.menus().*aid.action;
      // In Settings > Player Aids, by its name, checkable, off by default.
      QMenu* submenu = nullptr;
      for (QAction* a : window.menus().settings_menu()->actions()) {
        if (a->menu() != nullptr && a->text().remove('&') == "Player Aids") {
          submenu = a->menu();
        }
      }
      ASSERT_NE(submenu, nullptr);
      EXPECT_TRUE(submenu->actions().contains(action));
      EXPECT_EQ(action->text().remove('&').toStdString(), aid.name);
      EXPECT_TRUE(action->isCheckable());
      EXPECT_FALSE(action->isChecked());
      EXPECT_FALSE(window.game().aids().*aid.flag);
      action->trigger();
      EXPECT_TRUE(window.game().aids().*aid.flag);
    }
    // Kept with the other settings: the next window starts with it on.
    ScriptedHost host(DataFolder(std::string(KORVANE_TEST_FIXTURES) + "/game"));
    GameSettings settings(file);
    GameWindow window(host, settings, "rules.html",
                      dir.filePath("saves").toStdString());
    EXPECT_TRUE((window.menus().*aid.action)->isChecked());
    EXPECT_TRUE(window.game().aids().*aid.flag);
    (window.menus().*aid.action)->trigger();  // off again for the next aid
    EXPECT_FALSE(GameSettings(file).Aids().*aid.flag);
  }
}

TEST(FaithfulWindowTest, TheFirstBriefingOfAFreshInstallTellsWhereTheAidsAre) {
  Window w(std::string(KORVANE_TEST_FIXTURES) + "/game");
  std::vector<bool> note_at_briefing;
  w.host_.SetDefaultDialogAnswer([&](QDialog& dialog) {
    if (dialog.objectName() == "Mission") {
      note_at_briefing.push_back(
          w.window_.panel().AidsNote()->isVisibleTo(&w.window_.panel()));
    }
    ScriptedHost::Press(
        dialog.objectName() == "DoneLevel" ? "Command2" : "Command1")(dialog);
  });
  int levels = 0;
  w.host_.SetYieldHook([&](bool) {
    Korvane& g = w.game();
    if (g.run_state() != RunState::kGo) return;
    if (levels++ == 0) {
      g.RestartLevel();  // answered Yes: a second briefing
    } else {
      g.ShutDown();
    }
  });
  w.game().PlayLevel(1);
  EXPECT_EQ(note_at_briefing, (std::vector<bool>{true, false}));
  EXPECT_TRUE(w.settings_.AidsTold());
  EXPECT_TRUE(w.window_.panel().AidsNote()->text().contains(
      "Settings \u203a Player Aids"));
}

}  // namespace
}  // namespace korvane
