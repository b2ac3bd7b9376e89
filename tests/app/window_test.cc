// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The host window around the game: the goals panel against the simulator,
// the game's speed, refusals told to the player, and the readouts.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDockWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/board_side.h"
#include "board/view/game_grid.h"
#include "components/comp_record.h"
#include "components/view/comp_bar.h"
#include "game/readouts.h"
#include "game/view/korvane.h"
#include "game/view/mission_dialog.h"
#include "game/view/player_actions.h"
#include "game_settings.h"
#include "game_window.h"
#include "game_window_env.h"
#include "goals_panel.h"
#include "host/numbers.h"
#include "host/qt/host.h"
#include "host/qt/image_element.h"
#include "host/qt/scripted_host.h"
#include "hover_line.h"
#include "main_menus.h"
#include "plan/plan.h"
#include "refusal_notice.h"
#include "sim/level_simulator.h"

namespace korvane {
namespace {

// The week rows as the simulator prints them.
std::string SimRow(const WeekRecord& r) {
  std::string row = PlainText(r.week) + '\t' + DecimalText(r.budget) + '\t' +
                    DecimalText(r.patrons) + '\t' + DecimalText(r.income) +
                    '\t' + DecimalText(r.upkeep) + '\t' +
                    DecimalText(r.suspicion) + '\t' + PlainText(r.goals_met);
  for (const int total : r.goal_totals) row += '\t' + PlainText(total);
  return row;
}

std::vector<std::string> SimRows(const std::string& data, int16_t level,
                                 const Plan& plan) {
  SimOptions options;
  options.data = data;
  options.level = level;
  options.plan = plan;
  std::ostringstream out;
  RunLevel(options, out);
  std::vector<std::string> rows;
  std::istringstream in(out.str());
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line) && line.rfind("outcome", 0) != 0) {
    if (line.rfind("refused", 0) != 0) rows.push_back(line);
  }
  return rows;
}

std::vector<std::string> SimRows(const std::string& data, int16_t level,
                                 const std::vector<PlanAction>& actions) {
  Plan plan;
  plan.actions = actions;
  return SimRows(data, level, plan);
}

TEST(GameWindowTest, ThePanelShowsTheSimulatorsWeeksForACampaignLevel) {
  const std::string data = KORVANE_SOURCE_DATA;
  const std::vector<PlanAction> plan =
      ParsePlan(ReadFile(std::string(KORVANE_SOURCE_DATA) +
                         "/../tests/campaign/level1.plan"),
                "level1.plan")
          .actions;
  const std::vector<std::string> expected = SimRows(data, 1, plan);
  ASSERT_GT(expected.size(), 2u);

  Window w(data);
  std::vector<std::string> shown;
  std::vector<std::string> panel_weeks;
  w.Play(1, plan, [&] {
    // The observer runs before the panel's own refresh: read it next time.
    shown.push_back(SimRow(RecordWeek(w.game().session())));
  });
  std::vector<std::string> recorded;
  for (const WeekRecord& r : w.window_.weeks()) recorded.push_back(SimRow(r));
  EXPECT_EQ(recorded, expected);
  EXPECT_EQ(shown, expected);

  // The panel after the last week: its figures are the last row's.
  const GoalsPanel& panel = w.window_.panel();
  const WeekRecord& last = w.window_.weeks().back();
  EXPECT_EQ(panel.Budget()->text().toStdString(),
            "Budget: $" + PlainText(static_cast<int64_t>(last.budget)));
  const LevelSession& s = w.game().session();
  EXPECT_EQ(panel.Week()->text().toStdString(), WeekLine(s));
  EXPECT_NE(
      panel.Week()->text().indexOf(QString(" of %1").arg(s.level().WeekLimit)),
      -1);
  for (int i = 0; i < s.GoalCount(); ++i) {
    bool met = false;
    const std::string line = GoalLine(s, i, &met);
    EXPECT_NE(panel.Goals()->text().indexOf(QString::fromStdString(line)), -1)
        << line;
    EXPECT_NE(line.find(PlainText(s.goal_readings()[i].total)),
              std::string::npos);
  }
  EXPECT_EQ(panel.Suspicion()->maximum(), s.level().RaidLimit);
}

