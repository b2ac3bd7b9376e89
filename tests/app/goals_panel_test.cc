// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The goals panel shows every text whole, in every state: on the title
// screen, while a briefing is shown, in each campaign level (one to four
// goals, each with a raid limit) and after it ends; squeezed to the
// window's least width (texts wrapped) and at the window's natural size
// (each on one line), never wider than its texts need. The program runs once
// for each scale the View menu offers (a scale chosen, or one that fitting may
// choose): --scale=PERCENT.
#include "goals_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game_window_env.h"
#include "host/qt/text_fit.h"
#include "window_scale.h"

namespace korvane {
namespace {

constexpr int kLevels = 8;
// The scales this program is run at (from the build).
constexpr int kTestedScales[] = {KORVANE_TESTED_SCALES};

int scale_percent = 100;

// How the window starts: at its least width, as on a screen too narrow for
// it (the panel squeezed, its texts wrapped), or at its natural size.
enum class Room { kLeast, kNatural };

std::string RoomName(Room room) {
  return room == Room::kLeast ? "least" : "natural";
}

void PrintTo(Room room, std::ostream* out) { *out << RoomName(room); }

// A window on the shipped campaign, shown with `room`.
struct ShownWindow {
  explicit ShownWindow(Room room) : w(KORVANE_SOURCE_DATA), room(room) {
    // A new window starts no wider than two thirds of the screen, and the
    // test screen is narrower than the window: it starts at its least
    // width unless told its size first.
    if (room == Room::kNatural) w.window_.resize(w.window_.sizeHint());
    w.window_.show();
    ok = QTest::qWaitForWindowExposed(&w.window_);
  }
  const GoalsPanel& panel() const { return w.window_.panel(); }
  std::string At(const std::string& state) const {
    return state + " at " + std::to_string(scale_percent) + " %, " +
           RoomName(room) + " width";
  }

