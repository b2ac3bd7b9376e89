// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing a level: the run loop's cadence, the clock's weeks, building and
// destroying, and requests between buildings.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/board_side.h"
#include "board/view/game_grid.h"
#include "components/comp_record.h"
#include "components/view/comp_bar.h"
#include "game/level_controller.h"
#include "game/view/done_level_dialog.h"
#include "game/view/korvane.h"
#include "game/view/player_actions.h"
#include "host/qt/image_element.h"
#include "host/qt/scripted_host.h"
#include "temp_data.h"

namespace korvane {
namespace {

ComponentFixture Shop(int income = 0, int suspect = 0) {
  return {"Shop",
          "Shp",
          {"Income, I, C, " + std::to_string(income), "Opcost, I, C, 0",
           "Patrons, I, C, 0", "Suspect, I, C, " + std::to_string(suspect)},
          {},
          {},
          {}};
}

// One level played on a scripted host. `on_yield` is called at every yield
// while the run loop runs; the level is shut down when it returns true.
class Play {
 public:
  explicit Play(const LevelFixture& level)
      : data_(level),
        host_(DataFolder(data_.dir())),
        game_(host_, controller_),
        ends_(game_) {
    game_.InitBoard();
    host_.SetDefaultDialogAnswer([this](QDialog& dialog) {
      if (dialog.objectName() == "DoneLevel") {
        auto& done = static_cast<DoneLevelDialog&>(dialog);
        headings_.push_back(done.Label1()->text().toStdString());
        ScriptedHost::Press(
            done_answers_.empty() ? "Command2" : done_answers_.front())(dialog);
        if (!done_answers_.empty()) done_answers_.erase(done_answers_.begin());
      } else {
        ScriptedHost::Press("Command1")(dialog);
      }
    });
  }

  void Run(std::function<bool(bool clock_moved)> on_yield) {
    host_.SetYieldHook([this, on_yield](bool clock_moved) {
      if (game_.run_state() == RunState::kGo && on_yield(clock_moved))
        game_.ShutDown();
    });
    game_.PlayLevel(1);
    for (const auto& m : host_.messages()) ADD_FAILURE() << m.text;
  }

  // How each level ended, as the controller tells it, and the tick.
  class Ends : public LevelObserver {
   public:
    explicit Ends(Korvane& game) : game_(game) {
      game_.controller().AddObserver(this);
    }
    ~Ends() override { game_.controller().RemoveObserver(this); }
    void LevelEnded(const LevelEnd& end) override {
      const char* how = end.outcome == LevelOutcome::kWon      ? "won"
                        : end.outcome == LevelOutcome::kRaided ? "raided"
                                                               : "out of time";
      told.push_back(std::string(how) + " at tick " +
                     std::to_string(game_.TickCount()));
    }
    std::vector<std::string> told;

   private:
    Korvane& game_;
  };

  const std::vector<std::string>& endings() const { return ends_.told; }

