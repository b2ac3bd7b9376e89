// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player met in play: windows that stacked, a mistyped code that
// ended a level, a new game started with one click, pause before play.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "components/view/comp_bar.h"
#include "game/view/code_form.h"
#include "game/view/player_actions.h"
#include "game_fixture.h"
#include "host/qt/image_element.h"

namespace korvane {
namespace {

class PlayerFaultsTest : public GameFixture {
 protected:
  // The player waits in an open window while the virtual clock runs on.
  void WaitInWindow(int turns) {
    for (int i = 0; i < turns; ++i) host_.Yield(true);
  }
  void HoldTheClock() {
    PlayerAids aids;
    aids.hold_clock = true;
    game_->SetPlayerAids(aids);
  }
};

// With the aid that holds the clock while a window is open.
TEST_F(PlayerFaultsTest, NoTickActsWhileTheInfoOrCodeWindowIsOpen) {
  HoldTheClock();
  int ticks_in_windows = -1;
  int checks = 0;
  WhileRunning([&] {
    Korvane& g = *game_;
    if (g.PlacedBlocks().PlacedCount() == 0) {
      // A refused build would leave the level running to its end.
      const std::string refusal = PlayerBuild(g, "Car Park", 2, 1);
      EXPECT_EQ(refusal, "");
      return !refusal.empty();
    }
    if (g.TickCount() < 3) return false;
    const int before = g.TickCount();
    const int32_t budget = g.BudgetAmount();
    host_.AnswerDialog([&](QDialog& info) {
      WaitInWindow(40);  // past a week's end, were the clock running
      EXPECT_EQ(g.TickCount(), before);
      EXPECT_EQ(g.BudgetAmount(), budget);
      ScriptedHost::Press("Command1")(info);
    });
    EXPECT_EQ(PlayerInfo(g, 2, 1), "");
    host_.AnswerDialog([&](QDialog& code) {
      WaitInWindow(40);
      EXPECT_EQ(g.TickCount(), before);
      ScriptedHost::Press("Command2")(code);
    });
    g.EnterCode();
    ticks_in_windows = g.TickCount() - before;
    ++checks;
    return true;
  });
  game_->StartGame();
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(ticks_in_windows, 0);
  EXPECT_EQ(host_.dialogs_shown(),
            (std::vector<std::string>{"Mission", "Info", "CodeForm"}));
}

// With the aid that holds the clock while a window is open.
TEST_F(PlayerFaultsTest, ALevelEndWaitsUntilTheInfoWindowCloses) {
  HoldTheClock();
  bool inspected = false;
  std::vector<std::string> shown_when_info_closed;
  WhileRunning([&] {
    Korvane& g = *game_;
    if (g.PlacedBlocks().PlacedCount() == 0) {
      // A refused build would leave the level running to its end.
      const std::string refusal = PlayerBuild(g, "Car Park", 2, 1);
      EXPECT_EQ(refusal, "");
      return !refusal.empty();
    }
    if (inspected) return false;
    inspected = true;
    host_.AnswerDialog([&](QDialog& info) {
      WaitInWindow(1000);  // far past the week limit
      shown_when_info_closed = host_.dialogs_shown();
      ScriptedHost::Press("Command1")(info);
    });
    PlayerInfo(g, 2, 1);
    return false;
  });
  host_.SetDefaultDialogAnswer([](QDialog& dialog) {
    // Ok to the briefing; quit at the level's end.
    ScriptedHost::Press(dialog.objectName() == "Mission" ? "Command1"
                                                         : "Command2")(dialog);
  });
  game_->StartGame();
  EXPECT_EQ(shown_when_info_closed,
            (std::vector<std::string>{"Mission", "Info"}));
  EXPECT_EQ(host_.dialogs_shown().back(), "DoneLevel");
  EXPECT_EQ(game_->session().outcome(), LevelOutcome::kOutOfTime);
}

TEST_F(PlayerFaultsTest, AMistypedCodeDuringALevelKeepsTheLevel) {
  bool tried = false;
  WhileRunning([&] {
    Korvane& g = *game_;
    if (g.PlacedBlocks().PlacedCount() == 0) {
      // A refused build would leave the level running to its end.
      const std::string refusal = PlayerBuild(g, "Car Park", 2, 1);
      EXPECT_EQ(refusal, "");
      return !refusal.empty();
    }
    host_.AnswerDialog([&](QDialog& dialog) {
      auto& form = static_cast<CodeForm&>(dialog);
      for (const char* typed : {"55555", ""}) {
        form.CodeText()->setText(typed);
        form.Command1()->click();
        EXPECT_TRUE(form.isVisible()) << "the box stays for another try";
      }
      form.Command2()->click();
    });
    g.EnterCode();
    tried = true;
    return true;
  });
  game_->StartGame();
  ASSERT_TRUE(tried);
  ASSERT_EQ(host_.messages().size(), 2u);
  EXPECT_EQ(host_.messages()[0].text, "  Invalid code.  ");
  EXPECT_EQ(game_->PlacedBlocks().PlacedCount(), 1);
  EXPECT_EQ(game_->LevelNumber(), 1);
  EXPECT_EQ(host_.dialogs_shown(),
            (std::vector<std::string>{"Mission", "CodeForm"}));
}

TEST_F(PlayerFaultsTest, StartGameDuringALevelAsksFirst) {
  int asked = 0;
  WhileRunning([&] {
    Korvane& g = *game_;
    if (g.PlacedBlocks().PlacedCount() == 0) {
      // A refused build would leave the level running to its end.
      const std::string refusal = PlayerBuild(g, "Car Park", 2, 1);
      EXPECT_EQ(refusal, "");
      return !refusal.empty();
    }
    host_.AnswerMessage(MessageAnswer::kNo);
    g.StartGame();
    ++asked;
    EXPECT_EQ(g.run_state(), RunState::kGo);
    EXPECT_EQ(g.PlacedBlocks().PlacedCount(), 1);
    return true;
  });
  game_->StartGame();  // from the title screen: no question
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(host_.messages().size(), 1u);
  const auto& m = host_.messages()[0];
  EXPECT_EQ(m.text, "Do you really wish to start a new game?");
  EXPECT_EQ(m.title, "Start Game?");
  EXPECT_EQ(m.buttons, MessageButtons::kYesNoDefaultNo);
  EXPECT_EQ(m.icon, MessageIcon::kQuestion);
  EXPECT_EQ(host_.dialogs_shown(), std::vector<std::string>{"Mission"});
}

TEST_F(PlayerFaultsTest, SpacePausesOnlyOnceALevelHasStartedAndASignSaysSo) {
  // Space is ours, and does nothing before the first level (a click on
  // Pause toggles it then, as the design has it: faithful_play_test).
  QTest::keyClick(game_.get(), Qt::Key_Space);
  EXPECT_FALSE(game_->Paused());
  EXPECT_FALSE(game_->PausedSign()->isVisibleTo(game_.get()));
  WhileRunning([&] {
    Korvane& g = *game_;
    QTest::keyClick(&g, Qt::Key_Space);
    EXPECT_TRUE(g.Paused());
    EXPECT_TRUE(g.PausedSign()->isVisibleTo(&g));
    EXPECT_EQ(g.Pause()->BorderStyle(), 1);
    QTest::keyClick(&g, Qt::Key_Space);
    EXPECT_FALSE(g.PausedSign()->isVisibleTo(&g));
    return true;
  });
  game_->StartGame();
}

}  // namespace
}  // namespace korvane
