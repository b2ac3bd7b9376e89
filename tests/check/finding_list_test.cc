// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/finding_list.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// A finding renders as the file, then the line unless it is 0, then the kind and the message. A
// level adds a "(level n)" suffix.
TEST(FindingListTest, LineFormat) {
  FindingList list;
  list.Error("comps\\diner.cmp", 12, "something is wrong");
  list.Warning("levinfo", 0, "something is odd", 3);
  ASSERT_EQ(list.findings().size(), 2u);
  EXPECT_EQ(list.findings()[0].Text(),
            "comps\\diner.cmp:12: error: something is wrong");
  EXPECT_EQ(list.findings()[1].Text(),
            "levinfo: warning: something is odd (level 3)");
  EXPECT_EQ(list.errors(), 1);
  EXPECT_EQ(list.warnings(), 1);
}

// Repeats with the same file, line, kind and message merge into one finding. Their levels gather
// once each, joined with commas and a final "and", and the count stays at one.
TEST(FindingListTest, RepeatsGatherTheirLevels) {
  FindingList list;
  for (int level : {1, 2, 2, 5}) list.Warning("a.cmp", 4, "odd", level);
  ASSERT_EQ(list.findings().size(), 1u);
  EXPECT_EQ(list.findings()[0].Text(),
            "a.cmp:4: warning: odd (levels 1, 2 and 5)");
  EXPECT_EQ(list.warnings(), 1);
}

// A finding without a level stands for every level. Once one arrives, the merged finding names no
// level, both for level 2 before it and for level 3 after it.
TEST(FindingListTest, AFindingOfAnyLevelNamesNone) {
  FindingList list;
  list.Error("a.cmp", 4, "bad", 2);
  list.Error("a.cmp", 4, "bad");
  list.Error("a.cmp", 4, "bad", 3);
  ASSERT_EQ(list.findings().size(), 1u);
  EXPECT_EQ(list.findings()[0].Text(), "a.cmp:4: error: bad");
  EXPECT_EQ(list.errors(), 1);
}

// Line and kind are part of a finding's identity. The same message at another line, or as a
// warning, stays a separate finding.
TEST(FindingListTest, DifferentLinesOrKindsStayApart) {
  FindingList list;
  list.Error("a.cmp", 4, "bad");
  list.Error("a.cmp", 5, "bad");
  list.Warning("a.cmp", 4, "bad");
  EXPECT_EQ(list.findings().size(), 3u);
  EXPECT_EQ(list.errors(), 2);
  EXPECT_EQ(list.warnings(), 1);
}

}  // namespace
}  // namespace korvane
