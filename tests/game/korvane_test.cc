// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/view/korvane.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "board/view/game_grid.h"
#include "components/comp_record.h"
#include "components/view/comp_bar.h"
#include "game/level_controller.h"
#include "game/level_snapshot.h"
#include "game/passcode.h"
#include "game/view/code_form.h"
#include "game/view/done_level_dialog.h"
#include "game/view/end_game_dialog.h"
#include "game/view/mission_dialog.h"
#include "game_fixture.h"
#include "host/core_host.h"
#include "host/qt/image_element.h"
#include "host/twips.h"
#include "support/temp_folder.h"

namespace korvane {
namespace {

using KorvaneTest = GameFixture;

TEST_F(KorvaneTest, StartGameBriefsTheFirstLevel) {
  StopAtFirstYield();
  game_->StartGame();
  EXPECT_TRUE(game_->CatalogueRead());
  EXPECT_EQ(game_->LevelNumber(), 1);
  EXPECT_EQ(host_.dialogs_shown(), std::vector<std::string>{"Mission"});
  EXPECT_EQ(game_->Mission().Level()->text(), "Level 1: First Stop");
  EXPECT_EQ(game_->Mission().Super()->text(),
            "Build a diner on the lot. Pumps go on the verge.");
  // The goal lines alone: the week limit is told outside the briefing.
  EXPECT_EQ(game_->Mission().Goals()->text(), "Earn more than 100 a week.");
  EXPECT_EQ(game_->Budget()->text(), "$ 5000");
  EXPECT_EQ(game_->Patrons()->text(), "0");
  EXPECT_EQ(game_->CompBar1()->comp_count(), 3);
  EXPECT_EQ(game_->run_state(), RunState::kEnd);
  EXPECT_EQ(host_.sound_levels(), std::vector<std::string>{"100000"});
  EXPECT_TRUE(host_.messages().empty());
}

TEST_F(KorvaneTest, EnterCodeStartsTheLevelItNames) {
  // Level 2 has no goals: it is won on its first turn, and the player quits.
  int quits = 0;
  // The control raises QuitGame again when it is destroyed, after the
  // counter: the connection ends with `counting`.
  QObject counting;
  QObject::connect(game_.get(), &Korvane::QuitGame, &counting,
                   [&] { ++quits; });
  host_.AnswerDialog(ScriptedHost::TypeAndPress(
      "CodeText", std::to_string(LevelCode(2)), "Command1"));
  host_.AnswerDialog(ScriptedHost::Press("Command1"));  // Mission: Ok
  host_.AnswerDialog(ScriptedHost::Press("Command2"));  // DoneLevel: Quit
  game_->EnterCode();
  EXPECT_EQ(host_.dialogs_shown(),
            (std::vector<std::string>{"CodeForm", "Mission", "DoneLevel"}));
  EXPECT_EQ(game_->Mission().Level()->text(), "Level 2: No Goals");
  ASSERT_EQ(host_.messages().size(), 1u);
  EXPECT_EQ(host_.messages()[0].text, "  Starting at Level 2.  ");
  // Level 2 was won, with the passcode of level 3; the window tells it.
  EXPECT_EQ(game_->session().PlayedLevel(), 2);
  EXPECT_EQ(game_->session().outcome(), LevelOutcome::kWon);
  EXPECT_EQ(game_->session().passcode(), LevelCode(3));
  EXPECT_EQ(game_->DoneLevel().Label2()->text(), "You have completed Level 2");
  EXPECT_EQ(game_->DoneLevel().Label3()->text(),
            "Your passcode for Level 3 is:");
  EXPECT_EQ(game_->DoneLevel().Label4()->text(),
            QString::fromStdString(" " + std::to_string(LevelCode(3))));
  EXPECT_EQ(game_->LevelNumber(), 3);
  EXPECT_EQ(quits, 1);
}

// A click meant for the board as the week closed lands on the level-end
// window that has just opened under the pointer, on "Quit Korvane 5": it
// answers nothing, and the player's own answer, once the window has been
// read, decides. The same holds for the end of the game.
TEST_F(KorvaneTest, AStrayClickNeverAnswersALevelEndWindow) {
  int quits = 0;
  QObject::connect(game_.get(), &Korvane::QuitGame, [&] { ++quits; });
  std::vector<bool> active_at_once;
  auto stray_click = [&](const char* button) {
    return [&, button](QDialog& dialog) {
      auto* target = dialog.findChild<QPushButton*>(button);
      active_at_once.push_back(target->isEnabled());
      QTest::mouseClick(target, Qt::LeftButton);
    };
  };
  // Level 2 has no goals: it is won on its first turn.
  host_.AnswerDialog(ScriptedHost::TypeAndPress(
      "CodeText", std::to_string(LevelCode(2)), "Command1"));
  host_.AnswerDialog(ScriptedHost::Press("Command1"));  // Mission: Ok
  host_.AnswerDialogAtOnce(stray_click("Command2"));    // DoneLevel: Quit
  host_.AnswerDialog(ScriptedHost::Press("Command1"));  // Play Next Level
  host_.AnswerDialogAtOnce(stray_click("Command1"));    // EndGame: Quit
  host_.AnswerDialog(ScriptedHost::Press("Command2"));  // Start Over
  StopAtFirstYield();
  game_->EnterCode();
  EXPECT_EQ(active_at_once, (std::vector<bool>{false, false}));
  EXPECT_EQ(host_.dialogs_shown(),
            (std::vector<std::string>{"CodeForm", "Mission", "DoneLevel",
                                      "EndGame", "Mission"}));
  EXPECT_TRUE(game_->DoneLevel().GoOn());
  EXPECT_FALSE(game_->EndGame().QuitChosen());
  EXPECT_EQ(game_->LevelNumber(), 1);
  EXPECT_EQ(quits, 0);
  EXPECT_TRUE(host_.unanswered_dialogs().empty());
}

TEST_F(KorvaneTest, AnInvalidOrEmptyCodeStartsLevelOne) {
  StopAtFirstYield();
  for (const char* typed : {"", "12345"}) {
    host_.AnswerDialog(
        ScriptedHost::TypeAndPress("CodeText", typed, "Command1"));
    game_->EnterCode();
    EXPECT_EQ(game_->LevelNumber(), 1) << typed;
    EXPECT_EQ(host_.messages().back().text, "  Invalid code.  ");
  }
}

TEST_F(KorvaneTest, CancelledCodeChangesNothing) {
  host_.AnswerDialog(ScriptedHost::Press("Command2"));
  game_->EnterCode();
  EXPECT_EQ(game_->LevelNumber(), 0);
  EXPECT_EQ(host_.dialogs_shown(), std::vector<std::string>{"CodeForm"});
  EXPECT_TRUE(game_->CatalogueRead());
}

TEST_F(KorvaneTest, ALevelAboveTheCatalogueEndsTheGameAndStartsOver) {
  StopAtFirstYield();
  host_.AnswerDialog(ScriptedHost::TypeAndPress(
      "CodeText", std::to_string(LevelCode(3)), "Command1"));
  host_.AnswerDialog(ScriptedHost::Press("Command2"));  // EndGame: Start Over
  game_->EnterCode();
  EXPECT_EQ(host_.dialogs_shown(),
            (std::vector<std::string>{"CodeForm", "EndGame", "Mission"}));
  EXPECT_EQ(game_->EndGame().Label2()->text(),
            "You have run the whole test campaign. Well done.");
  EXPECT_EQ(game_->LevelNumber(), 1);
}

// A saved game of the last level, played on and won without a command
// before it: the end of the game still tells the catalogue's end text.
TEST_F(KorvaneTest, AResumedLastLevelEndsTheGameWithTheCataloguesText) {
  const std::string folder = std::string(KORVANE_TEST_FIXTURES) + "/game";
  PlainHost plain{DataFolder(folder)};
  LevelController saver(plain);
  ASSERT_TRUE(saver.Load(2));  // no goals: won at its first turn
  saver.BeginRun();
  const SavedLevel save = CaptureLevel(saver.session(), folder);

  host_.AnswerDialog(ScriptedHost::Press("Command1"));  // Play Next Level
  host_.AnswerDialog(ScriptedHost::Press("Command1"));  // EndGame: Quit
  ASSERT_TRUE(game_->ResumeLevel(save, "last.sav"));
  EXPECT_EQ(host_.dialogs_shown(),
            (std::vector<std::string>{"DoneLevel", "EndGame"}));
  EXPECT_EQ(game_->EndGame().Label2()->text(),
            "You have run the whole test campaign. Well done.");
}

TEST_F(KorvaneTest, EndGameQuitRaisesQuitGame) {
  int quits = 0;
  // The control raises QuitGame again when it is destroyed, after the
  // counter: the connection ends with `counting`.
  QObject counting;
  QObject::connect(game_.get(), &Korvane::QuitGame, &counting,
                   [&] { ++quits; });
  host_.AnswerDialog(ScriptedHost::TypeAndPress(
      "CodeText", std::to_string(LevelCode(5)), "Command1"));
  host_.AnswerDialog(ScriptedHost::Press("Command1"));  // EndGame: Quit
  game_->EnterCode();
  EXPECT_EQ(quits, 1);
}

TEST_F(KorvaneTest, RestartBeforeTheCatalogueAsksNothing) {
  game_->RestartLevel();
  EXPECT_TRUE(host_.messages().empty());
  EXPECT_EQ(game_->run_state(), RunState::kReady);
}

TEST_F(KorvaneTest, QuitAsksAndRaisesQuitGame) {
  int quits = 0;
  // The control raises QuitGame again when it is destroyed, after the
  // counter: the connection ends with `counting`.
  QObject counting;
  QObject::connect(game_.get(), &Korvane::QuitGame, &counting,
                   [&] { ++quits; });
  host_.AnswerMessage(MessageAnswer::kNo);
  game_->QuitKorvane();
  EXPECT_EQ(quits, 0);
  game_->QuitKorvane();
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(game_->run_state(), RunState::kStop);
  EXPECT_EQ(host_.messages()[0].title, "Quit Korvane 5?");
  EXPECT_EQ(host_.messages()[0].icon, MessageIcon::kQuestion);
  game_.reset();  // destroying the control raises it once more
  EXPECT_EQ(quits, 2);
}

TEST_F(KorvaneTest, SoundIsSwitchedOnAtTheFirstLevelLoadOnly) {
  StopAtFirstYield();
  EXPECT_EQ(game_->Sound()->BorderStyle(), 0);
  game_->StartGame();
  EXPECT_EQ(game_->Sound()->BorderStyle(), 1);
  game_->ToggleSound();
  game_->StartGame();
  EXPECT_EQ(game_->Sound()->BorderStyle(), 0);
  game_->TogglePause();
  game_->TogglePause();
  EXPECT_FALSE(game_->Paused());
}

TEST_F(KorvaneTest, TheControlKeepsItsSize) {
  QSize fixed(Px(9240), Px(7980));
  EXPECT_EQ(game_->size(), fixed);
  int resizes = 0;
  QObject::connect(game_.get(), &Korvane::Resize, [&] { ++resizes; });
  game_->resize(300, 200);
  game_->show();
  QCoreApplication::processEvents();
  EXPECT_GE(resizes, 1);
  EXPECT_EQ(game_->size(), fixed);
}

TEST_F(KorvaneTest, AMissingComponentFileIsReportedAndTheGameStaysUsable) {
  // A copy of the test data whose first level names a missing facility.
  namespace fs = std::filesystem;
  TempFolder data("korvane-missing-comp");
  const fs::path& dir = data.path();
  fs::copy(std::string(KORVANE_TEST_FIXTURES) + "/game", dir,
           fs::copy_options::recursive);
  fs::remove(dir / "comps" / "pump.cmp");
  host_.set_data(DataFolder(dir));
  StopAtFirstYield();
  game_->StartGame();
  ASSERT_EQ(host_.messages().size(), 1u);
  EXPECT_EQ(host_.messages()[0].text, "comps\\pump.cmp: the file is missing");
  EXPECT_TRUE(host_.dialogs_shown().empty());     // no briefing for it
  EXPECT_EQ(game_->CompBar1()->comp_count(), 0);  // nothing of it is playable
  EXPECT_NE(game_->run_state(), RunState::kGo);

  // Level 2 does not use the pump: it starts (and, having no goals, is won).
  host_.AnswerDialog(ScriptedHost::TypeAndPress(
      "CodeText", std::to_string(LevelCode(2)), "Command1"));
  host_.AnswerDialog(ScriptedHost::Press("Command1"));  // Mission: Ok
  host_.AnswerDialog(ScriptedHost::Press("Command2"));  // DoneLevel: Quit
  game_->EnterCode();
  EXPECT_EQ(game_->Mission().Level()->text(), "Level 2: No Goals");
  EXPECT_EQ(game_->session().PlayedLevel(), 2);
  EXPECT_EQ(game_->session().outcome(), LevelOutcome::kWon);
  EXPECT_EQ(game_->DoneLevel().Label1()->text(), "Congratulations!");
}

// A saved level opened while another is in play: one that does not fit is
// told and the level in play goes on as it was; one that fits leaves it as
// it was too until its loop has ended, and then plays on as it was saved.
TEST_F(KorvaneTest, ASavedLevelReplacesTheLevelInPlayOnlyWhenItFits) {
  const std::string folder = host_.data().root().string();
  SavedLevel saved;
  bool opened = false;
  bool resumed_as_saved = false;
  QObject counting;
  QObject::connect(game_.get(), &Korvane::LevelShown, &counting, [&] {
    if (opened)
      resumed_as_saved = CaptureLevel(game_->session(), folder) == saved;
  });
  WhileRunning([&] {
    Korvane& g = *game_;
    if (opened) return true;
    if (!g.BetweenTurns()) return false;
    if (saved.level == 0) {
      if (g.WeekNumber() == 2) saved = CaptureLevel(g.session(), folder);
      return false;
    }
    if (g.WeekNumber() < 3) return false;
    const SavedLevel in_play = CaptureLevel(g.session(), folder);
    SavedLevel spoilt = saved;
    spoilt.carried.goals_met = 9;
    EXPECT_FALSE(g.ResumeLevel(spoilt, "x.sav"));
    EXPECT_EQ(CaptureLevel(g.session(), folder), in_play);
    // The opened level waits for the loop of the level in play, which
    // stops; nothing else of that level changes.
    EXPECT_TRUE(g.ResumeLevel(saved, "y.sav"));
    SavedLevel stopped = in_play;
    stopped.carried.run_state = RunState::kStop;
    EXPECT_EQ(CaptureLevel(g.session(), folder), stopped);
    opened = true;
    return false;
  });
  game_->StartGame();
  EXPECT_TRUE(opened);
  EXPECT_TRUE(resumed_as_saved);
  ASSERT_EQ(host_.messages().size(), 1u);
  EXPECT_EQ(host_.messages()[0].text.rfind("x.sav", 0), 0u);
  EXPECT_NE(host_.messages()[0].text.find("this save says 9 goals are met"), std::string::npos);
}

TEST_F(KorvaneTest, KeyboardPlayAndNameTips) {
  WhileRunning([this] {
    Korvane& g = *game_;
    QTest::keyClick(&g, Qt::Key_2);
    EXPECT_EQ(g.CompBar1()->CompClicked(), 2);
    QTest::keyClick(&g, Qt::Key_9);  // no ninth component: nothing changes
    EXPECT_EQ(g.CompBar1()->CompClicked(), 2);
    emit g.Erase1()->Click();
    EXPECT_EQ(g.EraseMode(), 1);
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_EQ(g.EraseMode(), -1);
    EXPECT_EQ(g.Erase1()->BorderStyle(), 0);
    EXPECT_EQ(g.CompBar1()->CompClicked(), 0);
    QTest::keyClick(&g, Qt::Key_Space);
    EXPECT_TRUE(g.Paused());
    QTest::keyClick(&g, Qt::Key_Space);
    EXPECT_FALSE(g.Paused());
    EXPECT_EQ(g.CompBar1()->Component(1)->toolTip(), "Diner");
    EXPECT_EQ(g.CompBar1()->Component(3)->toolTip(), "Car Park");
    return true;
  });
  game_->StartGame();
  EXPECT_EQ(game_->run_state(), RunState::kEnd);
}

// With the aid that shows the choice at once.
TEST_F(KorvaneTest, AChosenComponentShowsAtOnceRunningOrPaused) {
  PlayerAids aids;
  aids.show_choice_at_once = true;
  game_->SetPlayerAids(aids);
  WhileRunning([this] {
    Korvane& g = *game_;
    const int32_t ticks = g.TickCount();
    QTest::keyClick(&g, Qt::Key_1);
    EXPECT_EQ(g.CLabel()->text(), "Diner: $500");
    g.TogglePause();
    g.CompBar1()->Component_MouseDown(2, 1, 0, 0, 0);
    EXPECT_EQ(g.CLabel()->text(), "Pump: $300");
    QTest::keyClick(&g, Qt::Key_3);
    EXPECT_EQ(g.CLabel()->text(), "Car Park: $100");
    // A cleared choice leaves the last text standing.
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_EQ(g.CompBar1()->CompClicked(), 0);
    EXPECT_EQ(g.CLabel()->text(), "Car Park: $100");
    EXPECT_EQ(g.TickCount(), ticks);  // no tick came between
    return true;
  });
  game_->StartGame();
  EXPECT_EQ(game_->run_state(), RunState::kEnd);
}

// With the aid that shows the choice at once (without it the last choice's
// text stands until the first tick).
TEST_F(KorvaneTest, ANewBriefingShowsNeitherTheLastWeekNorTheLastChoice) {
  PlayerAids aids;
  aids.show_choice_at_once = true;
  game_->SetPlayerAids(aids);
  QString briefing_week = "unset";
  QString briefing_choice = "unset";
  host_.AnswerDialog(ScriptedHost::Press("Command1"));  // Mission: Ok
  host_.AnswerDialog([&](QDialog& mission) {            // the restart's
    briefing_week = game_->Week()->text();
    briefing_choice = game_->CLabel()->text();
    ScriptedHost::Press("Command1")(mission);
  });
  bool restarted = false;
  WhileRunning([&] {
    Korvane& g = *game_;
    if (!restarted) {
      if (g.CompBar1()->CompClicked() == 0) QTest::keyClick(&g, Qt::Key_2);
      if (g.WeekNumber() < 3) return false;
      EXPECT_EQ(g.Week()->text(), "Week 3");
      g.RestartLevel();
      restarted = true;
      return false;
    }
    // The choice carries over to the new run and shows before any tick,
    // with week 1.
    EXPECT_EQ(g.TickCount(), 0);
    EXPECT_EQ(g.Week()->text(), "Week 1");
    EXPECT_EQ(g.CLabel()->text(), "Pump: $300");
    return true;
  });
  game_->StartGame();
  EXPECT_TRUE(restarted);
  EXPECT_EQ(host_.dialogs_shown(),
            (std::vector<std::string>{"Mission", "Mission"}));
  EXPECT_EQ(briefing_week, "");
  EXPECT_EQ(briefing_choice, "");
}

TEST_F(KorvaneTest, TheBoardShowsTheLevelsGround) {
  StopAtFirstYield();
  game_->StartGame();
  game_->show();
  QImage shot = game_->grab().toImage();
  QPoint board(Px(120), Px(120));
  auto at = [&](int row, int column) {
    return shot.pixelColor(board +
                           QPoint((column - 1) * 33 + 10, (row - 1) * 33 + 10));
  };
  EXPECT_EQ(at(1, 1), QColor(40, 40, 40));     // road
  EXPECT_EQ(at(2, 7), QColor(60, 160, 60));    // verge
  EXPECT_EQ(at(3, 3), QColor(150, 150, 150));  // lot
  EXPECT_EQ(at(6, 7), QColor(90, 70, 40));     // bare ground: base picture
}

// The game belongs to whoever made it, not to its control: a control that
// goes while a level runs ends that level at its next wait, and the game
// plays on without it afterwards, on its virtual clock, asking nobody.
TEST_F(KorvaneTest, TheGameOutlivesItsControl) {
  host_.SetYieldHook([this](bool) {
    if (game_ != nullptr && controller_->Going()) game_.reset();
  });
  controller_->Play(1);
  ASSERT_EQ(game_, nullptr);
  EXPECT_FALSE(controller_->InFlow());
  EXPECT_EQ(controller_->session().run_state(), RunState::kEnd);
  EXPECT_EQ(controller_->session().WeekNumber(), 1);

  const std::size_t dialogs = host_.dialogs_shown().size();
  controller_->Play(1);
  EXPECT_FALSE(controller_->InFlow());
  EXPECT_GT(controller_->session().WeekNumber(), 1);
  EXPECT_EQ(host_.dialogs_shown().size(), dialogs);
}

}  // namespace
}  // namespace korvane
