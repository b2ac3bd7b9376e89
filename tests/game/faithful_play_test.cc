// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as it is meant to be played, and with each player aid turned
// on: the clock behind the windows of play, a raid in the last week, the
// texts of the briefing, the toolbox and the status bar, and the tools'
// borders and the pause before the first level.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "components/view/comp_bar.h"
#include "components/view/info_dialog.h"
#include "game/level_controller.h"
#include "game/passcode.h"
#include "game/view/code_form.h"
#include "game/view/done_level_dialog.h"
#include "game/view/end_game_dialog.h"
#include "game/view/korvane.h"
#include "game/view/mission_dialog.h"
#include "game/view/player_actions.h"
#include "host/numbers.h"
#include "host/qt/image_element.h"
#include "host/qt/scripted_host.h"
#include "temp_data.h"

namespace korvane {
namespace {

ComponentFixture Shop(int suspect = 0) {
  ComponentFixture shop{
      "Shop",
      "Shp",
      {"Income, I, C, 0", "Opcost, I, C, 0", "Patrons, I, C, 0",
       "Suspect, I, C, " + std::to_string(suspect)},
      {},
      {},
      {}};
  shop.level_record = "150, 0, 0, 0, 0, 0";
  return shop;
}

PlayerAids Aids(bool hold_clock, bool explain_refusals, bool show_choice) {
  PlayerAids aids;
  aids.hold_clock = hold_clock;
  aids.explain_refusals = explain_refusals;
  aids.show_choice_at_once = show_choice;
  return aids;
}

// One level on a scripted host: the briefing is read and closed, the
// level-end window quits and the end of the game quits, unless a test
// queues other answers.
class Table {
 public:
  explicit Table(const LevelFixture& level)
      : data_(level),
        host_(DataFolder(data_.dir())),
        game_(host_, controller_) {
    game_.InitBoard();
    host_.SetDefaultDialogAnswer([](QDialog& dialog) {
      ScriptedHost::Press(
          dialog.objectName() == "DoneLevel" ? "Command2" : "Command1")(dialog);
    });
    QObject::connect(&game_, &Korvane::QuitGame, &counting_,
                     [this] { ++quits_; });
  }

  // Plays level 1, calling `on_yield` at every yield while its run loop
  // runs.
  void Run(std::function<void()> on_yield) {
    Run([on_yield](bool) { on_yield(); });
  }
  // The same, telling `on_yield` whether the clock has just ticked (the
  // tick's work is then done: the player acts between two ticks).
  void Run(std::function<void(bool clock_moved)> on_yield) {
    host_.SetYieldHook([this, on_yield](bool clock_moved) {
      if (game_.run_state() == RunState::kGo) on_yield(clock_moved);
    });
    game_.PlayLevel(1);
  }

