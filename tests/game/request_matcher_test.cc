// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Request matching: the order in which a building is served, on boards
// where the search reaches squares by more than one way, and what a store
// with a negative stock does. Each board is served twice, by the request
// matcher on one engine and by the reference walk (revisiting_search.h),
// which marks a square seen when it looks at it, on a second engine loaded
// alike.
#include "game/request_matcher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "board/board_side.h"
#include "component_env.h"
#include "component_text.h"
#include "components/component_engine.h"
#include "game/building_table.h"
#include "host/core_host.h"
#include "revisiting_search.h"

namespace korvane {
namespace {

// Component 1, "Buyer" (Buy): requests Goods, [Buy.Want(#n)] of them within
// [Buy.Reach(#n)]. Component 2, "Store" (Sto): replies Goods from its
// Goods; each unit adds 1 to the buyer's Got and writes the store's unit as
// the next hexadecimal digit of the buyer's Log (of buyer unit 1, modulo a
// prime beyond 16^6 on long runs). Component 3, "Wall" (Wal): only carries
// the chain of buildings. Component 4, "Trader" (Trd): replies Goods like a
// store, from its own Goods, and requests Goods twice (the second request,
// the last of that name, is the one served; [Trd.Want(#n)] + 1 of them, the
// first only within 1) and Spare, which nothing answers, within 2.
constexpr int16_t kBuyer = 1, kStore = 2, kWall = 3, kTrader = 4;

class MatchBoard {
 public:
  MatchBoard() : host_(DataFolder(folder_.path().string())) {
    ComponentText buyer = ComponentText::Named("Buyer", "Buy");
    buyer.attbs =
        "Attributes, 4\nGot, N, C, 0\nLog, N, C, 0\nWant, N, C, 0\n"
        "Reach, N, C, 0\n";
    buyer.reqs = "Requests, 1\nGoods\n[Buy.Want(#n)]\n[Buy.Reach(#n)]\n0\n";
    ComponentText store = ComponentText::Named("Store", "Sto");
    store.attbs = "Attributes, 1\nGoods, N, C, 0\n";
    store.plis =
        "Replies, 1\nGoods, 2\nGot\n1\nLog\n"
        "([Buy.Log(1)]*16+#n)%100000007-[Buy.Log(1)]\n";
    ComponentText wall = ComponentText::Named("Wall", "Wal");
    ComponentText trader = ComponentText::Named("Trader", "Trd");
    trader.attbs =
        "Attributes, 5\nGot, N, C, 0\nLog, N, C, 0\nWant, N, C, 0\n"
        "Reach, N, C, 0\nGoods, N, C, 0\n";
    trader.reqs =
        "Requests, 3\nGoods\n[Trd.Want(#n)]\n1\n0\n"
        "Goods\n[Trd.Want(#n)]+1\n[Trd.Reach(#n)]\n0\nSpare\n5\n2\n0\n";
    trader.plis = "Replies, 1\nGoods, 1\nGot\n1\n";
    const ComponentText* texts[] = {&buyer, &store, &wall, &trader};
    const char* files[] = {"buyer", "store", "wall", "trader"};
    std::filesystem::create_directories(folder_.path() / "comps");
    for (int k = 0; k < 4; ++k) {
      std::ofstream(folder_.path() / "comps" / (std::string(files[k]) + ".cmp"),
                    std::ios::binary)
          << texts[k]->Text();
      for (ComponentEngine* engine : {&bounded_, &revisited_}) {
        engine->AddComp(static_cast<int16_t>(k + 1),
                        std::string("comps\\") + files[k] + ".cmp");
      }
    }
  }

  // Places a building on both engines; returns its unit.
  int16_t Place(int16_t row, int16_t column, int16_t comp) {
    for (ComponentEngine* engine : {&bounded_, &revisited_}) {
      engine->SetCompClicked(comp);
      engine->AddUnit();
    }
    const int16_t unit = bounded_.GetCompUnit();
    EXPECT_NE(table_.Place(row, column, comp, unit), 0);
    return unit;
  }

  void Set(const std::string& array, int16_t unit, double value) {
    for (ComponentEngine* engine : {&bounded_, &revisited_}) {
      engine->VarTable1().SetArray(array, unit, value);
    }
  }

