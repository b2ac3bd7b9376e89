// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/passcode.h"

#include <gtest/gtest.h>

#include <set>

namespace korvane {
namespace {

TEST(PasscodeTest, EveryReachableLevelHasACodeOfItsOwn) {
  std::set<int32_t> codes;
  for (int16_t n = 2; n <= 50; ++n) {
    int32_t code = LevelCode(n);
    EXPECT_GT(code, 0);
    EXPECT_LE(code, 1000000);
    EXPECT_TRUE(codes.insert(code).second) << "level " << n;
    EXPECT_EQ(FindLevelForCode(code, 50), n);
  }
  // Level 1's code (shown after losing level 1) is never accepted.
  EXPECT_EQ(codes.count(LevelCode(1)), 0u);
  EXPECT_EQ(FindLevelForCode(LevelCode(1), 50), -1);
  EXPECT_EQ(FindLevelForCode(0, 50), -1);
}

TEST(PasscodeTest, FollowsTheSumOfItsTerms) {
  // 8 terms of 743.29: 36 x 743.29 = 26758.44, fraction dropped.
  EXPECT_EQ(LevelCode(1), 26758);
  // 16 terms: 136 x 743.29 = 101087.44.
  EXPECT_EQ(LevelCode(2), 101087);
  EXPECT_EQ(LevelCode(0), 0);
  EXPECT_EQ(LevelCode(-3), 0);
  // A code of a level above the bound is not found.
  EXPECT_EQ(FindLevelForCode(LevelCode(12), 11), -1);
}

}  // namespace
}  // namespace korvane