  TempData data_;
  ScriptedHost host_;
  LevelController controller_{host_};
  Korvane game_;
  int quits_ = 0;
  // Ends the count before the control's own QuitGame at its destruction.
  QObject counting_;
};

// ---- The clock behind the windows of play ----

enum class PlayWindow { kInfo, kRestart, kQuit, kCode };

struct ClockCase {
  const char* name;
  PlayWindow window;
  bool hold_clock;
};

class ClockBehindWindowsTest : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockBehindWindowsTest, TheLevelEndsBehindTheWindowOrTheWindowHolds) {
  const ClockCase& c = GetParam();
  LevelFixture level;
  level.comps = {Shop()};
  level.week_limit = 2;  // lost at tick 15
  Table t(level);
  t.game_.SetPlayerAids(Aids(c.hold_clock, false, false));
  // The player waits in the window far past the week limit, then gives an
  // answer that would act: close Info, Yes to the question, a good code.
  constexpr int64_t kWait = 20000;
  int ticks_before = -1;
  int ticks_in_window = -1;
  bool window_open_at_level_end = false;
  bool opened = false;
  auto window_open = [&]() -> bool {
    switch (c.window) {
      case PlayWindow::kInfo:
        return t.game_.CompBar1()->info_dialog().isVisible();
      case PlayWindow::kCode:
        return t.game_.CodeFormDialog().isVisible();
      case PlayWindow::kRestart:
      case PlayWindow::kQuit:
        return !t.host_.messages().empty() &&
               !t.host_.messages().front().closed;
    }
    return false;
  };
  QObject::connect(&t.game_, &Korvane::LevelEnded, &t.counting_,
                   [&] { window_open_at_level_end = window_open(); });
  t.Run([&](bool clock_moved) {
    Korvane& g = t.game_;
    if (opened) return;
    if (g.PlacedBlocks().PlacedCount() == 0) {
      ASSERT_EQ(PlayerBuild(g, "Shop", 2, 2), "");
      return;
    }
    // Opened between two ticks, as a player's click comes while the run
    // loop waits for the clock.
    if (!clock_moved || g.TickCount() < 1) return;
    opened = true;
    ticks_before = g.TickCount();
    auto after_wait = [&] { ticks_in_window = g.TickCount() - ticks_before; };
    // The ticks that came while the window was open, counted when it closed
    // (by the player's answer or by the level's end).
    QObject::connect(&t.game_, &Korvane::LevelEnded, &t.counting_,
                     [&, after_wait] {
                       if (ticks_in_window < 0) after_wait();
                     });
    switch (c.window) {
      case PlayWindow::kInfo:
        t.host_.AnswerDialog(t.host_.WaitThen(kWait, [&](QDialog& d) {
          after_wait();
          ScriptedHost::Press("Command1")(d);
        }));
        EXPECT_EQ(PlayerInfo(g, 2, 2), "");
        break;
      case PlayWindow::kCode:
        t.host_.AnswerDialog(t.host_.WaitThen(kWait, [&](QDialog& d) {
          after_wait();
          ScriptedHost::TypeAndPress("CodeText", PlainText(LevelCode(2)),
                                     "Command1")(d);
        }));
        g.EnterCode();
        break;
      case PlayWindow::kRestart:
      case PlayWindow::kQuit:
        t.host_.AnswerMessage([&] {
          const std::size_t box = t.host_.messages().size() - 1;
          t.host_.Wait(kWait, [&] { return t.host_.messages()[box].closed; });
          after_wait();
          return MessageAnswer::kYes;
        });
        if (c.window == PlayWindow::kRestart) {
          g.RestartLevel();
        } else {
          g.QuitKorvane();
        }
        break;
    }
  });
  ASSERT_TRUE(opened);
  std::vector<std::string> dialogs = t.host_.dialogs_shown();
  if (!c.hold_clock) {
    // The clock ran on behind the window until the level ended; the window
    // was closed before the level's end showed, and its late answer did
    // nothing: the player's choice at the level's end (quit) stands alone.
    EXPECT_GT(ticks_in_window, 0);
    EXPECT_EQ(t.game_.session().outcome(), LevelOutcome::kOutOfTime);
    EXPECT_FALSE(window_open_at_level_end);
    EXPECT_EQ(dialogs.back(), "DoneLevel");
    EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), "Mission"), 1);
    EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), "EndGame"), 0);
    EXPECT_EQ(t.game_.run_state(), RunState::kQuit);
    EXPECT_EQ(t.quits_, 1);
    if (c.window == PlayWindow::kRestart || c.window == PlayWindow::kQuit) {
      EXPECT_TRUE(t.host_.messages().front().closed);
      EXPECT_EQ(t.host_.messages().front().answer, MessageAnswer::kNo);
    }
  } else {
    // The clock held still in the window, and the answer acted.
    EXPECT_EQ(ticks_in_window, 0);
    switch (c.window) {
      case PlayWindow::kInfo:
        EXPECT_EQ(dialogs.back(), "DoneLevel");
        EXPECT_EQ(t.game_.run_state(), RunState::kQuit);
        break;
      case PlayWindow::kRestart:
        EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), "Mission"), 2);
        break;
      case PlayWindow::kQuit:
        EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), "DoneLevel"), 0);
        EXPECT_EQ(t.quits_, 1);
        break;
      case PlayWindow::kCode:
        EXPECT_EQ(dialogs.back(), "EndGame");
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ClockBehindWindowsTest,
    testing::Values(ClockCase{"InfoRuns", PlayWindow::kInfo, false},
                    ClockCase{"RestartRuns", PlayWindow::kRestart, false},
                    ClockCase{"QuitRuns", PlayWindow::kQuit, false},
                    ClockCase{"CodeRuns", PlayWindow::kCode, false},
                    ClockCase{"InfoHolds", PlayWindow::kInfo, true},
                    ClockCase{"RestartHolds", PlayWindow::kRestart, true},
                    ClockCase{"QuitHolds", PlayWindow::kQuit, true},
                    ClockCase{"CodeHolds", PlayWindow::kCode, true}),
    [](const testing::TestParamInfo<ClockCase>& info) {
      return std::string(info.param.name);
    });

