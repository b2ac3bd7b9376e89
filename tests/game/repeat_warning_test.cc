// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hover readout warns before a building that would drive people away:
// the campaign's repeat factors (-0.3 for a snack cart, -0.5 for a market
// garden) make the 5th cart take away what the first brought and the 3rd
// garden bring no one new. Where the level has patrons to lose, it tells
// how many one more would cost, tried on a copy of the level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "board/square_catalogue.h"
#include "component_env.h"
#include "components/component_engine.h"
#include "game/build_forecast.h"
#include "game/level_session.h"
#include "game/level_snapshot.h"
#include "game/readouts.h"
#include "host/core_host.h"
#include "host/numbers.h"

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
    const auto c = static_cast<int16_t>(Comp(name));
    engine_.SetCompClicked(c);
    for (auto [row, column] : squares) {
      ASSERT_EQ(session_.Build(static_cast<int16_t>(row),
                               static_cast<int16_t>(column), c),
                ActionResult::kDone)
          << name << " at " << row << ", " << column;
    }
  }

  // Level 2 with its pumps and `carts` snack carts along the verge from
  // (5, 1), each built as soon as the money is there, then two weeks more:
  // the week's patron count has settled.
  void PlayLunchSpot(int carts) {
    Load(2);
    session_.BeginRun();
    BuildAll("Fuel Pumps", {{6, 2}});
    const double price = session_.Price(Comp("Snack Cart"));
    for (int column = 1; column <= carts; ++column) {
      while (session_.BudgetAmount() < price) PlayWeeks(1);
      BuildAll("Snack Cart", {{5, column}});
    }
    PlayWeeks(2);
    ASSERT_EQ(session_.run_state(), RunState::kGo);
  }

  void PlayWeeks(int weeks) {
    for (int tick = 0; tick < 10 * weeks; ++tick) {
      session_.Turn();
      session_.Tick();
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

TEST_F(RepeatWarningTest, TheWordingFollowsTheCost) {
  Load(1);
  session_.BeginRun();
  const int cart = Comp("Snack Cart");
  BuildAll("Snack Cart", {{5, 1}, {5, 2}, {5, 3}, {5, 4}});
  int asked = 0;
  std::optional<int> answer = 8;
  const PatronCost cost = [&](int c) {
    EXPECT_EQ(c, cart);
    ++asked;
    return answer;
  };
  // No week has closed: there are no patrons to lose yet.
  EXPECT_EQ(RepeatWarning(session_, cart, cost),
            "a 5th Snack Cart would drive people away");
  EXPECT_EQ(asked, 0);
  PlayWeeks(1);
  ASSERT_GT(session_.PatronCount(), 0);
  const struct {
    std::optional<int> cost;
    const char* text;
  } cases[] = {
      {8, "a 5th Snack Cart would cost you about 8 patrons"},
      {1, "a 5th Snack Cart would cost you about 1 patron"},
      {0, "a 5th Snack Cart would drive people away"},
      // It draws more on its square than it drives off the others.
      {-3, "a 5th Snack Cart would drive people away"},
      // The square cannot hold it.
      {std::nullopt, "a 5th Snack Cart would drive people away"},
  };
  for (const auto& c : cases) {
    answer = c.cost;
    EXPECT_EQ(RepeatWarning(session_, cart, cost), c.text);
  }
  // Over a square, the outlook's patrons are the warning's: told once.
  const BuildEffect loss{-8, 40, 55};
  EXPECT_EQ(
      SquareReadout(session_, 2, 5,
                    [&](int) -> std::optional<BuildEffect> { return loss; }),
      "Verge: Snack Cart, Fuel Pumps \u2014 Snack Cart: $300, loses "
      "about $15 a week after upkeep \u2014 a 5th Snack Cart would cost "
      "you about 8 patrons");
  // Not asked while one more of a kind still brings people.
  asked = 0;
  EXPECT_EQ(RepeatWarning(session_, Comp("Fuel Pumps"), cost), "");
  EXPECT_EQ(asked, 0);
}

// The figure is what the player meets: built at once, the 8th cart costs the
// week's count, once it has settled, what the forecast said.
TEST_F(RepeatWarningTest, TheCostIsWhatBuildingItCosts) {
  PlayLunchSpot(7);
  const int cart = Comp("Snack Cart");
  const int before = session_.PatronCount();
  BuildForecast forecast;
  const std::optional<BuildEffect> effect =
      forecast.Effect(session_, cart, 5, 8);
  ASSERT_TRUE(effect.has_value());
  const int cost = -effect->patrons;
  EXPECT_GE(cost, 2);
  const std::string readout = SquareReadout(session_, 5, 8, [&](int c) {
    return forecast.Effect(session_, c, 5, 8);
  });
  EXPECT_EQ(readout.substr(0, readout.find(" \u2014 ")),
            "Verge: Snack Cart, Fuel Pumps, Picnic Green");
  EXPECT_NE(readout.find(" \u2014 an 8th Snack Cart would cost you about " +
                         PlainText(cost) + " patrons"),
            std::string::npos)
      << readout;
  BuildAll("Snack Cart", {{5, 8}});
  PlayWeeks(2);
  ASSERT_EQ(session_.run_state(), RunState::kGo);
  EXPECT_EQ(before - session_.PatronCount(), cost);
}

TEST_F(RepeatWarningTest, ATrialLeavesTheLevelInPlayAsItWas) {
  PlayLunchSpot(5);
  const int cart = Comp("Snack Cart");
  const SavedLevel before = CaptureLevel(session_, "");
  const std::size_t sounds = host_.sounds_played().size();
  BuildForecast forecast;
  const std::optional<BuildTrial> first =
      forecast.TryOneMore(session_, cart, 6, 5);
  const std::optional<BuildTrial> again =
      forecast.TryOneMore(session_, cart, 6, 5);
  EXPECT_EQ(CaptureLevel(session_, ""), before);  // the generator too
  EXPECT_EQ(host_.sounds_played().size(), sounds);
  ASSERT_TRUE(first && again);
  EXPECT_EQ(first->as_it_stands.patrons, session_.PatronCount());
  EXPECT_EQ(again->as_it_stands, first->as_it_stands);
  EXPECT_EQ(again->with_one_more, first->with_one_more);
  // Nothing is tried where it could not stand.
  EXPECT_FALSE(forecast.TryOneMore(session_, cart, 5, 1));  // a cart
  EXPECT_FALSE(forecast.TryOneMore(session_, cart, 3, 1));  // the highway
  // Paused and broke, the player still learns what one more would do.
  session_.SetPaused(true);
  ASSERT_LT(session_.BudgetAmount(), 600);
  EXPECT_TRUE(forecast.TryOneMore(session_, Comp("Fuel Pumps"), 6, 3));
  // Another level: the copy follows it.
  Load(1);
  session_.BeginRun();
  const std::optional<BuildTrial> fresh =
      forecast.TryOneMore(session_, Comp("Snack Cart"), 5, 1);
  ASSERT_TRUE(fresh.has_value());
  EXPECT_EQ(fresh->as_it_stands.patrons, 0);
  EXPECT_GT(fresh->with_one_more.patrons, 0);
}

// A level whose data files changed on disk after it was loaded cannot be
// copied from them: the readout keeps its words and the level plays on. A
// copy made before the change is still the level in play, and is kept.
TEST(BuildForecastTest, DataChangedOnDiskLeavesTheWordsAsTheyWere) {
  TempFolder folder;
  std::filesystem::copy(KORVANE_SOURCE_DATA, folder.path(),
                        std::filesystem::copy_options::recursive);
  PlainHost host{DataFolder(folder.path())};
  ComponentEngine engine(host);
  SquareCatalogue squares;
  LevelSession session(host, engine, squares);
  session.ReadCatalogue();
  session.SetLevelNumber(1);
  session.LoadLevel(1);
  session.BeginRun();
  engine.SetCompClicked(1);
  ASSERT_EQ(session.ComponentName(1), "Snack Cart");
  for (int16_t column = 1; column <= 4; ++column) {
    ASSERT_EQ(session.Build(5, column, 1), ActionResult::kDone);
  }
  for (int tick = 0; tick < 10; ++tick) {
    session.Turn();
    session.Tick();
  }
  ASSERT_GT(session.PatronCount(), 0);
  BuildForecast before_the_change;
  ASSERT_TRUE(before_the_change.TryOneMore(session, 1, 5, 5));

  std::ofstream(folder.path() / "comps" / "snack.cmp", std::ios::app) << "\n";
  BuildForecast after_the_change;
  EXPECT_FALSE(after_the_change.TryOneMore(session, 1, 5, 5));
  EXPECT_FALSE(after_the_change.Effect(session, 1, 5, 5));
  EXPECT_EQ(SquareReadout(session, 5, 5,
                          [&](int c) {
                            return after_the_change.Effect(session, c, 5, 5);
                          }),
            "Verge: Snack Cart, Fuel Pumps \u2014 Snack Cart: $300 \u2014 a "
            "5th Snack Cart would drive people away");
  EXPECT_TRUE(before_the_change.TryOneMore(session, 1, 5, 5));
  const int32_t week = session.WeekNumber();
  for (int tick = 0; tick < 10; ++tick) {
    session.Turn();
    session.Tick();
  }
  EXPECT_EQ(session.WeekNumber(), week + 1);
}

}  // namespace
}  // namespace korvane