// Every campaign level played at the window, its hand plan with the sound
// switched off and on and the clock paused and resumed on the way, is kept
// as a replay that the simulator plays again row for row.
TEST(GameWindowTest, AReplayOfTheGamePlaysAgainRowForRow) {
  const std::string data = KORVANE_SOURCE_DATA;
  for (int16_t level = 1; level <= 8; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const std::string name = "level" + std::to_string(level) + ".plan";
    std::vector<PlanAction> plan =
        ParsePlan(ReadFile(data + "/../tests/campaign/" + name) +
                      "2 sound off\n2 pause\n2 resume\n3 sound on\n",
                  name)
            .actions;
    std::stable_sort(plan.begin(), plan.end(),
                     [](const PlanAction& a, const PlanAction& b) {
                       return a.week < b.week;
                     });
    Window w(data);
    w.Play(level, plan);
    std::vector<std::string> played;
    for (const WeekRecord& r : w.window_.weeks()) played.push_back(SimRow(r));
    ASSERT_GT(played.size(), 2u);

    const std::string replay = w.window_.recorder().Text();
    const Plan kept = ParsePlan(replay, "kept.kreplay");
    EXPECT_EQ(kept.level, level);
    EXPECT_NE(replay.find("sound off at"), std::string::npos) << replay;
    EXPECT_EQ(SimRows(data, level, kept), played) << replay;
  }
}

// A replay watched in the window shows the weeks as they were played, with
// no briefing and no level end to answer and the player's input held off;
// after it the game is its own again.
TEST(GameWindowTest, AWatchedReplayShowsTheWeeksAsTheyWerePlayed) {
  const std::string data = KORVANE_SOURCE_DATA;
  std::vector<PlanAction> plan =
      ParsePlan(
          ReadFile(data + "/../tests/campaign/level3.plan") + "2 sound off\n",
          "level3.plan")
          .actions;
  std::stable_sort(
      plan.begin(), plan.end(),
      [](const PlanAction& a, const PlanAction& b) { return a.week < b.week; });
  Window played(data);
  played.Play(3, plan);
  std::vector<std::string> rows;
  for (const WeekRecord& r : played.window_.weeks()) rows.push_back(SimRow(r));
  const std::string file = played.dir_.filePath("level3.kreplay").toStdString();
  {
    std::ofstream out(file, std::ios::binary);
    out << played.window_.recorder().Text();
  }

  Window w(data);
  std::vector<std::string> dialogs;
  w.host_.SetDefaultDialogAnswer([&](QDialog& dialog) {
    dialogs.push_back(dialog.objectName().toStdString());
    ScriptedHost::Press("Command1")(dialog);
  });
  bool input_held = true;
  w.game().set_week_observer([&] {
    input_held = input_held && !w.game().isEnabled() &&
                 !w.window_.menus().sound->isEnabled() &&
                 w.window_.windowTitle().contains("watching a replay");
  });
  const bool sound = w.game().SoundOn();
  w.window_.WatchReplayFile(file);
  QCoreApplication::processEvents();

  std::vector<std::string> watched;
  for (const WeekRecord& r : w.window_.weeks()) watched.push_back(SimRow(r));
  EXPECT_EQ(watched, rows);
  EXPECT_TRUE(input_held);
  EXPECT_EQ(dialogs, std::vector<std::string>{});
  EXPECT_FALSE(w.window_.watching());
  EXPECT_TRUE(w.game().isEnabled());
  EXPECT_EQ(w.game().SoundOn(), sound);
  EXPECT_NE(w.game().controller().decisions(), nullptr);
  EXPECT_NE(w.window_.findChild<QLabel*>("HoverLine")
                ->text()
                .indexOf("The replay is over: the level was won"),
            -1)
      << w.window_.findChild<QLabel*>("HoverLine")->text().toStdString();

  // A file that is not a replay is refused in words, and nothing starts.
  const std::string plain = w.dir_.filePath("plain.plan").toStdString();
  {
    std::ofstream out(plain, std::ios::binary);
    out << "1 build Diner 3 4\n";
  }
  w.window_.WatchReplayFile(plain);
  ASSERT_FALSE(w.host_.messages().empty());
  EXPECT_NE(w.host_.messages().back().text.find("not a replay"),
            std::string::npos);
  EXPECT_FALSE(w.window_.watching());
}

