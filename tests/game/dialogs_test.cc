// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "game/passcode.h"
#include "game/view/code_form.h"
#include "game/view/done_level_dialog.h"
#include "game/view/end_game_dialog.h"
#include "game/view/mission_dialog.h"
#include "game/view/opening_guard.h"
#include "host/qt/scripted_host.h"

namespace korvane {
namespace {

struct CodeCase {
  std::string typed;
  std::string lnum;
  std::string message;
  std::string title;
  int16_t levels = 50;  // the highest level a code can reach
};

TEST(CodeFormTest, CheckCodeAcceptsOrRefusesWhatWasTyped) {
  std::string code4 = std::to_string(LevelCode(4));
  std::string spaced = code4.substr(0, 2) + " " + code4.substr(2);
  const CodeCase cases[] = {
      {code4, " 4", "  Starting at Level 4.  ", "Code Accepted!"},
      {spaced, " 4", "  Starting at Level 4.  ", "Code Accepted!"},
      {"", "1", "  Invalid code.  ", "Sorry!"},
      {std::to_string(LevelCode(1)), "1", "  Invalid code.  ", "Sorry!"},
      {"99999999999", "1", "  Invalid code.  ", "Sorry!"},
      {std::to_string(LevelCode(51)), "1", "  Invalid code.  ", "Sorry!"},
      // The bound is the one the caller set, not the hidden label's text.
      {std::to_string(LevelCode(51)), " 51", "  Starting at Level 51.  ",
       "Code Accepted!", 51},
      {code4, "1", "  Invalid code.  ", "Sorry!", 3},
  };
  for (const CodeCase& c : cases) {
    ScriptedHost host(DataFolder("."));
    CodeForm form(host);
    form.SetLevels(c.levels);
    EXPECT_EQ(form.Levels()->text().toStdString(), std::to_string(c.levels));
    form.CodeText()->setText(QString::fromStdString(c.typed));
    form.show();
    form.Command1()->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.LNum()->text().toStdString(), c.lnum) << c.typed;
    EXPECT_EQ(form.ChosenLevel(), std::stoi(c.lnum)) << c.typed;
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].text, c.message);
    EXPECT_EQ(host.messages()[0].title, c.title);
  }
}

TEST(CodeFormTest, ReturnKeyChecksOnceAndCancelGivesMinusOne) {
  ScriptedHost host(DataFolder("."));
  CodeForm form(host);
  form.SetLevels(50);
  form.show();
  form.CodeText()->setText(QString::number(LevelCode(3)));
  QTest::keyClick(form.CodeText(), Qt::Key_Return);
  EXPECT_EQ(form.LNum()->text(), " 3");
  EXPECT_EQ(host.messages().size(), 1u);  // Return ran CheckCode once

  form.show();
  form.Command2()->click();
  EXPECT_EQ(form.LNum()->text(), "-1");
  form.show();
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_EQ(form.LNum()->text(), "-1");
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(host.messages().size(), 1u);
}

TEST(OutcomeDialogsTest, ButtonsSetTheHiddenResultAndEscapeDoesNothing) {
  ScriptedHost host(DataFolder("."));
  DoneLevelDialog done(host);
  host.AnswerDialog([](QDialog& dialog) {
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    ScriptedHost::Press("Command2")(dialog);
  });
  host.ShowModal(done);
  EXPECT_FALSE(done.isVisible());
  EXPECT_EQ(done.Label5()->text(), "B");
  EXPECT_FALSE(done.GoOn());
  host.AnswerDialog(ScriptedHost::Press("Command1"));
  host.ShowModal(done);
  EXPECT_EQ(done.Label5()->text(), "A");
  EXPECT_TRUE(done.GoOn());
  EXPECT_EQ(done.Command2()->text(), "Quit Korvane 5");

  EndGameDialog end(host);
  EXPECT_EQ(end.Label3()->text(), "");
  host.AnswerDialog(ScriptedHost::Press("Command2"));
  host.ShowModal(end);
  EXPECT_EQ(end.Label3()->text(), "2");
  EXPECT_FALSE(end.QuitChosen());
  host.AnswerDialog(ScriptedHost::Press("Command1"));
  host.ShowModal(end);
  EXPECT_EQ(end.Label3()->text(), "1");
  EXPECT_TRUE(end.QuitChosen());
  EXPECT_FALSE(end.isVisible());
  EXPECT_TRUE(host.unanswered_dialogs().empty());
}