  // Builds a board from a picture whose first row and column stand on
  // (top, left), wrapping round the board: 'B' a buyer wanting `want`
  // within `reach`, '#' a wall, a digit a store holding that stock, 'n' a
  // store owing 2 (stock -2), '.' nothing. The buildings are placed (and
  // their units numbered) row by row from row 1, column 1. 'T' is a trader
  // holding 3 with the buyer's want and reach.
  void Build(int top, int left, const std::vector<std::string>& picture,
             int want, int reach) {
    char board[kBoardSide + 1][kBoardSide + 1] = {};
    for (std::size_t k = 0; k < picture.size(); ++k) {
      for (std::size_t j = 0; j < picture[k].size(); ++j) {
        board[(top - 1 + k) % kBoardSide + 1][(left - 1 + j) % kBoardSide + 1] =
            picture[k][j];
      }
    }
    for (int16_t row = 1; row <= kBoardSide; ++row) {
      for (int16_t column = 1; column <= kBoardSide; ++column) {
        const char what = board[row][column];
        if (what == 'B') {
          int16_t unit = Place(row, column, kBuyer);
          Set("Buy.Want", unit, want);
          Set("Buy.Reach", unit, reach);
        } else if (what == 'T') {
          int16_t unit = Place(row, column, kTrader);
          Set("Trd.Want", unit, want);
          Set("Trd.Reach", unit, reach);
          Set("Trd.Goods", unit, 3);
        } else if (what == '#') {
          Place(row, column, kWall);
        } else if (what == 'n' || (what >= '0' && what <= '9')) {
          int16_t unit = Place(row, column, kStore);
          Set("Sto.Goods", unit, what == 'n' ? -2 : what - '0');
        }
      }
    }
  }

  // Serves every building in the order of the table, on both engines;
  // keeps how the matcher served each and how often the reference walk
  // looked at each square.
  void ServeAll() {
    RequestMatcher matcher(bounded_, table_);
    RevisitingSearch revisiting(revisited_, table_);
    served_.clear();
    for (int i = 1; i <= table_.PlacedCount(); ++i) {
      matcher.MatchRequests(i);
      served_.push_back(matcher.last_served());
      revisiting.MatchRequests(i);
    }
    looks_ = revisiting.looks_at();
  }
  const std::vector<RequestMatcher::Served>& served() const { return served_; }
  // How often the reference walk looked at (row, column), over every call.
  int LooksAt(int row, int column) const { return looks_[row][column]; }

  // Every attribute of every unit, as one engine holds them.
  static std::vector<double> Values(ComponentEngine& engine) {
    std::vector<double> values;
    for (const char* array : {"Buy.Got", "Buy.Log", "Sto.Goods", "Trd.Got",
                              "Trd.Log", "Trd.Goods"}) {
      for (int16_t unit = 1; unit <= 225; ++unit) {
        values.push_back(engine.VarTable1().GetArray(array, unit));
      }
    }
    return values;
  }

  double Bounded(const std::string& array, int16_t unit) {
    return bounded_.VarTable1().GetArray(array, unit);
  }
  double Revisited(const std::string& array, int16_t unit) {
    return revisited_.VarTable1().GetArray(array, unit);
  }

  ComponentEngine& bounded() { return bounded_; }
  ComponentEngine& revisited() { return revisited_; }