// One budget on screen: the panel's follows the status line's at every
// build and destroy. A level started again, or another level started by a
// code, shows its own week and goals with no totals and no ticks until its
// first week closes.
TEST(GameWindowTest, ThePanelAgreesWithTheGameAfterActionsAndLevelChanges) {
  Window w(std::string(KORVANE_TEST_FIXTURES) + "/game");
  Korvane& g = w.game();
  const GoalsPanel& panel = w.window_.panel();
  const auto budgets_agree = [&](const char* after) {
    const std::string money = PlainText(g.session().BudgetAmount());
    EXPECT_EQ(panel.Budget()->text().toStdString(), "Budget: $" + money)
        << after;
    EXPECT_EQ(g.Budget()->text().trimmed().toStdString(), "$ " + money)
        << after;
  };
  // What starts the next level: Restart Level, then a code for level 2.
  const std::vector<std::function<void()>> changes = {[&] { g.RestartLevel(); },
                                                      [&] { g.PlayLevel(2); }};
  std::size_t change = 0;
  int shown = 0;
  QObject::connect(&g, &Korvane::LevelShown, &w.window_, [&] {
    if (++shown == 1) return;
    const LevelSession& s = g.session();
    EXPECT_EQ(panel.Week()->text().toStdString(),
              "Week 1 of " + PlainText(s.level().WeekLimit) + ", " +
                  PlainText(s.level().WeekLimit - 1) +
                  " weeks left to meet "
                  "the goals")
        << shown;
    EXPECT_FALSE(panel.Goals()->text().contains(u'\u2714')) << shown;
    // Level 2 of the fixture has no goals.
    EXPECT_EQ(panel.Goals()->text().contains(u'\u2014'), s.GoalCount() > 0)
        << shown;
    EXPECT_EQ(panel.Money()->text(), QString("Last week: \u2014")) << shown;
  });
  w.host_.SetYieldHook([&](bool) {
    if (g.run_state() != RunState::kGo || g.WeekNumber() < 3) return;
    if (change == changes.size()) {
      g.ShutDown();
      return;
    }
    // The week's totals are shown before the level changes.
    ASSERT_FALSE(panel.Goals()->text().contains(u'\u2014'));
    EXPECT_EQ(PlayerBuild(g, "Diner", 5, 5), "");
    budgets_agree("a build");
    EXPECT_EQ(PlayerDestroy(g, 5, 5), "");
    budgets_agree("a destroy");
    changes[change++]();
  });
  g.PlayLevel(1);
  EXPECT_EQ(change, changes.size());
  EXPECT_EQ(shown, 3);
}

TEST(GameWindowTest, ALevelGivesTheSameWeeksAtEverySpeed) {
  const std::string data = std::string(KORVANE_TEST_FIXTURES) + "/game";
  const std::vector<PlanAction> plan =
      ParsePlan(ReadFile(data + "/plans/level1.plan"), "level1.plan").actions;
  std::vector<std::vector<std::string>> runs;
  for (GameSpeed speed : {GameSpeed::kSlow, GameSpeed::kFast}) {
    Window w(data);
    w.window_.SetSpeed(speed);
    EXPECT_EQ(w.game().TickInterval(), TickMilliseconds(speed));
    // The clock is read as each week closes: the level-end window that
    // follows holds the game's clock while the host's time runs on, and
    // the briefing before the first week is read for a moment.
    std::vector<std::pair<int64_t, int32_t>> closes;  // time, ticks
    w.Play(1, plan,
           [&] { closes.emplace_back(w.host_.now(), w.game().TickCount()); });
    ASSERT_GE(closes.size(), 2u);
    // The level ended as a week closed.
    EXPECT_EQ(closes.back().second, w.game().TickCount());
    // The clock ran at the chosen speed: each tick one interval on.
    EXPECT_EQ(w.game().Timer1().Interval(), TickMilliseconds(speed));
    EXPECT_GE(closes.front().first,
              int64_t{closes.front().second} * TickMilliseconds(speed));
    for (std::size_t i = 1; i < closes.size(); ++i) {
      EXPECT_EQ(closes[i].first - closes[i - 1].first,
                int64_t{closes[i].second - closes[i - 1].second} *
                    TickMilliseconds(speed))
          << "week " << i + 1;
    }
    std::vector<std::string> rows;
    for (const WeekRecord& r : w.window_.weeks()) rows.push_back(SimRow(r));
    runs.push_back(rows);
  }
  ASSERT_FALSE(runs[0].empty());
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_EQ(runs[0], SimRows(data, 1, plan));
}

