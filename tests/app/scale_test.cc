// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game drawn at 200 %: the window and its pictures are twice as large
// in device pixels, and real mouse events land on the square under them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <string>

#include "board/game_grid.h"
#include "game/korvane.h"
#include "game_settings.h"
#include "game_window.h"
#include "host/image_element.h"
#include "host/scripted_host.h"
#include "host/twips.h"
#include "window_scale.h"

namespace korvane {
namespace {

TEST(ScaleTest, ScalePercentsAreReadFromTheCommandLine) {
  EXPECT_EQ(ParseScalePercent("150"), 150);
  EXPECT_EQ(ParseScalePercent("200%"), 200);
  for (const char* bad : {"", "abc", "49", "401", "150.5", "-100"}) {
    EXPECT_EQ(ParseScalePercent(bad), std::nullopt) << bad;
  }
}

TEST(ScaleTest, MouseClicksBuildOnTheSquareUnderThemAt200Percent) {
  QTemporaryDir dir;
  ScriptedHost host(DataFolder(std::string(KORVANE_TEST_FIXTURES) + "/game"));
  host.SetDefaultDialogAnswer(
      [](QDialog& d) { ScriptedHost::Press("Command1")(d); });
  GameSettings settings(dir.filePath("s.ini"));
  GameWindow window(host, settings, "rules.html",
                    dir.filePath("saves").toStdString());
  Korvane& g = window.game();
  g.InitBoard();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_DOUBLE_EQ(window.devicePixelRatioF(), 2.0);
  const QImage shot = g.grab().toImage();
  EXPECT_EQ(shot.width(), 2 * g.width());

  struct Target {
    int row, column;
  };
  const Target targets[] = {{5, 5}, {3, 14}, {12, 1}, {11, 11}};
  bool done = false;
  host.SetYieldHook([&](bool) {
    if (done || g.run_state() != RunState::kGo) return;
    done = true;
    QTest::keyClick(&g, Qt::Key_1);  // the Diner
    const int square = Px(g.GameGrid1()->SquareSize());
    for (const Target& t : targets) {
      // A point inside the square, off its centre, in the window's
      // coordinates.
      const QPoint in_grid((t.column - 1) * square + square / 3,
                           (t.row - 1) * square + 2 * square / 3);
      const QPoint at = g.GameGrid1()->mapTo(&window, in_grid);
      QTest::mouseMove(window.windowHandle(), at);
      QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
      EXPECT_NE(g.PlacedBlocks().BlockMap(t.row, t.column), 0)
          << t.row << "," << t.column;
    }
    EXPECT_EQ(g.PlacedBlocks().PlacedCount(), 4);
    g.ShutDown();
  });
  g.PlayLevel(1);
}

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QT_SCALE_FACTOR", "2", 1);
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