// ---- A raid in the week the time runs out ----

struct RaidCase {
  const char* name;
  std::vector<std::string> choices;  // the first window's, the second's
  RunState decided;
};

class RaidAndTimeTest : public testing::TestWithParam<RaidCase> {};

TEST_P(RaidAndTimeTest, BothEndsShowTheRaidFirstAndTheSecondChoiceDecides) {
  const RaidCase& c = GetParam();
  LevelFixture level;
  level.comps = {Shop(10)};
  level.week_limit = 1;
  level.raid_limit = 5;
  Table t(level);
  // The ends the controller tells, and the windows that show them.
  struct Ends : LevelObserver {
    void LevelEnded(const LevelEnd& end) override {
      told.push_back({end.outcome, end.second});
    }
    std::vector<std::pair<LevelOutcome, bool>> told;
  } ends;
  t.game_.controller().AddObserver(&ends);
  std::vector<std::string> headings;
  std::vector<bool> guarded;
  bool built = false;
  t.Run([&] {
    if (built) return;
    built = PlayerBuild(t.game_, "Shop", 1, 1).empty();
    ASSERT_TRUE(built);
    for (std::size_t k = 0; k < c.choices.size(); ++k) {
      // A click already on its way as the window opens is not an answer.
      t.host_.AnswerDialogAtOnce([&](QDialog& d) {
        auto& done = static_cast<DoneLevelDialog&>(d);
        headings.push_back(done.Label1()->text().toStdString());
        ScriptedHost::Press("Command2")(d);
        guarded.push_back(done.isVisible());
      });
      t.host_.AnswerDialog(ScriptedHost::Press(c.choices[k]));
    }
  });
  t.game_.controller().RemoveObserver(&ends);
  // The level's two ends, told as the windows show them (a retried level
  // ends once more after them).
  ASSERT_GE(ends.told.size(), 2u);
  EXPECT_EQ(ends.told[0], std::make_pair(LevelOutcome::kRaided, false));
  EXPECT_EQ(ends.told[1], std::make_pair(LevelOutcome::kOutOfTime, true));
  EXPECT_EQ(headings, (std::vector<std::string>{"Busted!", "Sorry!"}));
  EXPECT_EQ(guarded, (std::vector<bool>{true, true}));
  const std::vector<std::string>& dialogs = t.host_.dialogs_shown();
  const auto missions = std::count(dialogs.begin(), dialogs.end(), "Mission");
  if (c.decided == RunState::kNew) {
    // Retry chosen last: the level starts again (and runs out of time).
    EXPECT_EQ(missions, 2);
  } else {
    EXPECT_EQ(missions, 1);
    EXPECT_EQ(t.game_.run_state(), RunState::kQuit);
    EXPECT_EQ(t.quits_, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, RaidAndTimeTest,
    testing::Values(
        RaidCase{"RetryThenQuit", {"Command1", "Command2"}, RunState::kQuit},
        RaidCase{"QuitThenRetry", {"Command2", "Command1"}, RunState::kNew}),
    [](const testing::TestParamInfo<RaidCase>& info) {
      return std::string(info.param.name);
    });

// ---- Texts: the briefing's goals, the toolbox's tips, the chosen
// component ----

TEST(FaithfulTextsTest, TheBriefingsGoalsAndTheToolboxTipsAreTheDataAlone) {
  LevelFixture level;
  level.comps = {Shop()};
  level.week_limit = 7;
  Table t(level);
  std::vector<int> hovered;
  QObject::connect(&t.game_, &Korvane::ToolboxHover, &t.counting_,
                   [&](int c) { hovered.push_back(c); });
  t.Run([&] {
    Korvane& g = t.game_;
    EXPECT_EQ(g.Mission().Goals()->text().toStdString(), g.level().Goals);
    ImageElement* picture = g.CompBar1()->Component(1);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->toolTip().toStdString(), "Shop");
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(picture, &enter);
    QCoreApplication::sendEvent(picture, &leave);
    g.ShutDown();
  });
  EXPECT_EQ(hovered, (std::vector<int>{1, 0}));
}

struct ChoiceCase {
  const char* name;
  bool show_at_once;
  bool paused;
};

class ChosenLabelTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChosenLabelTest, TheLabelChangesAtTheTickAndKeepsItsTextWhenCleared) {
  const ChoiceCase& c = GetParam();
  LevelFixture level;
  ComponentFixture kiosk = Shop();
  kiosk.name = "Kiosk";
  kiosk.code = "Kio";
  kiosk.level_record = "40, 0, 0, 0, 0, 0";
  level.comps = {Shop(), kiosk};
  Table t(level);
  t.game_.SetPlayerAids(Aids(false, false, c.show_at_once));
  std::vector<std::string> seen;
  int stage = 0;
  int tick_at_choice = 0;
  t.Run([&] {
    Korvane& g = t.game_;
    auto label = [&] { return g.CLabel()->text().toStdString(); };
    switch (stage) {
      case 0:
        // Chosen before the first tick.
        if (c.paused) g.TogglePause();
        g.CompBar1()->Component_MouseDown(2, 1, 0, 0, 0);
        tick_at_choice = g.TickCount();
        seen.push_back(label());
        if (c.paused) g.TogglePause();
        stage = 1;
        break;
      case 1:
        if (g.TickCount() == tick_at_choice) return;
        seen.push_back(label());   // after the next tick
        emit g.Erase1()->Click();  // the choice is cleared
        seen.push_back(label());
        stage = 2;
        break;
      case 2:
        if (g.TickCount() < tick_at_choice + 3) return;
        seen.push_back(label());  // and stays so at later ticks
        g.ShutDown();
        break;
    }
  });
  const std::string kiosk_text = "Kiosk: $40";
  const std::string at_once = c.show_at_once ? kiosk_text : "";
  EXPECT_EQ(seen, (std::vector<std::string>{at_once, kiosk_text, kiosk_text,
                                            kiosk_text}));
}