// Moves the pointer over (row, column) with component `name` chosen and
// clicks the highlight, as a player does.
void ClickSquare(Korvane& g, const std::string& name, int row, int column) {
  CompBar& comps = *g.CompBar1();
  for (int c = 1; c <= comps.comp_count(); ++c) {
    if (comps.record(c)->Name == name) {
      comps.Component_MouseDown(static_cast<int16_t>(c), 1, 0, 0, 0);
    }
  }
  emit g.GameGrid1()
      ->Cell((row - 1) * kBoardSide + (column - 1))
      ->MouseMove(0, 0, 0, 0);
  emit g.SLight()->Click();
}

// A refused build does nothing and says nothing; with the aid that explains
// refused builds it bleeps and says why.
TEST(GameWindowTest, ARefusedBuildIsSilentUnlessTheAidExplainsIt) {
  const std::string data = std::string(KORVANE_TEST_FIXTURES) + "/game";
  struct Case {
    const char* what;
    std::function<void(Korvane&)> act;
    ActionResult result;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"ground", [](Korvane& g) { ClickSquare(g, "Diner", 2, 4); },
       ActionResult::kGroundRefuses, "This ground takes no Diner."},
      {"taken",
       [](Korvane& g) {
         ClickSquare(g, "Diner", 5, 5);
         emit g.SLight()->Click();
       },
       ActionResult::kSquareTaken, "The square is taken."},
      {"paused",
       [](Korvane& g) {
         g.TogglePause();
         ClickSquare(g, "Diner", 5, 7);
         g.TogglePause();
       },
       ActionResult::kPaused, "The game is paused: press Space to build."},
      {"money",
       [](Korvane& g) {
         for (int column = 1; column <= 10; ++column) {
           ClickSquare(g, "Diner", 8, column);
         }
       },
       ActionResult::kNotEnoughMoney,
       "Not enough money: Diner costs $500, the budget is $0."},
  };
  for (bool explain : {false, true}) {
    SCOPED_TRACE(explain ? "explained" : "silent");
    Window w(data);
    PlayerAids aids;
    aids.explain_refusals = explain;
    w.game().SetPlayerAids(aids);
    int refused = 0;
    QObject::connect(&w.game(), &Korvane::BuildRefused, &w.window_,
                     [&] { ++refused; });
    // Picking a component bleeps as ever; a refusal bleeps only with the
    // aid.
    int picks = 0;
    QObject::connect(w.game().CompBar1(), &CompBar::GotClicked, &w.window_,
                     [&] { ++picks; });
    auto bleeps = [&] {
      return std::count(w.host_.sounds_played().begin(),
                        w.host_.sounds_played().end(), "comps\\bleep7.wav");
    };
    bool done = false;
    w.host_.SetYieldHook([&](bool) {
      Korvane& g = w.game();
      if (done || g.run_state() != RunState::kGo) return;
      done = true;
      for (const Case& c : cases) {
        const auto bleeps_before = bleeps();
        const int picks_before = picks;
        const int told = refused;
        c.act(g);
        EXPECT_EQ(g.last_build(), c.result) << c.what;
        const bool bleeped = bleeps() - bleeps_before > picks - picks_before;
        if (explain) {
          EXPECT_TRUE(w.window_.notice().isVisible()) << c.what;
          EXPECT_EQ(w.window_.notice().text().toStdString(), c.text) << c.what;
          EXPECT_TRUE(bleeped) << c.what;
          EXPECT_GT(refused, told) << c.what;
        } else {
          EXPECT_FALSE(w.window_.notice().isVisible()) << c.what;
          EXPECT_FALSE(bleeped) << c.what;
          EXPECT_EQ(refused, told) << c.what;
        }
      }
      g.ShutDown();
    });
    w.window_.show();
    w.game().PlayLevel(1);
  }
}

