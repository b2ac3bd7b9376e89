// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen_placement.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

const QRect kScreen(0, 0, 1920, 1080);

TEST(ScreenPlacementTest, AWindowIsBroughtWholeOntoTheScreen) {
  const struct Case {
    const char* what;
    QRect frame;
    QRect placed;
  } cases[] = {
      {"inside: stays", {100, 100, 800, 600}, {100, 100, 800, 600}},
      {"off the bottom right", {1500, 800, 800, 600}, {1120, 480, 800, 600}},
      {"off the top left", {-300, -50, 800, 600}, {0, 0, 800, 600}},
      {"far away on a screen gone",
       {5000, 4000, 800, 600},
       {1120, 480, 800, 600}},
      {"taller than the screen", {100, 300, 800, 1300}, {100, 0, 800, 1080}},
      {"larger every way", {-10, -10, 2500, 1500}, {0, 0, 1920, 1080}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeepInside(c.frame, kScreen), c.placed) << c.what;
  }
  // A screen's free area need not start at 0: a panel on the left.
  EXPECT_EQ(KeepInside({0, 0, 400, 300}, {64, 0, 1856, 1040}),
            QRect(64, 0, 400, 300));
  // No screen known: left as it is.
  EXPECT_EQ(KeepInside({5000, 0, 400, 300}, QRect()), QRect(5000, 0, 400, 300));
}

TEST(ScreenPlacementTest, ASecondWindowGoesBesideTheFirstWhole) {
  const QSize history(640, 420);
  const struct Case {
    const char* what;
    QRect game;
    QRect placed;
  } cases[] = {
      {"room on the right", {100, 100, 900, 600}, {1008, 100, 640, 420}},
      {"room on the left only", {1000, 400, 900, 600}, {352, 400, 640, 420}},
      {"left side slides up to stay whole",
       {1000, 900, 900, 170},
       {352, 660, 640, 420}},
      {"no room beside: below", {500, 0, 1000, 500}, {500, 508, 640, 420}},
  };
  for (const Case& c : cases) {
    const QRect placed = BesideWindow(c.game, history, kScreen);
    EXPECT_EQ(placed, c.placed) << c.what;
    EXPECT_TRUE(kScreen.contains(placed)) << c.what;
    EXPECT_FALSE(placed.intersects(c.game)) << c.what;
  }
  // A game window filling the screen: the second window is whole and as
  // far to the side as the screen allows.
  const QRect full(0, 0, 1920, 1080);
  const QRect placed = BesideWindow(full, history, kScreen);
  EXPECT_TRUE(kScreen.contains(placed));
  EXPECT_EQ(placed.right(), kScreen.right());
  // Larger than the screen: made to fit.
  EXPECT_EQ(BesideWindow({0, 0, 100, 100}, {3000, 2000}, kScreen).size(),
            QSize(1920, 1080));
}

}  // namespace
}  // namespace korvane
