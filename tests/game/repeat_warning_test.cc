// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hover readout warns before a building that would drive people away:
// the campaign's repeat factors (-0.3 for a snack cart, -0.5 for a market
// garden) make the 5th cart take away what the first brought and the 3rd
// garden bring no one new.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/square_catalogue.h"
#include "components/component_engine.h"
#include "game/level_session.h"
#include "game/readouts.h"
#include "host/core_host.h"

namespace korvane {
namespace {

class RepeatWarningTest : public testing::Test {
 protected:
  RepeatWarningTest()
      : host_(DataFolder(KORVANE_SOURCE_DATA)),
        engine_(host_),
        session_(host_, engine_, squares_) {}

  void Load(int16_t level) {
    session_.ReadCatalogue();
    session_.SetLevelNumber(level);
    session_.LoadLevel(level);
  }

  int Comp(const std::string& name) const {
    for (int c = 1; c <= engine_.comp_count(); ++c) {
      if (engine_.record(c)->Name == name) return c;
    }
    return 0;
  }

  // Builds `name` on each square in turn, as a click on the highlight does.
  void BuildAll(const std::string& name,
                const std::vector<std::pair<int, int>>& squares) {
    engine_.SetCompClicked(static_cast<int16_t>(Comp(name)));
    for (auto [row, column] : squares) {
      ASSERT_EQ(session_.Build(static_cast<int16_t>(row),
                               static_cast<int16_t>(column)),
                BuildResult::kBuilt)
          << name << " at " << row << ", " << column;
    }
  }

  PlainHost host_;
  ComponentEngine engine_;
  SquareCatalogue squares_;
  LevelSession session_;
};

TEST_F(RepeatWarningTest, TheFifthCartWouldDrivePeopleAway) {
  Load(1);  // the Lay-By: verge along row 5
  const int cart = Comp("Snack Cart");
  ASSERT_NE(cart, 0);
  EXPECT_EQ(RepeatWarning(session_, cart), "");
  BuildAll("Snack Cart", {{5, 1}, {5, 2}, {5, 3}});
  // The 4th still adds a tenth of what the first added.
  EXPECT_EQ(RepeatWarning(session_, cart), "");
  BuildAll("Snack Cart", {{5, 4}});
  EXPECT_EQ(RepeatWarning(session_, cart),
            "a 5th Snack Cart would drive people away");
  // Over an empty square the readout tells it while a cart is chosen...
  EXPECT_EQ(SquareReadout(session_, 2, 5),
            "Verge: Snack Cart, Fuel Pumps \u2014 a 5th Snack Cart would "
            "drive people away");
  // ...and not while the pumps are, nor over a building.
  engine_.SetCompClicked(static_cast<int16_t>(Comp("Fuel Pumps")));
  EXPECT_EQ(SquareReadout(session_, 2, 5), "Verge: Snack Cart, Fuel Pumps");
  EXPECT_EQ(RepeatWarning(session_, Comp("Fuel Pumps")), "");
}

TEST_F(RepeatWarningTest, ADestroyedBuildingNoLongerCounts) {
  Load(1);
  const int cart = Comp("Snack Cart");
  BuildAll("Snack Cart", {{5, 1}, {5, 2}, {5, 3}, {5, 4}});
  ASSERT_NE(RepeatWarning(session_, cart), "");
  session_.ChooseErase();
  ASSERT_TRUE(session_.DestroyEntry(session_.PlacedBlocks().BlockMap(5, 2)));
  EXPECT_EQ(RepeatWarning(session_, cart), "");
}

TEST_F(RepeatWarningTest, TheThirdGardenWouldBringNoOneNew) {
  Load(3);  // Miller's Crossing: its gardens grow on meadow
  const int garden = Comp("Market Garden");
  ASSERT_NE(garden, 0);
  std::vector<std::pair<int, int>> meadow;
  for (int row = 1; row <= 15 && meadow.size() < 3; ++row) {
    for (int column = 1; column <= 15 && meadow.size() < 3; ++column) {
      if (session_.GroundTakes(row, column, garden)) {
        meadow.emplace_back(row, column);
      }
    }
  }
  ASSERT_EQ(meadow.size(), 3u);
  BuildAll("Market Garden", {meadow[0], meadow[1]});
  EXPECT_EQ(RepeatWarning(session_, garden),
            "a 3rd Market Garden would bring no one new");
  BuildAll("Market Garden", {meadow[2]});
  EXPECT_EQ(RepeatWarning(session_, garden),
            "a 4th Market Garden would drive people away");
}

TEST_F(RepeatWarningTest, NothingForAKindThatDrivesSomeOff) {
  Load(6);  // a truck wash drives families off and draws truckers
  EXPECT_EQ(RepeatWarning(session_, Comp("Truck Wash")), "");
  EXPECT_EQ(RepeatWarning(session_, 0), "");
  EXPECT_EQ(RepeatWarning(session_, 99), "");
}

}  // namespace
}  // namespace korvane