// The highlight is LightIcon's picture everywhere; with the aid it is
// crossed over ground that refuses the chosen component.
TEST(GameWindowTest, TheHighlightIsCrossedWhereTheGroundRefusesWithTheAid) {
  for (bool explain : {false, true}) {
    SCOPED_TRACE(explain ? "explained" : "silent");
    Window w(std::string(KORVANE_TEST_FIXTURES) + "/game");
    PlayerAids aids;
    aids.explain_refusals = explain;
    w.game().SetPlayerAids(aids);
    w.host_.SetYieldHook([&](bool) {
      Korvane& g = w.game();
      if (g.run_state() != RunState::kGo) return;
      CompBar& comps = *g.CompBar1();
      comps.Component_MouseDown(1, 1, 0, 0, 0);  // the Diner: the lot only
      auto over = [&](int row, int column) {
        emit g.GameGrid1()
            ->Cell((row - 1) * kBoardSide + (column - 1))
            ->MouseMove(0, 0, 0, 0);
        return g.SLight()->picture_key();
      };
      const qint64 lot = over(5, 5);
      EXPECT_EQ(lot, g.LightIcon()->picture_key());
      if (explain) {
        EXPECT_NE(over(2, 5), lot);  // the verge
      } else {
        EXPECT_EQ(over(2, 5), lot);
      }
      EXPECT_EQ(over(6, 5), lot);
      g.ShutDown();
    });
    w.game().PlayLevel(1);
  }
}

TEST(GameWindowTest, TheStatusLineReadsTheSquareUnderThePointer) {
  Window w(std::string(KORVANE_TEST_FIXTURES) + "/game");
  w.host_.SetYieldHook([&](bool) {
    Korvane& g = w.game();
    if (g.run_state() != RunState::kGo) return;
    QLabel* line = w.window_.HoverLine();
    emit g.BoardHover(2, 4);
    EXPECT_EQ(line->text(), "Verge: Pump, Car Park");
    emit g.BoardHover(1, 1);
    EXPECT_EQ(line->text(), "Road: nothing");
    emit g.BoardHover(5, 5);
    EXPECT_EQ(line->text(), "Lot: Diner, Pump, Car Park");
    ASSERT_EQ(PlayerBuild(g, "Diner", 5, 5), "");
    emit g.Block(1)->MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(line->text().startsWith("Diner #1 \u2014 Income: "))
        << line->text().toStdString();
    EXPECT_NE(line->text().indexOf(", Patrons: "), -1);
    // With the Diner still chosen, a free square of lot tells what one more
    // would do there, as the forecast has it.
    emit g.BoardHover(5, 7);
    BuildForecast forecast;
    const SquareReading reading = ReadSquare(g.session(), 5, 7, [&](int c) {
      return forecast.Effect(g.session(), c, 5, 7);
    });
    EXPECT_EQ(reading.forecast.rfind("Diner: $500, earns about $", 0), 0u)
        << reading.forecast;
    EXPECT_EQ(line->text(), HoverLineText(reading, QFontMetrics(line->font()),
                                          line->contentsRect().width()));
    EXPECT_TRUE(line->text().contains(" patrons"))
        << line->text().toStdString();
    // Off the board the line tells the keys again.
    emit g.BoardHover(0, 0);
    const QString keys =
        KeysLineText(QFontMetrics(line->font()), line->contentsRect().width());
    EXPECT_EQ(line->text(), keys);
    EXPECT_FALSE(line->text().contains("Diner"));
    // So it does when the pointer leaves the game from the board, straight
    // off the window, and the next week does not bring the reading back.
    emit g.BoardHover(5, 7);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&g, &leave);
    EXPECT_EQ(line->text(), keys);
    emit g.WeekClosed();
    EXPECT_EQ(line->text(), keys);
    g.ShutDown();
  });
  w.window_.show();
  w.game().PlayLevel(1);
}