INSTANTIATE_TEST_SUITE_P(
    Aids, ChosenLabelTest,
    testing::Values(ChoiceCase{"AtTheTick", false, false},
                    ChoiceCase{"AtTheTickPaused", false, true},
                    ChoiceCase{"AtOnce", true, false},
                    ChoiceCase{"AtOncePaused", true, true}),
    [](const testing::TestParamInfo<ChoiceCase>& info) {
      return std::string(info.param.name);
    });

// ---- Small states: the tools' borders across a level load, the pause
// before the first level ----

TEST(FaithfulStatesTest, ALevelLoadLeavesTheToolBordersAsTheyAre) {
  LevelFixture level;
  level.comps = {Shop()};
  Table t(level);
  struct Seen {
    int erase_border;
    int info_border;
    int16_t erase_mode;
  };
  std::vector<Seen> seen;
  int levels = 0;
  t.Run([&] {
    Korvane& g = t.game_;
    if (levels++ == 0) {
      emit g.Erase1()->Click();
      seen.push_back(
          {g.Erase1()->BorderStyle(), g.Info1()->BorderStyle(), g.EraseMode()});
      g.RestartLevel();  // answered Yes: the level loads again
      return;
    }
    seen.push_back(
        {g.Erase1()->BorderStyle(), g.Info1()->BorderStyle(), g.EraseMode()});
    g.ShutDown();
  });
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].erase_border, 1);
  EXPECT_EQ(seen[0].erase_mode, 1);
  // The load turned the tool off and left its border standing.
  EXPECT_EQ(seen[1].erase_border, 1);
  EXPECT_EQ(seen[1].info_border, 0);
  EXPECT_EQ(seen[1].erase_mode, -1);
}

TEST(FaithfulStatesTest, BeforeTheFirstLevelPauseTogglesItsBorderAndSpaceNot) {
  LevelFixture level;
  Table t(level);
  Korvane& g = t.game_;
  struct Case {
    const char* what;
    std::function<void()> act;
    int border_after;
  };
  const std::vector<Case> cases = {
      {"space",
       [&] {
         QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
         QCoreApplication::sendEvent(&g, &space);
       },
       0},
      {"pause click", [&] { emit g.Pause()->Click(); }, 1},
      {"pause click again", [&] { emit g.Pause()->Click(); }, 0},
      {"pause click, kept", [&] { emit g.Pause()->Click(); }, 1},
  };
  for (const Case& c : cases) {
    c.act();
    EXPECT_EQ(g.Pause()->BorderStyle(), c.border_after) << c.what;
    EXPECT_EQ(g.Paused(), c.border_after == 1) << c.what;
  }
  // The flag carries into the first level.
  bool paused_in_level = false;
  t.Run([&] {
    paused_in_level = g.Paused() && g.Pause()->BorderStyle() == 1;
    g.ShutDown();
  });
  EXPECT_TRUE(paused_in_level);
}

}  // namespace
}  // namespace korvane