// A level-end window opens under the pointer of a player who may be
// clicking the board or pressing a key: for half a second after it opens
// its buttons are inactive and nothing answers it.
TEST(OutcomeDialogsTest, NothingAnswersInTheFirstHalfSecond) {
  ScriptedHost host(DataFolder("."));
  DoneLevelDialog done(host);
  EndGameDialog end(host);
  struct Case {
    QDialog* dialog;
    QPushButton* first;
    QPushButton* second;
    std::function<QString()> result;
    QString second_result;
  };
  const Case cases[] = {
      {&done, done.Command1(), done.Command2(),
       [&] { return done.Label5()->text(); }, "B"},
      {&end, end.Command1(), end.Command2(),
       [&] { return end.Label3()->text(); }, "2"},
  };
  // A timer of the game's own to stop the clock just short of the half
  // second.
  auto almost = host.CreateTimer([] {});
  almost->SetInterval(OpeningGuard::kMilliseconds - 1);
  for (const Case& c : cases) {
    const QString before = c.result();
    const int64_t opened = host.now();
    c.dialog->show();
    almost->SetEnabled(true);
    EXPECT_FALSE(c.first->isEnabled());
    EXPECT_FALSE(c.second->isEnabled());
    QTest::mouseClick(c.second, Qt::LeftButton);
    QTest::keyClick(c.second, Qt::Key_Space);
    QTest::keyClick(c.dialog, Qt::Key_Return);
    host.Yield(true);
    almost->SetEnabled(false);
    EXPECT_EQ(host.now(), opened + OpeningGuard::kMilliseconds - 1);
    QTest::mouseClick(c.first, Qt::LeftButton);
    QTest::mouseClick(c.second, Qt::LeftButton);
    EXPECT_TRUE(c.dialog->isVisible());
    EXPECT_EQ(c.result(), before);

    host.Yield(true);
    EXPECT_EQ(host.now(), opened + OpeningGuard::kMilliseconds);
    EXPECT_TRUE(c.first->isEnabled());
    EXPECT_TRUE(c.second->isEnabled());
    QTest::mouseClick(c.second, Qt::LeftButton);
    EXPECT_FALSE(c.dialog->isVisible());
    EXPECT_EQ(c.result(), c.second_result);
  }
  // Every opening holds the buttons afresh.
  done.show();
  EXPECT_FALSE(done.Command1()->isEnabled());
  host.Yield(true);
  EXPECT_TRUE(done.Command1()->isEnabled());
  done.hide();
}

// The keys that play the game, and when they come.
struct KeyCase {
  Qt::Key key;
  bool auto_repeat;
  bool after_half_second;
  bool held_since_board;
  bool answers;
};
const KeyCase kKeyCases[] = {
    {Qt::Key_Space, false, true, false, false},
    {Qt::Key_1, false, true, false, false},
    {Qt::Key_0, false, true, false, false},
    {Qt::Key_Left, false, true, false, false},
    {Qt::Key_Right, false, true, false, false},
    {Qt::Key_Down, false, true, false, false},
    {Qt::Key_Tab, false, true, false, false},
    {Qt::Key_Delete, false, true, false, false},
    {Qt::Key_I, false, true, false, false},
    {Qt::Key_Escape, false, true, false, false},
    // A Return held down since the board repeats into the window, marked
    // as a repeat or (on some desktops) not.
    {Qt::Key_Return, true, true, true, false},
    {Qt::Key_Return, false, true, true, false},
    {Qt::Key_Return, false, false, false, false},
    {Qt::Key_Enter, false, false, false, false},
    {Qt::Key_Return, false, true, false, true},
    {Qt::Key_Enter, false, true, false, true},
};

std::string KeyCaseText(const KeyCase& c) {
  return QKeySequence(c.key).toString().toStdString() +
         (c.held_since_board ? " held since the board" : "") +
         (c.auto_repeat ? " repeating" : "") +
         (c.after_half_second ? " after" : " before") + " the half second";
}

void SendKey(QWidget* target, QEvent::Type type, Qt::Key key,
             bool auto_repeat) {
  QKeyEvent event(type, key, Qt::NoModifier, QString(), auto_repeat);
  QApplication::sendEvent(target, &event);
}

// Presses `key` where the keyboard's focus is in `dialog`; a held key is
// let go only after the window has closed.
void PressIn(QDialog& dialog, Qt::Key key, bool auto_repeat) {
  QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
  SendKey(target, QEvent::KeyPress, key, auto_repeat);
  if (!auto_repeat) SendKey(target, QEvent::KeyRelease, key, false);
}