// A new level begins with nothing read of the last one on the status line:
// not a square's reading, nor a building's, nor a refusal told a moment
// before the level changed.
TEST(GameWindowTest, TheStatusLineForgetsTheLevelBefore) {
  Window w(std::string(KORVANE_TEST_FIXTURES) + "/game");
  Korvane& g = w.game();
  PlayerAids aids;
  aids.explain_refusals = true;
  g.SetPlayerAids(aids);
  QLabel* line = w.window_.HoverLine();
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"Game > Restart Level",
       [&] { w.window_.menus().restart_level->trigger(); }},
      {"Game > Start Game", [&] { w.window_.menus().start_game->trigger(); }},
      {"a code for level 1", [&] { g.PlayLevel(1); }},
  };
  std::size_t next = 0;
  bool changing = false;
  w.host_.SetYieldHook([&](bool) {
    if (g.run_state() != RunState::kGo) return;
    if (changing) {
      // The first moment of the new level.
      changing = false;
      const char* what = changes[next - 1].what;
      EXPECT_EQ(line->text(), KeysLineText(QFontMetrics(line->font()),
                                           line->contentsRect().width()))
          << what;
      EXPECT_EQ(w.window_.statusBar()->currentMessage().toStdString(), "")
          << what;
      EXPECT_FALSE(w.window_.notice().isVisible()) << what;
    }
    if (next == std::size(changes)) {
      g.ShutDown();
      return;
    }
    // A building read, then a refusal told over the line.
    ASSERT_EQ(PlayerBuild(g, "Diner", 5, 5), "");
    emit g.BoardHover(5, 5);
    ASSERT_TRUE(line->text().startsWith("Diner #1"))
        << line->text().toStdString();
    EXPECT_NE(PlayerBuild(g, "Diner", 2, 5), "");
    ASSERT_NE(w.window_.statusBar()->currentMessage(), "");
    changing = true;
    changes[next++].change();
  });
  w.window_.show();
  g.PlayLevel(1);
  EXPECT_EQ(next, std::size(changes));
  EXPECT_FALSE(changing);
}

// Game > Briefing shows the level's briefing again, as the level showed
// it, while a level is in progress; with the aid that holds the clock, the
// weeks wait while it is read.
TEST(GameWindowTest, GameBriefingShowsTheBriefingAgain) {
  Window w(std::string(KORVANE_TEST_FIXTURES) + "/game");
  Korvane& g = w.game();
  QAction* briefing = w.window_.menus().briefing;
  emit w.window_.menus().game_menu()->aboutToShow();
  EXPECT_FALSE(briefing->isEnabled());
  PlayerAids aids;
  aids.hold_clock = true;
  g.SetPlayerAids(aids);
  bool asked = false;
  std::vector<std::string> texts;
  w.host_.SetDefaultDialogAnswer([&](QDialog& dialog) {
    if (dialog.objectName() == "Mission") {
      const MissionDialog& m = g.Mission();
      texts.push_back(m.Level()->text().toStdString() + "|" +
                      m.Super()->text().toStdString() + "|" +
                      m.Goals()->text().toStdString());
    }
    ScriptedHost::Press(
        dialog.objectName() == "DoneLevel" ? "Command2" : "Command1")(dialog);
  });
  w.host_.SetYieldHook([&](bool) {
    if (g.run_state() != RunState::kGo || asked || g.WeekNumber() < 2) return;
    asked = true;
    emit w.window_.menus().game_menu()->aboutToShow();
    EXPECT_TRUE(briefing->isEnabled());
    const int32_t ticks = g.TickCount();
    briefing->trigger();
    EXPECT_EQ(g.TickCount(), ticks);
    g.ShutDown();
  });
  g.PlayLevel(1);
  EXPECT_TRUE(asked);
  const std::vector<std::string> missions = {"Mission", "Mission"};
  EXPECT_EQ(w.host_.dialogs_shown(), missions);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1], texts[0]);
  EXPECT_EQ(texts[0],
            "Level 1: First Stop|Build a diner on the lot. Pumps go on the "
            "verge.|Earn more than 100 a week.");
  // No level runs: nothing to brief.
  emit w.window_.menus().game_menu()->aboutToShow();
  EXPECT_FALSE(briefing->isEnabled());
  briefing->trigger();
  EXPECT_EQ(w.host_.dialogs_shown(), missions);
}

