// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game drawn at 200 %: the window and its pictures are twice as large
// in device pixels, and real mouse events land on the square under them. A
// scale chosen from the menu, or fitting a resized window, hands the level
// in play to the window that replaces this one at the new scale.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "board/view/game_grid.h"
#include "game/level_snapshot.h"
#include "game/save_file.h"
#include "game/view/korvane.h"
#include "game/view/player_actions.h"
#include "game_settings.h"
#include "game_window.h"
#include "host/qt/image_element.h"
#include "host/qt/scripted_host.h"
#include "host/twips.h"
#include "level_keeper.h"
#include "main_menus.h"
#include "welcome_screen.h"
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

TEST(ScaleTest, FittingTakesTheLargestStepThatFits) {
  struct Case {
    int width, height, room_width, room_height, percent;
  };
  const Case cases[] = {
      {800, 600, 800, 600, 100},    // just fits
      {800, 600, 799, 600, 100},    // too small for any: the smallest
      {800, 600, 1200, 900, 150},   //
      {800, 600, 1599, 1200, 150},  // a pixel short of 200 %
      {800, 600, 1600, 1200, 200},  //
      {800, 600, 2400, 1000, 150},  // the height decides
      {800, 600, 9000, 9000, 400},  // never above the largest
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitScale(c.width, c.height, c.room_width, c.room_height),
              c.percent)
        << c.room_width << "x" << c.room_height;
  }
}

// The host window on a scripted host, with the test's own settings.
struct ScaledWindow {
  explicit ScaledWindow(const QTemporaryDir& dir)
      : host(DataFolder(std::string(KORVANE_TEST_FIXTURES) + "/game")),
        settings(dir.filePath("s.ini")),
        window(host, settings, "rules.html",
               dir.filePath("saves").toStdString()) {
    host.SetDefaultDialogAnswer(
        [](QDialog& d) { ScriptedHost::Press("Command1")(d); });
    window.game().InitBoard();
  }
  void Choose(int percent) {
    for (QAction* a : window.menus().scales->actions()) {
      if (a->data().toInt() == percent) a->trigger();
    }
  }
  ScriptedHost host;
  GameSettings settings;
  GameWindow window;
};

TEST(ScaleTest, AChosenScaleHandsTheLevelInPlayOver) {
  QTemporaryDir dir;
  GameWindow::Handover handover;
  {
    ScaledWindow old(dir);
    Korvane& g = old.window.game();
    bool chosen = false;
    old.host.SetYieldHook([&](bool) {
      if (g.run_state() == RunState::kGo && g.WeekNumber() > 5) g.ShutDown();
      if (chosen || g.run_state() != RunState::kGo || g.WeekNumber() < 3) {
        return;
      }
      if (g.PlacedBlocks().PlacedCount() == 0) {
        EXPECT_EQ(PlayerBuild(g, "Diner", 3, 3), "");
      }
      chosen = true;
      old.Choose(150);
    });
    g.PlayLevel(1);
    ASSERT_TRUE(chosen);
    // The game stopped where it was, without a level end.
    EXPECT_EQ(g.run_state(), RunState::kEnd);
    EXPECT_EQ(old.window.rescale(), 150);
    EXPECT_EQ(old.settings.ScalePercent(kScaleScreen), 150);
    handover = old.window.handover();
    ASSERT_TRUE(handover.level.has_value());
    EXPECT_EQ(handover.level->carried.week_number, g.WeekNumber());
    EXPECT_EQ(handover.weeks.size(), old.window.weeks().size());
    // What the continue save holds is the last week's close, before the
    // handover.
    old.window.keeper().Flush();
    ASSERT_TRUE(std::filesystem::exists(old.window.keeper().continue_file()));
    EXPECT_LT(ReadSaveFile(old.window.keeper().continue_file().string())
                  .carried.week_number,
              g.WeekNumber() + 1);
  }
  ScaledWindow next(dir);
  Korvane& g = next.window.game();
  bool restored = false;
  QObject::connect(&g, &Korvane::LevelShown, [&] {
    restored = true;
    EXPECT_EQ(CaptureLevel(g.session(), handover.level->folder),
              *handover.level);
  });
  next.host.SetYieldHook([&](bool) {
    if (g.run_state() == RunState::kGo) g.ShutDown();
  });
  next.window.TakeOver(handover);
  // The level plays on at once: the welcome does not show in between.
  EXPECT_FALSE(next.window.welcome().isVisibleTo(&next.window));
  next.window.ResumeHandedOver();
  EXPECT_TRUE(restored);
  // The level taken over is the one kept now, as it was handed over.
  next.window.keeper().Flush();
  EXPECT_EQ(ReadSaveFile(next.window.keeper().continue_file().string()),
            *handover.level);
  EXPECT_EQ(next.window.weeks().size(), handover.weeks.size());
  EXPECT_GT(g.PlacedBlocks().PlacedCount(), 0);
  for (const auto& m : next.host.messages()) ADD_FAILURE() << m.text;
}

// At 200 %, a window made half as large again as its natural size has
// room for 300 %; at its natural size, 200 % is the fit and nothing
// changes.
TEST(ScaleTest, FittingFollowsTheWindowsSize) {
  QTemporaryDir dir;
  {
    ScaledWindow w(dir);
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    w.window.resize(w.window.sizeHint());
    w.Choose(kScaleFit);
    EXPECT_TRUE(w.window.fitting());
    EXPECT_EQ(w.window.rescale(), std::nullopt);
    EXPECT_EQ(w.settings.ScalePercent(kScaleScreen), kScaleFit);

    // Resizing: once it has stopped, the scale follows.
    w.window.resize(w.window.sizeHint() * 3 / 2);
    EXPECT_EQ(w.window.rescale(), std::nullopt);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return w.window.rescale().has_value(); }, 3000));
    EXPECT_EQ(w.window.rescale(), 300);
    EXPECT_EQ(w.window.handover().level, std::nullopt);
  }
  // Kept: the next window fits too.
  ScaledWindow next(dir);
  EXPECT_TRUE(next.window.fitting());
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
  // As the program sets it: the game's own choice, which the menu may
  // change.
  korvane::ApplyScale(200);
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