// The keys that play the game answer no level-end window: only a Return
// pressed afresh after the half second presses a button, the first. A key
// goes where the keyboard's focus is in the window.
TEST(OutcomeDialogsTest, OnlyAFreshReturnAfterTheHalfSecondAnswers) {
  ScriptedHost host(DataFolder("."));
  DoneLevelDialog done(host);
  EndGameDialog end(host);
  QWidget board;
  for (const KeyCase& c : kKeyCases) {
    const std::string what = KeyCaseText(c);
    for (QDialog* dialog :
         {static_cast<QDialog*>(&done), static_cast<QDialog*>(&end)}) {
      if (c.held_since_board) SendKey(&board, QEvent::KeyPress, c.key, false);
      // A window the key leaves open is answered with the second button.
      if (c.after_half_second) {
        host.AnswerDialog([&](QDialog& d) {
          PressIn(d, c.key, c.auto_repeat);
          ScriptedHost::Press("Command2")(d);
        });
      } else {
        host.AnswerDialogAtOnce(
            [&](QDialog& d) { PressIn(d, c.key, c.auto_repeat); });
        host.AnswerDialog(ScriptedHost::Press("Command2"));
      }
      host.ShowModal(*dialog);
      SendKey(&board, QEvent::KeyRelease, c.key, false);
      EXPECT_FALSE(dialog->isVisible());
      if (dialog == &done) {
        EXPECT_EQ(done.GoOn(), c.answers) << "DoneLevel, " << what;
      } else {
        EXPECT_EQ(end.QuitChosen(), c.answers) << "EndGame, " << what;
      }
    }
  }
  EXPECT_TRUE(host.unanswered_dialogs().empty());
}

// The briefing opens as a level's end closes: the same keys pass it, or
// not. A Return held down since the board, through the level's end,
// repeats into it and never says "Ok"; a fresh one after the half second
// does. Without the game's host (a preview) it is a plain dialog.
TEST(MissionDialogTest, OnlyAFreshReturnAfterTheHalfSecondSaysOk) {
  ScriptedHost host(DataFolder("."));
  MissionDialog mission(host, nullptr);
  QWidget board;
  for (const KeyCase& c : kKeyCases) {
    const std::string what = KeyCaseText(c);
    if (c.held_since_board) SendKey(&board, QEvent::KeyPress, c.key, false);
    bool passed = false;
    const auto key = [&](QDialog& d) {
      PressIn(d, c.key, c.auto_repeat);
      passed = !d.isVisible();
    };
    if (c.after_half_second) {
      host.AnswerDialog([&](QDialog& d) {
        key(d);
        ScriptedHost::Press("Command1")(d);
      });
    } else {
      host.AnswerDialogAtOnce(key);
      host.AnswerDialog(ScriptedHost::Press("Command1"));
    }
    host.ShowModal(mission);
    SendKey(&board, QEvent::KeyRelease, c.key, false);
    EXPECT_FALSE(mission.isVisible()) << what;
    EXPECT_EQ(passed, c.answers) << what;
  }
  EXPECT_TRUE(host.unanswered_dialogs().empty());

  MissionDialog preview;
  preview.show();
  EXPECT_TRUE(preview.Command1()->isEnabled());
  QTest::keyClick(&preview, Qt::Key_Return);
  EXPECT_FALSE(preview.isVisible());
}

// Some desktops repeat a held key as a release and a press at one moment,
// neither marked as a repeat: that is no letting go. A press that comes a
// player's moment after the release is.
TEST(OutcomeDialogsTest, AHeldReturnRepeatingAsReleaseAndPressAnswersNothing) {
  ScriptedHost host(DataFolder("."));
  DoneLevelDialog done(host);
  QWidget board;
  auto send = [](QWidget* target, QEvent::Type type, quint64 ms) {
    QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier);
    event.setTimestamp(ms);
    QApplication::sendEvent(target, &event);
  };
  send(&board, QEvent::KeyPress, 1000);
  host.AnswerDialog([&](QDialog& dialog) {
    for (quint64 ms = 2000; ms < 2300; ms += 33) {
      send(&dialog, QEvent::KeyRelease, ms);
      send(&dialog, QEvent::KeyPress, ms);
    }
    EXPECT_TRUE(dialog.isVisible());
    send(&dialog, QEvent::KeyRelease, 2400);
    send(&dialog, QEvent::KeyPress, 2520);
  });
  host.AnswerDialog(ScriptedHost::Press("Command2"));
  host.ShowModal(done);
  EXPECT_TRUE(done.GoOn());
  EXPECT_EQ(done.Label5()->text(), "A");
}

}  // namespace
}  // namespace korvane
