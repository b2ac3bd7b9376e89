// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a 1920 × 1080 screen: it stays whole on the screen, a
// scale too large for the screen is not offered and says why, and the
// history opens beside the game, whole, and so does the welcome over the
// board. The menu's Restart Level acts on a level in play only.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/view/korvane.h"
#include "game_settings.h"
#include "game_window.h"
#include "history_window.h"
#include "host/qt/scripted_host.h"
#include "main_menus.h"
#include "screen_placement.h"
#include "welcome_screen.h"
#include "window_scale.h"

namespace korvane {
namespace {

struct Window {
  explicit Window(const QTemporaryDir& dir)
      : host(DataFolder(std::string(KORVANE_TEST_FIXTURES) + "/game")),
        settings(dir.filePath("s.ini")),
        window(host, settings, "rules.html",
               dir.filePath("saves").toStdString()) {
    host.SetDefaultDialogAnswer(
        [](QDialog& d) { ScriptedHost::Press("Command1")(d); });
    window.game().InitBoard();
  }
  // The window's frame as the screen sees it, allowing for the desktop's.
  QRect Frame() const {
    return QRect(window.pos(), window.size().grownBy(kFrameAllowance));
  }
  ScriptedHost host;
  GameSettings settings;
  GameWindow window;
};

QRect Room() { return QGuiApplication::primaryScreen()->availableGeometry(); }

TEST(ScreenFitTest, APlaceKeptOffTheScreenComesBackWhole) {
  const QPoint kept_at[] = {{5000, 4000}, {1700, 900}, {-600, -300}};
  for (const QPoint& at : kept_at) {
    QTemporaryDir dir;
    {
      Window old(dir);
      old.window.move(at);
      old.settings.SetWindowGeometry(old.window.saveGeometry());
    }
    Window next(dir);
    EXPECT_TRUE(Room().contains(next.Frame()))
        << at.x() << "," << at.y() << ": " << next.Frame().x() << ","
        << next.Frame().y();
  }
}

TEST(ScreenFitTest, ScalesTooLargeForTheScreenAreNotOffered) {
  QTemporaryDir dir;
  Window w(dir);
  // The natural window at 100 %, with room for the desktop's frame.
  const QSize natural = w.window.sizeHint().grownBy(kFrameAllowance);
  int largest = 0;
  for (QAction* a : w.window.menus().scales->actions()) {
    const int percent = a->data().toInt();
    if (percent == kScaleFit) continue;
    const bool fits = natural.width() * percent <= Room().width() * 100 &&
                      natural.height() * percent <= Room().height() * 100;
    EXPECT_EQ(a->isEnabled(), fits) << percent;
    EXPECT_EQ(a->text().contains("too large for this screen"), !fits)
        << a->text().toStdString();
    if (fits) largest = percent;
  }
  // On this screen the largest choice does not fit and a middle one does.
  ASSERT_GT(largest, 100);
  ASSERT_LT(largest, kScaleChoices[std::size(kScaleChoices) - 1]);
  EXPECT_EQ(w.window.FitScreenScale(), largest);

  // Asked for 200 % and given 100 %: the choice in use says why.
  w.window.set_scale_too_large(200);
  for (QAction* a : w.window.menus().scales->actions()) {
    if (a->isChecked()) {
      // (The menu's mnemonic marker aside.)
      EXPECT_EQ(QString(a->text()).remove('&').toStdString(),
                "100 % (200 % is too large for this screen)");
    }
  }
}

TEST(ScreenFitTest, TheHistoryOpensBesideTheGameWhole) {
  // Room on the right, on the left only, on the right only just.
  const QPoint game_at[] = {{0, 0}, {1000, 300}, {200, 400}};
  for (const QPoint& at : game_at) {
    QTemporaryDir dir;
    Window w(dir);
    w.window.move(at);
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    w.window.menus().history->trigger();
    HistoryWindow& history = w.window.history();
    ASSERT_TRUE(history.isVisible());
    // The frames as the platform draws them.
    const QRect frame = history.frameGeometry();
    EXPECT_TRUE(Room().contains(frame)) << at.x() << "," << at.y();
    EXPECT_FALSE(frame.intersects(w.window.frameGeometry()))
        << at.x() << "," << at.y();
    history.close();
  }
}

// The welcome, over the board, is on the screen whole wherever the window
// was kept.
TEST(ScreenFitTest, TheWelcomeIsWholeOnTheScreen) {
  const QPoint kept_at[] = {{5000, 4000}, {-600, -300}};
  for (const QPoint& at : kept_at) {
    QTemporaryDir dir;
    {
      Window old(dir);
      old.window.move(at);
      old.settings.SetWindowGeometry(old.window.saveGeometry());
    }
    Window next(dir);
    next.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next.window));
    WelcomeScreen& welcome = next.window.welcome();
    ASSERT_TRUE(welcome.isVisible());
    const QRect on_screen(welcome.mapToGlobal(QPoint(0, 0)), welcome.size());
    EXPECT_TRUE(Room().contains(on_screen)) << at.x() << "," << at.y();
  }
}

TEST(ScreenFitTest, TheMenusRestartLevelWaitsForALevel) {
  QTemporaryDir dir;
  Window w(dir);
  Korvane& g = w.window.game();
  EXPECT_FALSE(w.window.menus().restart_level->isEnabled());
  bool checked = false;
  w.host.SetYieldHook([&](bool) {
    if (checked || g.run_state() != RunState::kGo) return;
    checked = true;
    EXPECT_TRUE(w.window.menus().restart_level->isEnabled());
    g.ShutDown();
  });
  g.PlayLevel(1);
  EXPECT_TRUE(checked);
  // The shortcut of a menu item the player cannot see asks nothing.
  w.window.menus().restart_level->setEnabled(true);
  const std::size_t asked = w.host.messages().size();
  w.window.menus().restart_level->trigger();
  EXPECT_EQ(w.host.messages().size(), asked);
}

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
  // A screen of the size players have: the offscreen platform's own is
  // smaller than the game at 100 %.
  const std::filesystem::path config =
      std::filesystem::temp_directory_path() /
      ("korvane-screen-" + std::to_string(getpid()) + ".json");
  std::ofstream(config)
      << R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920,
          "height": 1080, "logicalDpi": 96, "dpr": 1}]})";
  const std::string platform = "offscreen:configfile=" + config.string();
  setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  const int result = RUN_ALL_TESTS();
  std::filesystem::remove(config);
  return result;
}