  Window w;
  Room room;
  bool ok = false;
};

// Once the window has laid itself out again, every text of the panel fits
// its place.
void ExpectPanelTextsFit(const ShownWindow& shown, const std::string& state) {
  QCoreApplication::processEvents();
  const GoalsPanel& panel = shown.panel();
  ASSERT_TRUE(panel.isVisible()) << shown.At(state);
  int labels = 0;
  for (const QLabel* label : panel.findChildren<QLabel*>()) {
    if (!label->isVisible()) continue;
    ++labels;
    EXPECT_TRUE(TextFits(*label))
        << shown.At(state) << ": " << label->text().toStdString() << " needs "
        << label->sizeHint().width() << " of " << label->width();
  }
  // The title, the week, both headings, the goals, the budget, last week's
  // money and the speed; in a level with a week limit the week by which the
  // goals must be met, and at a fresh install's first level the note on the
  // player aids.
  const int expected = 8 + (panel.Deadline()->isVisible() ? 1 : 0) +
                       (panel.AidsNote()->isVisible() ? 1 : 0);
  EXPECT_EQ(labels, expected) << shown.At(state);
  for (const QPushButton* button : panel.findChildren<QPushButton*>()) {
    EXPECT_TRUE(TextFits(*button))
        << shown.At(state) << ": " << button->text().toStdString();
  }
  if (panel.Suspicion()->isVisible()) {
    EXPECT_TRUE(TextFits(*panel.Suspicion()))
        << shown.At(state) << ": " << panel.Suspicion()->text().toStdString();
  }
}

// Squeezed, the panel takes no more than its least width; with room, it is
// as wide as its longest line (nothing wraps) and no wider.
void ExpectPanelWidth(const ShownWindow& shown, const std::string& state) {
  const GoalsPanel& panel = shown.panel();
  if (shown.room == Room::kLeast) {
    EXPECT_EQ(panel.width(), GoalsPanel::kNarrowest) << shown.At(state);
    return;
  }
  int longest = 0;
  for (const QLabel* label : panel.findChildren<QLabel*>()) {
    if (!label->isVisible()) continue;
    longest = std::max(longest, label->sizeHint().width());
    EXPECT_GE(label->width(), label->sizeHint().width())
        << shown.At(state) << ": " << label->text().toStdString() << " wraps";
  }
  const QMargins margins = panel.layout()->contentsMargins();
  EXPECT_LE(panel.width(), std::max(GoalsPanel::kNarrowest,
                                    longest + margins.left() + margins.right()))
      << shown.At(state);
}

TEST(GoalsPanelTest, RunsAtEveryScaleTheViewMenuOffers) {
  std::set<int> offered(std::begin(kScaleChoices), std::end(kScaleChoices));
  for (int p = kFitSmallest; p <= kFitLargest; p += kFitStep) offered.insert(p);
  EXPECT_EQ(std::set<int>(std::begin(kTestedScales), std::end(kTestedScales)),
            offered);
  EXPECT_TRUE(offered.count(scale_percent)) << scale_percent;
}

class GoalsPanelTitleTest : public testing::TestWithParam<Room> {};

TEST_P(GoalsPanelTitleTest, TheTitleScreenShowsEveryTextWhole) {
  ShownWindow shown(GetParam());
  ASSERT_TRUE(shown.ok);
  EXPECT_DOUBLE_EQ(shown.w.window_.devicePixelRatioF(), scale_percent / 100.0);
  ExpectPanelTextsFit(shown, "the title screen");
  ExpectPanelWidth(shown, "the title screen");
}

INSTANTIATE_TEST_SUITE_P(Rooms, GoalsPanelTitleTest,
                         testing::Values(Room::kLeast, Room::kNatural),
                         [](const auto& info) { return RoomName(info.param); });

class GoalsPanelLevelTest
    : public testing::TestWithParam<std::tuple<int, Room>> {};

TEST_P(GoalsPanelLevelTest, EveryTextIsWholeFromTheBriefingToTheEnd) {
  const auto [n, room] = GetParam();
  const std::string level = "level " + std::to_string(n);
  ShownWindow shown(room);
  ASSERT_TRUE(shown.ok);
  Window& w = shown.w;

  std::vector<std::string> dialogs;
  w.host_.SetDefaultDialogAnswer([&](QDialog& dialog) {
    const std::string name = dialog.objectName().toStdString();
    dialogs.push_back(name);
    ExpectPanelTextsFit(shown, level + ", with " + name + " shown");
    ScriptedHost::Press(name == "DoneLevel" ? "Command2" : "Command1")(dialog);
  });
  int goal_count = 0;
  int weeks = 0;
  // Connected after the window's own: the panel shows the week's figures.
  QObject::connect(&w.game(), &Korvane::WeekClosed, [&] {
    goal_count = w.game().session().GoalCount();
    ++weeks;
    ExpectPanelTextsFit(shown, level + ", week " + std::to_string(weeks));
  });
  const std::string plan = "level" + std::to_string(n) + ".plan";
  w.Play(static_cast<int16_t>(n),
         ParsePlan(ReadFile(std::string(KORVANE_SOURCE_DATA) +
                            "/../tests/campaign/" + plan),
                   plan)
             .actions);
  EXPECT_EQ(dialogs, (std::vector<std::string>{"Mission", "DoneLevel"}));
  EXPECT_GE(goal_count, 1);
  EXPECT_LE(goal_count, 4);
  EXPECT_GT(weeks, 1);
  ExpectPanelTextsFit(shown, level + " ended");
  if (room == Room::kLeast) ExpectPanelWidth(shown, level + " ended");
}

// Every level squeezed, where a text is likeliest to need more room than
// it has; the level of four goals also with room to spare.
std::vector<std::tuple<int, Room>> LevelRuns() {
  std::vector<std::tuple<int, Room>> runs;
  for (int n = 1; n <= kLevels; ++n) runs.emplace_back(n, Room::kLeast);
  runs.emplace_back(kLevels, Room::kNatural);
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Campaign, GoalsPanelLevelTest,
                         testing::ValuesIn(LevelRuns()), [](const auto& info) {
                           return "Level" +
                                  std::to_string(std::get<0>(info.param)) +
                                  "_" + RoomName(std::get<1>(info.param));
                         });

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
