// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The forecast's figures are what the player meets: what the week's close
// books with one more building, less what it books without it, two weeks
// on, is what the forecast said before the building went up. The test
// level's diner draws patrons, earns by the families about and sells fuel
// that a pump beside it supplies, the pump earns on its own, and car parks
// share out the patron weights.
#include "game/build_forecast.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "board/square_catalogue.h"
#include "components/component_engine.h"
#include "game/level_session.h"
#include "game/readouts.h"
#include "host/core_host.h"
#include "support/temp_folder.h"

namespace korvane {
namespace {

struct Placing {
  int c;  // 1 the diner, 2 the pump, 3 the car park
  int row;
  int column;
};

// The test data with level 1's goal out of reach: the level plays on.
const std::filesystem::path& Data() {
  static TempFolder folder("korvane-forecast");
  static const bool made = [] {
    std::filesystem::copy(std::string(KORVANE_TEST_FIXTURES) + "/game",
                          folder.path(),
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path level = folder.path() / "levels" / "lev1.lts";
    std::ifstream in(level);
    std::string text((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
    in.close();
    text.replace(text.find("Income, 100"), 11, "Income, 1e9");
    std::ofstream(level, std::ios::trunc) << text;
    return true;
  }();
  (void)made;
  return folder.path();
}

// Level 1 of the test data, played by the session's own turns and ticks.
class Play {
 public:
  Play()
      : host_(DataFolder(Data())),
        engine_(host_),
        session_(host_, engine_, squares_) {
    session_.ReadCatalogue();
    session_.SetLevelNumber(1);
    session_.LoadLevel(1);
    session_.BeginRun();
  }

  void Build(const Placing& p) {
    engine_.SetCompClicked(static_cast<int16_t>(p.c));
    ASSERT_EQ(session_.Build(static_cast<int16_t>(p.row),
                             static_cast<int16_t>(p.column),
                             static_cast<int16_t>(p.c)),
              ActionResult::kDone)
        << p.c << " at " << p.row << ", " << p.column;
  }

  // Plays on until the next week's close.
  void PlayToClose() {
    for (int tick = 0; tick < 10; ++tick) {
      session_.Turn();
      const TickResult::Kind kind = session_.Tick().kind;
      if (kind == TickResult::Kind::kTicked) continue;
      ASSERT_EQ(kind, TickResult::Kind::kWeekClosed);
      return;
    }
    FAIL() << "no week closed";
  }

  // What the last week's close booked.
  WeekTotals Booked() const {
    return {session_.PatronCount(), session_.last_income(),
            session_.last_opcost()};
  }

  LevelSession& session() { return session_; }

 private:
  PlainHost host_;
  ComponentEngine engine_;
  SquareCatalogue squares_;
  LevelSession session_;
};

TEST(BuildForecastTest, TheFiguresAreWhatTheWeekBooksWithTheBuilding) {
  const struct Case {
    const char* what;
    std::vector<Placing> standing;
    Placing one_more;
  } cases[] = {
      {"a diner beside a pump", {{2, 2, 5}}, {1, 3, 5}},
      {"a pump beside a diner", {{1, 3, 5}}, {2, 2, 5}},
      {"a second diner", {{2, 2, 5}, {1, 3, 5}}, {1, 4, 5}},
      // The first shares the weights out by one: the second by one and a
      // half, and the diners earn less.
      {"a second car park", {{2, 2, 5}, {1, 3, 5}, {3, 5, 5}}, {3, 5, 6}},
      {"a diner on an empty board", {}, {1, 8, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Two plays alike to the moment of the decision, one week in; the
    // forecast is asked in one of them, as the player would.
    Play without;
    Play with;
    for (Play* play : {&without, &with}) {
      for (const Placing& p : c.standing) play->Build(p);
      play->PlayToClose();
    }
    BuildForecast forecast;
    const std::optional<BuildEffect> effect = forecast.Effect(
        without.session(), c.one_more.c, c.one_more.row, c.one_more.column);
    ASSERT_TRUE(effect.has_value());
    with.Build(c.one_more);
    // Four passes after the building went up, as the forecast's rounds.
    for (int week = 0; week < 2; ++week) {
      without.PlayToClose();
      with.PlayToClose();
    }
    const WeekTotals a = without.Booked();
    const WeekTotals b = with.Booked();
    EXPECT_EQ(effect->patrons, b.patrons - a.patrons);
    EXPECT_DOUBLE_EQ(effect->income, b.income - a.income);
    EXPECT_DOUBLE_EQ(effect->opcost, b.opcost - a.opcost);
    // The case means something: the building changes the week's figures.
    EXPECT_NE(*effect, BuildEffect{});
  }
}

TEST(BuildForecastTest, ASquareThatCannotTakeItHasNoFigures) {
  Play play;
  play.Build({1, 3, 5});
  play.PlayToClose();
  BuildForecast forecast;
  EXPECT_FALSE(forecast.Effect(play.session(), 1, 2, 5));  // the verge
  EXPECT_FALSE(forecast.Effect(play.session(), 1, 3, 5));  // taken
  EXPECT_FALSE(forecast.Effect(play.session(), 1, 6, 6));  // bare ground
  EXPECT_FALSE(forecast.Effect(play.session(), 9, 4, 4));  // no such
  EXPECT_TRUE(forecast.Effect(play.session(), 2, 2, 5));   // a pump
}

// Every square asked about in one week is tried from the same state, the
// board as it stood when first asked: the answers agree with trials made at
// that moment, though the level plays on between the questions.
TEST(BuildForecastTest, AWeeksQuestionsAreAskedOfOneBoard) {
  Play play;
  play.Build({2, 2, 5});
  play.Build({1, 3, 5});
  play.PlayToClose();
  BuildForecast kept;
  BuildForecast fresh;
  const Placing squares[] = {{1, 4, 5}, {1, 3, 6}, {2, 2, 6}, {3, 9, 9}};
  std::vector<BuildEffect> expected;
  for (const Placing& p : squares) {
    const std::optional<BuildTrial> trial =
        fresh.TryOneMore(play.session(), p.c, p.row, p.column);
    ASSERT_TRUE(trial.has_value());
    expected.push_back(
        {trial->with_one_more.patrons - trial->as_it_stands.patrons,
         trial->with_one_more.income - trial->as_it_stands.income,
         trial->with_one_more.opcost - trial->as_it_stands.opcost});
  }
  ASSERT_TRUE(kept.Effect(play.session(), 1, 4, 5));
  // Three ticks on, within the same week.
  for (int tick = 0; tick < 3; ++tick) {
    play.session().Turn();
    ASSERT_EQ(play.session().Tick().kind, TickResult::Kind::kTicked);
  }
  for (std::size_t i = 0; i < std::size(squares); ++i) {
    const Placing& p = squares[i];
    EXPECT_EQ(kept.Effect(play.session(), p.c, p.row, p.column), expected[i])
        << i;
  }
}

// What the player reads before building: the price, the week's booking
// after upkeep and the patrons, in words.
TEST(BuildForecastTest, TheReadoutTellsPriceEarningsAndPatrons) {
  Play play;
  const struct {
    std::optional<BuildEffect> effect;
    bool patrons;
    const char* text;
  } cases[] = {
      {BuildEffect{14, 64.4, 20}, true,
       "Diner: $500, earns about $44 a week after upkeep and brings about 14 "
       "patrons"},
      {BuildEffect{1, 20.5, 0}, true,
       "Diner: $500, earns about $20 a week after upkeep and brings about 1 "
       "patron"},
      {BuildEffect{-3, 10, 25}, true,
       "Diner: $500, loses about $15 a week after upkeep and costs about 3 "
       "patrons"},
      {BuildEffect{-1, 0, 0}, true,
       "Diner: $500, earns nothing a week after upkeep and costs about 1 "
       "patron"},
      {BuildEffect{0, 20, 20.4}, true,
       "Diner: $500, earns nothing a week after upkeep and brings no one new"},
      {BuildEffect{-3, 10, 25}, false,
       "Diner: $500, loses about $15 a week after upkeep"},
      {std::nullopt, true, "Diner: $500"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ForecastText(play.session(), 1, c.effect, c.patrons), c.text);
  }
}

// Over a free square whose ground takes the chosen component, the readout
// adds the forecast to the ground's reading; over ground that refuses it,
// or without a forecast, the reading is as it was.
TEST(BuildForecastTest, TheSquaresReadoutAddsTheForecastWhereItCouldStand) {
  Play play;
  play.Build({2, 2, 5});
  play.Build({1, 3, 5});  // the Diner stays chosen
  play.PlayToClose();
  BuildForecast forecast;
  const auto outlook = [&](int row, int column) -> BuildOutlook {
    return [&, row, column](int c) {
      return forecast.Effect(play.session(), c, row, column);
    };
  };
  const std::optional<BuildEffect> effect =
      forecast.Effect(play.session(), 1, 4, 5);
  ASSERT_TRUE(effect.has_value());
  EXPECT_EQ(SquareReadout(play.session(), 4, 5, outlook(4, 5)),
            "Lot: Diner, Pump, Car Park \u2014 " +
                ForecastText(play.session(), 1, effect));
  EXPECT_EQ(SquareReadout(play.session(), 4, 5), "Lot: Diner, Pump, Car Park");
  EXPECT_EQ(SquareReadout(play.session(), 2, 6, outlook(2, 6)),
            "Verge: Pump, Car Park");
}

}  // namespace
}  // namespace korvane