 private:
  TempFolder folder_;
  PlainHost host_;
  ComponentEngine bounded_{host_};
  ComponentEngine revisited_{host_};
  BuildingTable table_;
  std::vector<RequestMatcher::Served> served_;
  RevisitingSearch::Looks looks_{};
};

class RequestMatcherTest : public testing::Test {
 protected:
  MatchBoard board_;
};

struct OrderCase {
  const char* label;
  int top, left;
  std::vector<std::string> picture;
  int want, reach;
  int log;  // the stores' units in the order they gave, as hex digits
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.label; }

class ServingOrderTest : public RequestMatcherTest,
                         public testing::WithParamInterface<OrderCase> {};

TEST_P(ServingOrderTest, NearestFirstAsBeforeTheSearchWasBounded) {
  const OrderCase& c = GetParam();
  board_.Build(c.top, c.left, c.picture, c.want, c.reach);
  board_.ServeAll();
  EXPECT_EQ(board_.Bounded("Buy.Log", 1), c.log);
  EXPECT_EQ(MatchBoard::Values(board_.bounded()),
            MatchBoard::Values(board_.revisited()));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ServingOrderTest,
    testing::Values(
        // Stores 1 above, 2 left, 3 right, 4 below, one unit each.
        OrderCase{
            "ReachZeroLooksAtNothing", 7, 7, {".1.", "1B1", ".1."}, 4, 0, 0},
        OrderCase{
            "ReachOneOnlyTheBuyerItself", 7, 7, {".1.", "1B1", ".1."}, 4, 1, 0},
        OrderCase{
            "AboveRightBelowLeft", 7, 7, {".1.", "1B1", ".1."}, 4, 2, 0x1342},
        OrderCase{"OnlyWhatIsWanted", 7, 7, {".1.", "1B1", ".1."}, 2, 2, 0x13},
        // Eight stores at distance 2 behind four walls, numbered row by
        // row; the four diagonal ones are reached from two walls each. Ties
        // go in the order first reached: 1, 3, 2 from the wall above, 5, 7
        // from the right, 8, 6 from below, 4 from the left.
        OrderCase{"TiesInTheOrderReached",
                  6,
                  6,
                  {"..1..", ".1#1.", "1#B#1", ".1#1.", "..1.."},
                  6,
                  3,
                  0x132578},
        // Reach 2 looks no further than distance 1: the walls.
        OrderCase{"ReachCountsSteps",
                  6,
                  6,
                  {"..1..", ".1#1.", "1#B#1", ".1#1.", "..1.."},
                  6,
                  2,
                  0},
        // Store 1 gives 2 of 5, store 2 gives 3; store 3 beyond is not asked.
        OrderCase{"AStoreGivesWhatItHas", 8, 8, {"B239"}, 5, 4, 0x11222},
        // The buyer on (1, 1): above is row 15, left is column 15, and the
        // corner (15, 15) is two steps away by either.
        OrderCase{
            "WrapsRoundTheEdges", 15, 15, {"11.", "1B1", ".1."}, 5, 3, 0x41325},
        // A wall-less gap breaks the chain.
        OrderCase{"AnEmptySquareBreaksTheChain", 8, 8, {"B#.9"}, 5, 15, 0},
        // A store that owes 2 on a line: reached once either way; the store
        // beyond it serves the debt as well as the want.
        OrderCase{"ADebtOnALine", 8, 8, {"B1n9"}, 2, 4, 0x1333}),
    [](const testing::TestParamInfo<OrderCase>& info) {
      return std::string(info.param.label);
    });

// Full boards of buyers, traders, stores and walls, every square taken:
// each search reaches most squares by many ways. Stocks are not negative
// here.
TEST_F(RequestMatcherTest, AFullBoardIsServedAsBeforeTheSearchWasBounded) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    MatchBoard board;  // a fresh pair of engines for each board
    std::mt19937 random(seed);
    for (int16_t row = 1; row <= kBoardSide; ++row) {
      for (int16_t column = 1; column <= kBoardSide; ++column) {
        const int kind = std::uniform_int_distribution<>(0, 19)(random);
        if (kind < 5) {
          const bool trades = kind < 2;
          const std::string code = trades ? "Trd" : "Buy";
          int16_t unit = board.Place(row, column, trades ? kTrader : kBuyer);
          board.Set(code + ".Want", unit,
                    std::uniform_int_distribution<>(0, 12)(random));
          board.Set(code + ".Reach", unit,
                    std::uniform_int_distribution<>(0, 16)(random));
          if (trades) {
            board.Set("Trd.Goods", unit,
                      std::uniform_int_distribution<>(0, 4)(random));
          }
        } else if (kind < 16) {
          int16_t unit = board.Place(row, column, kStore);
          board.Set("Sto.Goods", unit,
                    std::uniform_int_distribution<>(0, 6)(random) / 2.0);
        } else {
          board.Place(row, column, kWall);
        }
      }
    }
    const std::vector<double> before = MatchBoard::Values(board.bounded());
    board.ServeAll();
    const std::vector<double> after = MatchBoard::Values(board.bounded());
    EXPECT_NE(after, before);  // the board did trade
    EXPECT_EQ(after, MatchBoard::Values(board.revisited()));
  }
}

TEST_F(RequestMatcherTest, ATraderServesItselfFirst) {
  // Wants 4 + 1: 3 from its own stock, then 2 from the store above.
  board_.Build(7, 8, {"9", "T"}, 4, 2);
  board_.ServeAll();
  EXPECT_EQ(board_.Bounded("Trd.Goods", 1), 0);
  EXPECT_EQ(board_.Bounded("Sto.Goods", 1), 7);
  EXPECT_EQ(board_.Bounded("Trd.Got", 1), 5);
  EXPECT_EQ(MatchBoard::Values(board_.bounded()),
            MatchBoard::Values(board_.revisited()));
}

