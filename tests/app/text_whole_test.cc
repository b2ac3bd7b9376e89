// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text whole, at every scale the View menu offers: the history
// chart's legend names each series in full at the chart's least and usual
// sizes, its week axis labels every week or a regular step, and every
// message box the game shows is wide enough for its whole title beside the
// desktop's buttons, its text fitting inside; the welcome's words and
// buttons read whole over the board. The program runs once for each
// scale: --scale=PERCENT.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QValueAxis>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game_window_env.h"
#include "history_window.h"
#include "host/qt/qt_host.h"
#include "host/qt/text_fit.h"
#include "welcome_screen.h"
#include "window_scale.h"

namespace korvane {
namespace {

constexpr int kLevels = 8;
int scale_percent = 100;

std::string At(const std::string& what) {
  return what + " at " + std::to_string(scale_percent) + " %";
}

TEST(TextWholeTest, WeekStepsAreADozenAtMost) {
  struct StepCase {
    int first, last, step;
  };
  const StepCase cases[] = {{1, 2, 1},  {1, 13, 1}, {1, 14, 2},  {1, 26, 2},
                            {1, 27, 5}, {1, 65, 5}, {1, 67, 10}, {1, 300, 50}};
  for (const StepCase& c : cases) {
    EXPECT_EQ(WeekStep(c.first, c.last), c.step) << c.first << "-" << c.last;
  }
}

// Each campaign level's chart, with its goals and raid limit, squeezed to
// the window's least size (its legend wrapped) and at its usual size.
TEST(TextWholeTest, TheChartsLegendAndWeeksReadWholeInEveryLevel) {
  for (int level = 1; level <= kLevels; ++level) {
    Window w(KORVANE_SOURCE_DATA);
    Korvane& game = w.game();
    w.host_.SetYieldHook([&](bool) {
      if (game.run_state() == RunState::kGo) game.ShutDown();
    });
    game.PlayLevel(static_cast<int16_t>(level));
    HistoryWindow& history = w.window_.history();
    history.Show({}, game.session(), true);
    history.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&history));
    const std::vector<std::string> names = [&] {
      std::vector<std::string> n = {"Budget",  "Income",    "Upkeep",
                                    "Patrons", "Suspicion", "Raid limit"};
      for (const LevelGoal& goal : game.level().goals) {
        n.push_back(goal.attribute + " goal");
      }
      return n;
    }();
    for (const QSize size : {history.minimumSize(), QSize(640, 420)}) {
      history.resize(size);
      QCoreApplication::processEvents();
      const std::string where = At("level " + std::to_string(level) + ", " +
                                   std::to_string(history.width()) + " wide");
      QLabel* legend = history.legend();
      EXPECT_TRUE(TextFits(*legend))
          << where << ": " << legend->text().toStdString();
      QTextDocument document;
      document.setHtml(legend->text());
      const std::string shown =
          document.toPlainText().replace(QChar(0xa0), ' ').toStdString();
      for (const std::string& name : names) {
        EXPECT_NE(shown.find(name), std::string::npos)
            << where << ": " << name << " in " << shown;
      }
    }
    const QValueAxis& weeks = *history.weeks_axis();
    EXPECT_EQ(weeks.tickType(), QValueAxis::TicksDynamic);
    EXPECT_EQ(weeks.tickAnchor(), 1);
    EXPECT_EQ(weeks.tickInterval(),
              WeekStep(weeks.min(), static_cast<int>(weeks.max())));
    EXPECT_GE(weeks.max(), game.level().WeekLimit + 1);
    history.close();
  }
}

// Every message box the game shows, as the game's host makes it: wide enough
// for its whole title beside the desktop's buttons, its text inside it.
TEST(TextWholeTest, EveryMessageBoxShowsItsWholeTitle) {
  struct Message {
    const char* title;
    const char* text;
  };
  const Message messages[] = {
      {"Sorry!", "  Invalid code.  "},
      {"Code Accepted!", "  Starting at Level 4.  "},
      {"Restart Level?", "Do you really wish to restart this level?"},
      {"Quit Korvane 5?", "Do you really wish to quit Korvane 5?"},
      {"Start Game?", "Do you really wish to start a new game?"},
      {"Korvane 5: the level cannot start",
       "levels\\lev3.lts, line 12: a number was expected, not \"abc\""},
      {"Korvane 5: the saved level cannot be played",
       "level3-week4.ksave, line 18: the save ends early"},
      {"Korvane 5: the level cannot be kept",
       "The level could not be written.\n\nQuit without keeping the level?"},
      {"Continue Level?", "Continue level 3, week 4?"},
      {"Replace the Kept Level?",
       "Starting a level replaces level 3, week 4. Start it anyway?"},
      {"Korvane 5", "Leave the level in progress?"},
      {"Enter Code", "Leave the level in progress?"},
      {"Passcodes", "Level 1: no code needed\nLevel 2: 1234567"},
  };
  for (const Message& m : messages) {
    QMessageBox box;
    box.setText(m.text);
    box.setWindowTitle(m.title);
    FitTitle(box);
    box.setStandardButtons(QMessageBox::Ok);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const std::string where = At(m.title);
    // (No box is wider than its screen: the test's screen is small.)
    EXPECT_GE(box.width(), std::min(TitleRoom(box, m.title),
                                    box.screen()->availableGeometry().width()))
        << where;
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr) << where;
    EXPECT_TRUE(TextFits(*label)) << where;
  }
}

// The welcome over the board: the game's name, its line and every button
// read whole, with and without "Continue Level N", the buttons in one
// column inside the board, none over another.
TEST(TextWholeTest, TheWelcomeReadsWholeOverTheBoard) {
  for (const int kept : {0, 8}) {
    Window w(KORVANE_SOURCE_DATA);
    WelcomeScreen& welcome = w.window_.welcome();
    welcome.SetKeptLevel(kept);
    w.window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window_));
    const std::string where = At(kept ? "with a kept level" : "fresh");
    ASSERT_TRUE(welcome.isVisible()) << where;
    EXPECT_TRUE(w.game().rect().contains(welcome.geometry())) << where;
    for (QLabel* label : {welcome.title(), welcome.tagline()}) {
      EXPECT_TRUE(TextFits(*label))
          << where << ": " << label->text().toStdString();
      EXPECT_TRUE(welcome.rect().contains(label->geometry())) << where;
    }
    std::vector<QRect> taken;
    for (QPushButton* button :
         {welcome.continue_button(), welcome.new_game_button(),
          welcome.choose_level_button(), welcome.how_to_play_button()}) {
      if (button->isHidden()) continue;
      const std::string name = where + ": " + button->text().toStdString();
      EXPECT_TRUE(TextFits(*button)) << name;
      EXPECT_TRUE(welcome.rect().contains(button->geometry())) << name;
      for (const QRect& other : taken) {
        EXPECT_FALSE(other.intersects(button->geometry())) << name;
      }
      EXPECT_FALSE(button->geometry().intersects(welcome.tagline()->geometry()))
          << name;
      taken.push_back(button->geometry());
    }
    EXPECT_EQ(taken.size(), kept ? 4u : 3u) << where;
  }
}

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--scale=", 0) == 0) {
      korvane::scale_percent = std::atoi(arg.c_str() + 8);
    }
  }
  korvane::ApplyScale(korvane::scale_percent);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
