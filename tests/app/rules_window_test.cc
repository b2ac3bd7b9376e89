// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules window opens centred on the game's window and Escape closes it.
#include "rules_window.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

namespace korvane {
namespace {

TEST(RulesWindowTest, OpensCentredOnTheGameAndClosesWithEscape) {
  QWidget game;
  game.setGeometry(200, 150, 616, 532);
  game.show();
  RulesWindow rules("no-such-folder/rules.html", &game);
  rules.ShowInFront();
  ASSERT_TRUE(rules.isVisible());
  const QPoint offset =
      rules.frameGeometry().center() - game.frameGeometry().center();
  // Window frames differ by a few pixels between platforms.
  EXPECT_LE(offset.manhattanLength(), 16);
  QTest::keyClick(&rules, Qt::Key_Escape);
  EXPECT_FALSE(rules.isVisible());
}

}  // namespace
}  // namespace korvane