// A store owing 2 ('n') reached by several routes of the same length is
// queued and looked at once for each, and each look raises the want by its
// debt while something is wanted; a store beyond it serves the raised want.
// Stores on the way hold nothing ('0').
struct DebtCase {
  const char* label;
  int top, left;
  std::vector<std::string> picture;
  int want, reach;
  int debtor_row, debtor_column;
  int looks;  // at the debtor
  int got;    // by the buyer
};

void PrintTo(const DebtCase& c, std::ostream* os) { *os << c.label; }

class DebtTest : public RequestMatcherTest,
                 public testing::WithParamInterface<DebtCase> {};

TEST_P(DebtTest, EachLookAtADebtorRaisesTheWantAsTheWalkDoes) {
  const DebtCase& c = GetParam();
  board_.Build(c.top, c.left, c.picture, c.want, c.reach);
  board_.ServeAll();
  EXPECT_EQ(board_.LooksAt(c.debtor_row, c.debtor_column), c.looks);
  EXPECT_EQ(board_.Bounded("Buy.Got", 1), c.got);
  EXPECT_EQ(MatchBoard::Values(board_.bounded()),
            MatchBoard::Values(board_.revisited()));
  for (RequestMatcher::Served how : board_.served()) {
    EXPECT_NE(how, RequestMatcher::Served::kBoundedSearch);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, DebtTest,
    testing::Values(
        // Store 3 owes 2 diagonally above the buyer: through store 2 and
        // through store 4. The want rises to 1 + 2 + 2 = 5, and store 1
        // beyond it (reached twice too) gives 5.
        DebtCase{"TwoRoutes", 6, 8, {".9", "0n", "B0"}, 1, 4, 7, 9, 2, 5},
        // One row down, two columns on: three routes, the want rises to 7.
        DebtCase{"ThreeRoutes", 8, 8, {"B00", "00n9"}, 1, 5, 9, 10, 3, 7},
        // Three columns on: four routes, the want rises to 9 and the store
        // beyond gives what it has.
        DebtCase{"FourRoutes", 8, 8, {"B000", "000n9"}, 1, 6, 9, 11, 4, 9},
        // The debtor at the last distance the reach looks at; the store
        // beyond it is queued but never looked at.
        DebtCase{
            "AtTheEdgeOfTheReach", 8, 8, {"B00", "00n9"}, 1, 4, 9, 10, 3, 0},
        // One step less: the debtor is queued and never looked at.
        DebtCase{"BeyondTheReach", 8, 8, {"B00", "00n9"}, 1, 3, 9, 10, 0, 0},
        // The buyer on (15, 14): the routes cross the right edge and the
        // bottom edge to the debtor on (1, 1).
        DebtCase{"AcrossTheWrap", 15, 14, {"B00", "00n9"}, 1, 5, 1, 1, 3, 7}),
    [](const testing::TestParamInfo<DebtCase>& info) {
      return std::string(info.param.label);
    });

// A long reach over a crowded board would overflow the walk's tables: the
// building is served by the bounded search, which serves every building it
// reaches once, and the results agree where no stock is negative.
TEST_F(RequestMatcherTest, BeyondItsTablesTheWalkGivesWayToTheBoundedSearch) {
  std::vector<std::string> picture(kBoardSide, std::string(kBoardSide, '1'));
  picture[0][0] = 'B';
  board_.Build(1, 1, picture, 300, 15);
  board_.ServeAll();
  ASSERT_FALSE(board_.served().empty());
  EXPECT_EQ(board_.served().front(), RequestMatcher::Served::kBoundedSearch);
  EXPECT_EQ(board_.Bounded("Buy.Got", 1), 224);
  EXPECT_EQ(MatchBoard::Values(board_.bounded()),
            MatchBoard::Values(board_.revisited()));
}

TEST_F(RequestMatcherTest, ADebtRaisesTheWantOnlyWhileSomethingIsWanted) {
  // Store 1 (at distance 1) meets the want before store 2's debt is
  // looked at: a want that is met asks nothing more, so the debt is
  // ignored, by the bounded search as it was before.
  board_.Build(8, 8, {"B1", "#n"}, 1, 4);
  board_.Set("Sto.Goods", 1, 5);
  board_.ServeAll();
  EXPECT_EQ(board_.Bounded("Buy.Got", 1), 1);
  EXPECT_EQ(board_.Bounded("Sto.Goods", 1), 4);
  EXPECT_EQ(MatchBoard::Values(board_.bounded()),
            MatchBoard::Values(board_.revisited()));
}

}  // namespace
}  // namespace korvane
