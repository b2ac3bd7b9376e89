// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "game/code_form.h"
#include "game/outcome_dialogs.h"
#include "game/passcode.h"
#include "host/scripted_host.h"

namespace korvane {
namespace {

struct CodeCase {
  std::string typed;
  std::string lnum;
  std::string message;
  std::string title;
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
  };
  for (const CodeCase& c : cases) {
    ScriptedHost host(DataFolder("."));
    CodeForm form(host);
    form.Levels()->setText("50");
    form.CodeText()->setText(QString::fromStdString(c.typed));
    form.show();
    form.Command1()->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.LNum()->text().toStdString(), c.lnum) << c.typed;
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].text, c.message);
    EXPECT_EQ(host.messages()[0].title, c.title);
  }
}

TEST(CodeFormTest, ReturnKeyChecksOnceAndCancelGivesMinusOne) {
  ScriptedHost host(DataFolder("."));
  CodeForm form(host);
  form.Levels()->setText("50");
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
  DoneLevelDialog done;
  done.show();
  QTest::keyClick(&done, Qt::Key_Escape);
  EXPECT_TRUE(done.isVisible());
  done.Command2()->click();
  EXPECT_FALSE(done.isVisible());
  EXPECT_EQ(done.Label5()->text(), "B");
  done.show();
  done.Command1()->click();
  EXPECT_EQ(done.Label5()->text(), "A");
  EXPECT_EQ(done.Command2()->text(), "Quit Korvane 5");

  EndGameDialog end;
  EXPECT_EQ(end.Label3()->text(), "");
  end.show();
  end.Command2()->click();
  EXPECT_EQ(end.Label3()->text(), "2");
  end.show();
  end.Command1()->click();
  EXPECT_EQ(end.Label3()->text(), "1");
  EXPECT_FALSE(end.isVisible());
}

}  // namespace
}  // namespace korvane