  TempData data_;
  ScriptedHost host_;
  LevelController controller_{host_};
  Korvane game_;
  Ends ends_;
  // The heading of each level-end window shown.
  std::vector<std::string> headings_;
  std::vector<std::string> done_answers_;
};

TEST(PlayTest, OnePassRunsInEachPassIntervalAndNoneBetween) {
  LevelFixture level;
  level.goals = {"Income, 100"};
  Play play(level);
  std::vector<int64_t> passes_at_tick;
  play.Run([&](bool clock_moved) {
    if (clock_moved) passes_at_tick.push_back(play.game_.session().passes());
    return play.game_.TickCount() >= 12;
  });
  // Recorded right after ticks 1 to 12, before the loop's next turn: the
  // passes of counts 0, 5 and 10 only.
  EXPECT_EQ(passes_at_tick,
            (std::vector<int64_t>{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3}));
}

TEST(PlayTest, WeeksBeginAtTickFiveAndTheTimeLimitEndsTheLevel) {
  for (int limit : {1, 2, 4}) {
    LevelFixture level;
    level.goals = {"Income, 100"};
    level.week_limit = limit;
    Play play(level);
    // Each week number and the tick it began at; the window's line shows
    // the week.
    std::vector<std::pair<int, int>> weeks;
    play.Run([&](bool) {
      const Korvane& g = play.game_;
      if (weeks.empty() || weeks.back().first != g.WeekNumber()) {
        weeks.push_back({g.WeekNumber(), g.TickCount()});
        EXPECT_EQ(g.Week()->text().toStdString(),
                  "Week " + std::to_string(g.WeekNumber()));
      }
      return false;
    });
    EXPECT_EQ(weeks.front(), std::make_pair(1, 0));
    if (limit > 1) {
      EXPECT_EQ(weeks[1], std::make_pair(2, 5));
    }
    EXPECT_EQ(play.endings(),
              std::vector<std::string>{"out of time at tick " +
                                       std::to_string(10 * limit - 5)});
    // The window tells it as a loss.
    EXPECT_EQ(play.headings_, std::vector<std::string>{"Sorry!"});
    EXPECT_EQ(play.game_.DoneLevel().Command1()->text(), "Retry Level");
  }
}

// A raid in the level's last week is the level's outcome; both level-end
// windows show, the raid first, and the second's choice decides.
TEST(PlayTest, RaidAndTimeLimitInOneWeekShowBothEnds) {
  LevelFixture level;
  level.comps = {Shop(0, 10)};
  level.goals = {"Income, 100"};
  level.week_limit = 1;
  level.raid_limit = 5;
  Play play(level);
  play.done_answers_ = {"Command2", "Command2"};  // quit, twice
  int quits = 0;
  // The control raises QuitGame again when it is destroyed, after the
  // counter: the connection ends with `counting`.
  QObject counting;
  QObject::connect(&play.game_, &Korvane::QuitGame, &counting,
                   [&] { ++quits; });
  bool built = false;
  play.Run([&](bool) {
    if (!built) built = PlayerBuild(play.game_, "Shop", 1, 1).empty();
    return false;
  });
  EXPECT_TRUE(built);
  EXPECT_EQ(play.endings(), (std::vector<std::string>{
                                "raided at tick 5", "out of time at tick 5"}));
  EXPECT_EQ(play.headings_, (std::vector<std::string>{"Busted!", "Sorry!"}));
  EXPECT_EQ(play.game_.session().outcome(), LevelOutcome::kRaided);
  EXPECT_EQ(quits, 1);
}

TEST(PlayTest, TotalsEqualToTheirThresholdsDoNotCount) {
  LevelFixture level;
  level.comps = {Shop(30, 5)};
  level.goals = {"Income, 30"};
  level.week_limit = 1;
  level.raid_limit = 5;
  Play play(level);
  int goals_met = -1;
  play.game_.set_week_observer([&] { goals_met = play.game_.GoalsMet(); });
  bool built = false;
  play.Run([&](bool) {
    if (!built) built = PlayerBuild(play.game_, "Shop", 1, 1).empty();
    return false;
  });
  EXPECT_EQ(goals_met, 0);
  EXPECT_EQ(play.endings(), std::vector<std::string>{"out of time at tick 5"});
  EXPECT_EQ(play.game_.BudgetAmount(), 4930);  // 5000 - 100 + 30
  EXPECT_EQ(play.game_.Budget()->text(), "$ 4930");
}

TEST(PlayTest, APausedGameCountsNoTickRunsNoPassButCanBeWon) {
  LevelFixture level;
  level.comps = {Shop(50)};
  level.goals = {"Income, 40"};
  Play play(level);
  int64_t passes_when_paused = -1;
  int ticks_when_paused = -1;
  int waits_paused = 0;
  play.Run([&](bool clock_moved) {
    Korvane& g = play.game_;
    if (g.PlacedBlocks().PlacedCount() == 0) {
      EXPECT_EQ(PlayerBuild(g, "Shop", 2, 2), "");
    }
    if (clock_moved && g.TickCount() == 5 && !g.Paused()) {
      // The week just closed with its goal met; pause before the next turn.
      g.TogglePause();
      passes_when_paused = g.session().passes();
      ticks_when_paused = g.TickCount();
    } else if (g.Paused() && clock_moved) {
      ++waits_paused;
    }
    return false;
  });
  EXPECT_EQ(play.endings(), std::vector<std::string>{"won at tick 5"});
  EXPECT_EQ(play.headings_, std::vector<std::string>{"Congratulations!"});
  EXPECT_TRUE(play.game_.Paused());
  EXPECT_EQ(play.game_.session().passes(), passes_when_paused);
  EXPECT_EQ(ticks_when_paused, 5);
}

TEST(PlayTest, TheRepeatFactorScalesEachFurtherBuilding) {
  LevelFixture level;
  level.comps = {Shop()};
  level.comps[0].level_record = "1, 4, 0, 0, 0, -0.25";
  Play play(level);
  std::vector<double> families;
  play.Run([&](bool clock_moved) {
    Korvane& g = play.game_;
    if (!clock_moved) return false;
    families.push_back(g.session().PatronWeights()[0]);
    int n = g.PlacedBlocks().PlacedCount();
    if (n == 7) return true;
    EXPECT_EQ(PlayerBuild(g, "Shop", 1, n + 1), "");
    return false;
  });
  // Each tick counts the buildings standing: 0, 1, 2, ... of them.
  EXPECT_EQ(families, (std::vector<double>{0, 4, 7, 9, 10, 10, 9, 7}));
}

TEST(PlayTest, BuildingRules) {
  struct Case {
    const char* what;
    int budget;
    std::string price;
    bool pause;
    int row, column;
    std::string refusal;
    int budget_after;
  } cases[] = {
      {"price equal to the budget", 100, "100", false, 1, 1, "", 0},
      {"one below the price", 99, "100", false, 1, 1, "not enough money", 99},
      {"paused", 1000, "100", true, 1, 1, "the game is paused", 1000},
      {"ground that takes nothing", 1000, "100", false, 15, 3,
       "the ground does not take it", 1000},
      {"ground that names it", 1000, "100", false, 3, 15, "", 900},
      {"a half charged to even down", 1000, "99.5", false, 1, 1, "", 900},
      {"a half charged to even up", 1000, "98.5", false, 1, 1, "", 902},
  };
  for (const Case& c : cases) {
    LevelFixture level;
    level.comps = {Shop()};
    level.comps[0].level_record = c.price + ", 0, 0, 0, 0, 0";
    level.budget = c.budget;
    level.named_accepts = "1\nShop";
    Play play(level);
    play.Run([&](bool) {
      if (c.pause) play.game_.TogglePause();
      EXPECT_EQ(PlayerBuild(play.game_, "Shop", c.row, c.column), c.refusal)
          << c.what;
      return true;
    });
    EXPECT_EQ(play.game_.BudgetAmount(), c.budget_after) << c.what;
    // The window shows it in the signed style: "$ 0" for a budget spent.
    EXPECT_EQ(play.game_.Budget()->text().toStdString(),
              "$ " + std::to_string(c.budget_after))
        << c.what;
    int built = play.game_.PlacedBlocks().PlacedCount();
    EXPECT_EQ(built, c.refusal.empty() ? 1 : 0) << c.what;
    // The build sound plays only for a building placed.
    int sounds = 0;
    for (const std::string& s : play.host_.sounds_played()) {
      sounds += s == "comps\\build.wav";
    }
    EXPECT_EQ(sounds, built) << c.what;
  }
}

TEST(PlayTest, ASecondClickOnTheHighlightBuildsNothingMore) {
  LevelFixture level;
  level.comps = {Shop()};
  Play play(level);
  play.Run([&](bool) {
    Korvane& g = play.game_;
    // The pointer over (4, 4) with the Shop picked, and a click.
    g.CompBar1()->Component_MouseDown(1, 1, 0, 0, 0);
    emit g.GameGrid1()->Cell(3 * kBoardSide + 3)->MouseMove(0, 0, 0, 0);
    emit g.SLight()->Click();
    EXPECT_EQ(g.PlacedBlocks().BlockMap(4, 4), 1);
    emit g.SLight()->Click();  // the highlight still lies under the building
    EXPECT_EQ(ActionResultText(g.last_build()),
              std::string("the square is taken"));
    g.CompBar1()->RaiseAll();
    emit g.SLight()->Click();  // nothing chosen: nothing built, nothing paid
    return true;
  });
  EXPECT_EQ(play.game_.PlacedBlocks().PlacedCount(), 1);
  EXPECT_EQ(play.game_.BudgetAmount(), 4900);
}

TEST(PlayTest, DestroyRenumbersAndFreesTheSquare) {
  LevelFixture level;
  level.comps = {Shop()};
  Play play(level);
  play.Run([&](bool) {
    Korvane& g = play.game_;
    for (int column = 1; column <= 3; ++column) {
      EXPECT_EQ(PlayerBuild(g, "Shop", 5, column), "");
    }
    EXPECT_EQ(PlayerDestroy(g, 5, 2), "");
    EXPECT_EQ(g.PlacedBlocks().Entry(1).unit, 1);
    EXPECT_EQ(g.PlacedBlocks().Entry(3).unit, 2);
    EXPECT_EQ(g.PlacedBlocks().Entry(2).row, -1);
    EXPECT_FALSE(g.Block(2)->isVisible());
    EXPECT_EQ(PlayerBuild(g, "Shop", 5, 2), "");
    EXPECT_EQ(g.PlacedBlocks().Entry(4).unit, 3);
    EXPECT_EQ(PlayerDestroy(g, 7, 7), "no building there");
    EXPECT_EQ(g.PlacedBlocks().CheckInvariants(
                  [&](int c) { return g.CompBar1()->record(c)->UnitNo; }, 1),
              "");
    return true;
  });
  EXPECT_EQ(play.game_.BudgetAmount(), 4600);  // nothing paid back
}

// A buyer that wants `want` units of Goods within `reach`, and stores that
// reply Goods with stocks given per building through their Stock attribute.
LevelFixture Market(const std::string& want, const std::string& reach) {
  ComponentFixture buyer{"Buyer",
                         "Buy",
                         {"Got, I, C, 0"},
                         {"Goods\n" + want + "\n" + reach + "\n0"},
                         {},
                         {}};
  ComponentFixture store{
      "Store", "Sto", {"Goods, N, C, 0"}, {}, {"Goods, 1\nGot\n2"}, {}};
  LevelFixture level;
  level.comps = {buyer, store};
  return level;
}

struct MarketResult {
  double got = 0;
  std::vector<double> stocks;
};

// Places the buyer and the stores (with their stocks) at count 0 and reads
// the outcome after the pass of count 5.
MarketResult RunMarket(const LevelFixture& level, std::pair<int, int> buyer,
                       std::vector<std::tuple<int, int, double>> stores) {
  Play play(level);
  MarketResult result;
  play.Run([&](bool clock_moved) {
    Korvane& g = play.game_;
    VarTable& vars = g.CompBar1()->VarTable1();
    if (g.PlacedBlocks().PlacedCount() == 0) {
      EXPECT_EQ(PlayerBuild(g, "Buyer", buyer.first, buyer.second), "");
      int unit = 0;
      for (const auto& [row, column, stock] : stores) {
        EXPECT_EQ(PlayerBuild(g, "Store", row, column), "");
        vars.SetArray("Sto.Goods", static_cast<int16_t>(++unit), stock);
      }
      return false;
    }
    if (clock_moved && g.TickCount() == 6) {
      result.got = vars.GetArray("Buy.Got", 1);
      for (std::size_t u = 1; u <= stores.size(); ++u) {
        result.stocks.push_back(
            vars.GetArray("Sto.Goods", static_cast<int16_t>(u)));
      }
      return true;
    }
    return false;
  });
  return result;
}

TEST(PlayTest, RequestsAreServedNearestFirst) {
  // Above (distance 1, found first) has 3.6, right has 10: 3 then 2.
  MarketResult r =
      RunMarket(Market("5", "2"), {8, 8}, {{8, 9, 10}, {7, 8, 3.6}});
  EXPECT_EQ(r.stocks, (std::vector<double>{8, 0}));
  EXPECT_EQ(r.got, 10);  // five units, each adding 2
}

TEST(PlayTest, ReachLimitsTheSearchAndTheBoardWraps) {
  struct Case {
    std::string reach;
    std::pair<int, int> buyer;
    std::vector<std::tuple<int, int, double>> stores;
    std::vector<double> after;
  } cases[] = {
      {"1", {8, 8}, {{8, 9, 10}}, {10}},                 // reach 1: itself only
      {"2", {8, 8}, {{8, 9, 10}}, {5}},                  // a neighbour
      {"2", {8, 8}, {{8, 10, 10}, {8, 9, 0}}, {10, 0}},  // two away: no
      {"3", {8, 8}, {{8, 10, 10}, {8, 9, 0}}, {5, 0}},
      {"2", {8, 14}, {{8, 1, 10}, {7, 14, 0}}, {10, 0}},  // column 15 is empty
      {"2", {1, 1}, {{14, 1, 10}}, {10}},  // row 15 is empty: no wrap there
  };
  for (const Case& c : cases) {
    MarketResult r = RunMarket(Market("5", c.reach), c.buyer, c.stores);
    EXPECT_EQ(r.stocks, c.after) << "reach " << c.reach;
  }
}

TEST(PlayTest, TheBoardWrapsFromColumnFifteenToColumnOne) {
  LevelFixture level = Market("5", "2");
  level.named_accepts = "1\nBuyer";
  MarketResult r = RunMarket(level, {8, 15}, {{8, 1, 10}});
  EXPECT_EQ(r.stocks, std::vector<double>{5});
}

TEST(PlayTest, AFullBoardPlaysAWeek) {
  LevelFixture level;
  level.comps = {Shop(1)};
  level.comps[0].functions = {"Income\n[Shp.Income(#n)]+1"};
  level.comps[0].level_record = "1, 1, 1, 1, 1, 0";
  level.named_accepts = "1\nShop";
  Play play(level);
  play.Run([&](bool clock_moved) {
    Korvane& g = play.game_;
    if (g.PlacedBlocks().PlacedCount() == 0) {
      for (int row = 1; row <= 14; ++row) {
        for (int column = 1; column <= 15; ++column) {
          EXPECT_EQ(PlayerBuild(g, "Shop", row, column), "");
        }
      }
    }
    return clock_moved && g.TickCount() == 15;
  });
  Korvane& g = play.game_;
  EXPECT_EQ(g.PlacedBlocks().PlacedCount(), 210);
  EXPECT_EQ(g.WeekNumber(), 3);
  EXPECT_EQ(g.PlacedBlocks().CheckInvariants(
                [&](int c) { return g.CompBar1()->record(c)->UnitNo; }, 1),
            "");
  // Passes at counts 0 (before the buildings), 5 and 10 each added 1.
  EXPECT_EQ(g.CompBar1()->VarTable1().GetArray("Shp.Income", 210), 3);
}

}  // namespace
}  // namespace korvane