// Level 8's lot takes fourteen kinds: at the window's narrowest what one
// more would do, after them, would fall off the status line.
TEST(GameWindowTest, TheForecastAndWarningShowWholeBehindALongList) {
  const QFontMetrics metrics(QApplication::font());
  const std::string list =
      "Lot: Snack Cart, Fuel Pumps, Picnic Green, Diner, Market Garden, "
      "Motel, Truck Wash, Car Park, Repair Shed, Supply Depot, Gift Shop, "
      "Billboard, Roadhouse Bar, Night Watch";
  const std::string forecast =
      "Market Garden: $400, earns about $20 a week after upkeep";
  const std::string warning =
      "a 4th Market Garden would cost you about 9 patrons";
  const struct {
    SquareReading reading;
    std::string after;  // what stands after the list
  } cases[] = {
      {{list, "", warning}, warning},
      {{list, forecast, ""}, forecast},
      {{list, forecast, warning}, forecast + " \u2014 " + warning},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    const QString after = QString::fromStdString(c.after);
    const QString tail = QString(" \u2014 ") + after;
    const QString whole = QString::fromStdString(list) + tail;
    const int wide = metrics.horizontalAdvance(whole);
    EXPECT_EQ(HoverLineText(c.reading, metrics, wide), whole);
    const int narrowest =
        metrics.horizontalAdvance(QString("Lot: Snack\u2026") + tail);
    for (int width : {wide - 1, wide / 2, narrowest}) {
      const QString text = HoverLineText(c.reading, metrics, width);
      EXPECT_TRUE(text.startsWith("Lot")) << text.toStdString();
      EXPECT_TRUE(text.endsWith(QString("\u2026") + tail))
          << text.toStdString();
      EXPECT_LE(metrics.horizontalAdvance(text), width) << text.toStdString();
    }
    // No room for any of the list: what follows it alone, cut short at its
    // end where even that does not fit.
    EXPECT_EQ(
        HoverLineText(c.reading, metrics, metrics.horizontalAdvance(tail)),
        after);
    const int half = metrics.horizontalAdvance(after) / 2;
    const QString cut = HoverLineText(c.reading, metrics, half);
    EXPECT_TRUE(cut.endsWith(QString(u'\u2026'))) << cut.toStdString();
    EXPECT_TRUE(after.startsWith(cut.chopped(1))) << cut.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(cut), half);
  }
  // With nothing after the list nothing is cut: the label shows what it can.
  EXPECT_EQ(HoverLineText({list, "", ""}, metrics, 10),
            QString::fromStdString(list));
}

TEST(GameWindowTest, TheClockHoldsWhileTheHighestLevelIsOffered) {
  Window w(std::string(KORVANE_TEST_FIXTURES) + "/game");
  w.settings_.ReachedLevel(2);
  int32_t ticks_at_open = -1, ticks_at_close = -1;
  w.host_.SetDefaultDialogAnswer([&](QDialog& dialog) {
    if (dialog.objectName() != "EnterCodeChoice") {
      ScriptedHost::Press(
          dialog.objectName() == "DoneLevel" ? "Command2" : "Command1")(dialog);
      return;
    }
    ticks_at_open = w.game().TickCount();
    for (int i = 0; i < 5; ++i) w.host_.Yield(true);  // the player thinks
    ticks_at_close = w.game().TickCount();
    ScriptedHost::Press("Cancel")(dialog);
  });
  bool offered = false;
  w.Play(1, {}, [&] {
    if (offered || w.game().WeekNumber() != 2) return;
    offered = true;
    w.window_.menus().enter_code->trigger();
  });
  ASSERT_TRUE(offered);
  EXPECT_GE(ticks_at_open, 0);
  EXPECT_EQ(ticks_at_close, ticks_at_open);
  EXPECT_GT(w.game().TickCount(), ticks_at_close);  // the level went on
}

TEST(GameWindowTest, SettingsAreKeptAndTheHighestLevelOffered) {
  QTemporaryDir dir;
  const QString file = dir.filePath("s.ini");
  {
    GameSettings s(file);
    EXPECT_TRUE(s.SoundOn());
    EXPECT_EQ(s.Speed(), GameSpeed::kNormal);
    EXPECT_TRUE(s.PanelShown());
    s.SetSoundOn(false);
    s.SetSpeed(GameSpeed::kFast);
    s.SetPanelShown(false);
    s.ReachedLevel(3);
    s.ReachedLevel(2);
  }
  GameSettings s(file);
  EXPECT_FALSE(s.SoundOn());
  EXPECT_EQ(s.Speed(), GameSpeed::kFast);
  EXPECT_FALSE(s.PanelShown());
  EXPECT_EQ(s.HighestLevel(), 3);

  ScriptedHost host(DataFolder(std::string(KORVANE_TEST_FIXTURES) + "/game"));
  GameWindow window(host, s, "rules.html", dir.filePath("saves").toStdString());
  EXPECT_FALSE(window.game().SoundOn());
  EXPECT_EQ(window.game().TickInterval(), 100);
  EXPECT_TRUE(window.panel_dock().isHidden());
}

}  // namespace
}  // namespace korvane
