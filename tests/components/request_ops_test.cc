// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Requests, replies, transfers between buildings and releases of states.
#include <array>
#include <cstdint>
#include <string>

#include "component_engine_env.h"
#include "host/numbers.h"

namespace korvane {
namespace {

class RequestOpsTest : public ComponentEngineEnv {
 protected:
  // Component 1, the requester "Cafe" (Caf): wants Beans and Milk.
  // Component 2, the provider "Roaster" (Rst): replies Beans, with an item
  // on the requester's Cups (2 a unit) and one on its Tab that reads the
  // provider's stock as it falls. Both get three units.
  void SetUp() override {
    ComponentText cafe = ComponentText::Named("Cafe", "Caf");
    cafe.attbs = "Attributes, 3\nCups, I, C, 0\nTab, N, C, 0\nWant, N, C, 0\n";
    cafe.reqs =
        "Requests, 2\nBeans\n[Caf.Want(#n)]\n#x+#y\n0\n"
        "Milk\n1\n2\n1\nfrom\nthe dairy, fresh\n";
    Load(cafe, "comps\\cafe.cmp");
    ComponentText roaster = ComponentText::Named("Roaster", "Rst");
    roaster.attbs = "Attributes, 2\nBeans, N, C, 0\nSacks, N, C, 0\n";
    roaster.plis =
        "Replies, 3\nSacks, 0\nBeans, 1\nCups\n99\n"
        "Beans, 2\nCups\n2\nTab\n[Rst.Beans(#n)]+#x+#y\n";
    Load(roaster, "comps\\roaster.cmp");
    for (int16_t c : {1, 2}) {
      engine().SetCompClicked(c);
      for (int i = 0; i < 3; ++i) engine().AddUnit();
    }
  }

  double Get(const std::string& array, int16_t unit) {
    return vars().GetArray(array, unit);
  }
};

TEST_F(RequestOpsTest, Accessors) {
  EXPECT_EQ(engine().GetReqNo(1), 2);
  EXPECT_EQ(engine().GetRequest(1, 1), "Beans");
  EXPECT_EQ(engine().GetRequest(1, 2), "Milk");
  EXPECT_EQ(engine().GetPliNo(1), 0);
  EXPECT_EQ(engine().GetPliNo(2), 3);
  EXPECT_EQ(engine().GetReply(2, 1), "Sacks");
  EXPECT_EQ(engine().GetReply(2, 3), "Beans");
  EXPECT_EQ(engine().GetReqNo(2), 0);
  // Beyond the tables: nothing.
  EXPECT_EQ(engine().GetRequest(1, 3), "");
  EXPECT_EQ(engine().GetRequest(3, 1), "");
  EXPECT_EQ(engine().GetReply(2, 0), "");
  EXPECT_EQ(engine().GetReqNo(0), 0);
  EXPECT_EQ(engine().GetPliNo(21), 0);
  EXPECT_EQ(engine().GetRAmt(1, 3, 1, 1, 1), 0);
}

struct AmountCase {
  double want;
  int16_t amount;
};

class GetRAmtTest : public RequestOpsTest,
                    public testing::WithParamInterface<AmountCase> {};

TEST_P(GetRAmtTest, TheAmountIsRoundedDownAndSaturates) {
  vars().SetArray("Caf.Want", 2, GetParam().want);
  EXPECT_EQ(engine().GetRAmt(1, 1, 5, 6, 2), GetParam().amount);
}

INSTANTIATE_TEST_SUITE_P(Amounts, GetRAmtTest,
                         testing::Values(AmountCase{3.5, 3},
                                         AmountCase{3.999, 3},
                                         AmountCase{-0.5, -1}, AmountCase{0, 0},
                                         AmountCase{32767.9, 32767},
                                         AmountCase{1e9, 32767},
                                         AmountCase{-1e9, -32768}));

TEST_F(RequestOpsTest, TheReachBindsRowAndColumn) {
  EXPECT_EQ(engine().GetRMax(1, 1, 5, 6, 2), 11);  // #x + #y
  EXPECT_EQ(engine().GetRMax(1, 2, 5, 6, 2), 2);
}

struct TransferCase {
  const char* label;
  double stock;
  int16_t want;
  int16_t moved;
  double stock_after;
  double cups_after;
};

class DoRequestTest : public RequestOpsTest,
                      public testing::WithParamInterface<TransferCase> {};

TEST_P(DoRequestTest, MovesWholeUnitsUpToWhatIsWanted) {
  const TransferCase& c = GetParam();
  vars().SetArray("Rst.Beans", 2, c.stock);
  vars().SetArray("Caf.Cups", 3, 1);
  EXPECT_EQ(engine().DoRequest(1, 3, 2, 2, "Beans", c.want), c.moved);
  EXPECT_EQ(Get("Rst.Beans", 2), c.stock_after);
  EXPECT_EQ(Get("Caf.Cups", 3), c.cups_after);
  // Nothing else moves.
  EXPECT_EQ(Get("Caf.Cups", 2), 0);
  EXPECT_EQ(Get("Rst.Beans", 1), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Transfers, DoRequestTest,
    testing::Values(
        // The last reply named Beans serves, its item 2 a unit.
        TransferCase{"FractionLostAtOnce", 3.6, 5, 3, 0, 7},
        TransferCase{"StockLargerThanWanted", 10, 2, 2, 8, 5},
        TransferCase{"StockSmallerThanWanted", 2, 4, 2, 0, 5},
        TransferCase{"FractionLostWhenAllGo", 4.7, 4, 4, 0, 9},
        TransferCase{"NothingWanted", 10, 0, 0, 10, 1},
        TransferCase{"NegativeWant", 10, -2, -2, 10, 1},
        TransferCase{"EmptyStock", 0.5, 3, 0, 0.5, 1},
        // A stock below 0 gives its own (negative) whole part back and
        // keeps its value.
        TransferCase{"NegativeStock", -2.5, 3, -3, -2.5, 1},
        TransferCase{"HugeNegativeStock", -1e9, 3, -32768, -1e9, 1}),
    [](const testing::TestParamInfo<TransferCase>& info) {
      return std::string(info.param.label);
    });

TEST_F(RequestOpsTest, ItemsAreEvaluatedAnewForEveryUnitMoved) {
  vars().SetArray("Rst.Beans", 1, 5);
  EXPECT_EQ(engine().DoRequest(1, 1, 2, 1, "Beans", 3), 3);
  // Tab adds the stock left after each unit, with 0 for #x and #y: 4+3+2.
  EXPECT_EQ(Get("Caf.Tab", 1), 9);
  EXPECT_EQ(Get("Caf.Cups", 1), 6);
  EXPECT_EQ(Get("Rst.Beans", 1), 2);
}

TEST_F(RequestOpsTest, TwoProvidersServeARequestInTurn) {
  // Wants 5: the nearer provider holds 3.6 and gives 3, the farther one 10
  // and gives 2; each unit adds 2 cups.
  vars().SetArray("Rst.Beans", 1, 3.6);
  vars().SetArray("Rst.Beans", 2, 10);
  int16_t left = 5;
  left -= engine().DoRequest(1, 1, 2, 1, "Beans", left);
  EXPECT_EQ(left, 2);
  left -= engine().DoRequest(1, 1, 2, 2, "Beans", left);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(Get("Rst.Beans", 1), 0);
  EXPECT_EQ(Get("Rst.Beans", 2), 8);
  EXPECT_EQ(Get("Caf.Cups", 1), 10);
}

TEST_F(RequestOpsTest, AResourceWithoutAReplyStillLeavesTheStock) {
  // The roaster has a Sacks reply without items and no reply named Cups.
  vars().SetArray("Rst.Sacks", 1, 4);
  EXPECT_EQ(engine().DoRequest(1, 1, 2, 1, "Sacks", 3), 3);
  EXPECT_EQ(Get("Rst.Sacks", 1), 1);
  EXPECT_EQ(Get("Caf.Cups", 1), 0);
  EXPECT_EQ(engine().DoRequest(1, 1, 2, 1, "Cups", 3), 0);  // no such stock
}

TEST_F(RequestOpsTest, AStrayUnitMovesNothing) {
  vars().SetArray("Rst.Beans", 1, 4);
  EXPECT_EQ(engine().DoRequest(1, 0, 2, 1, "Beans", 3), 0);
  EXPECT_EQ(engine().DoRequest(1, 1, 2, 501, "Beans", 3), 0);
  EXPECT_EQ(engine().DoRequest(1, 1, 3, 1, "Beans", 3), 0);
  EXPECT_EQ(Get("Rst.Beans", 1), 4);
}

// ---- Releases ----

class DoReleasesTest : public ComponentEngineEnv {
 protected:
  // A lamp that releases Glow: amount [Lmp.Power(#n)], radius
  // [Lmp.Reach(#n)]; two units.
  void SetUp() override {
    ComponentText lamp = ComponentText::Named("Lamp", "Lmp");
    lamp.attbs = "Attributes, 2\nPower, N, C, 0\nReach, N, C, 0\n";
    lamp.states = "States, 1\nGlow\n";
    lamp.rels =
        "Releases, 2\nGlow\n[Lmp.Power(#n)]\n[Lmp.Reach(#n)]\n"
        "Dark\n5\n1\n";  // Dark has no map: its release is lost
    Load(lamp, "comps\\lamp.cmp");
    engine().SetCompClicked(1);
    engine().AddUnit();
    engine().AddUnit();
  }

  void Release(int16_t y, int16_t x, double power, double reach) {
    vars().SetArray("Lmp.Power", 2, power);
    vars().SetArray("Lmp.Reach", 2, reach);
    engine().ClearAll();
    engine().DoReleases(y, x, 1, 2);
  }

  double Glow(int y, int x) { return vars().Get2Array("Glow", y, x); }

  double BoardTotal() {
    double total = 0;
    for (int y = 1; y <= 15; ++y) {
      for (int x = 1; x <= 15; ++x) total += Glow(y, x);
    }
    return total;
  }
};

TEST_F(DoReleasesTest, APyramidAroundTheBuilding) {
  Release(8, 8, 6, 2);
  for (int y = 1; y <= 15; ++y) {
    for (int x = 1; x <= 15; ++x) {
      int t = std::max(std::abs(y - 8), std::abs(x - 8));
      double expected = t == 0 ? 6 : t == 1 ? 4 : t == 2 ? 2 : 0;
      EXPECT_EQ(Glow(y, x), expected) << y << "," << x;
    }
  }
  EXPECT_EQ(Glow(16, 16), 0);  // nothing off the board
}

TEST_F(DoReleasesTest, ReleasesAddUp) {
  Release(8, 8, 6, 2);
  engine().DoReleases(8, 9, 1, 2);
  EXPECT_EQ(Glow(8, 8), 10);
  EXPECT_EQ(Glow(8, 9), 10);
  EXPECT_EQ(Glow(8, 11), 2);
}

struct WrapCase {
  int16_t y, x;
  double reach;
  std::array<int, 5> rows;  // rows that receive, 0 for none
};

class ReleaseWrapTest : public DoReleasesTest,
                        public testing::WithParamInterface<WrapCase> {};

TEST_P(ReleaseWrapTest, TheSquareWrapsRoundTheBoard) {
  const WrapCase& c = GetParam();
  Release(c.y, c.x, 10, c.reach);
  auto receives = [&](int v) {
    for (int r : c.rows) {
      if (r == v) return true;
    }
    return false;
  };
  for (int y = 1; y <= 15; ++y) {
    for (int x = 1; x <= 15; ++x) {
      // The same wrap applies to columns, with the same offsets.
      int xs = (x - c.x + c.y + 14) % 15 + 1;
      bool inside = receives(y) && receives(xs);
      EXPECT_EQ(Glow(y, x) > 0, inside) << y << "," << x;
    }
  }
  EXPECT_DOUBLE_EQ(BoardTotal(), [&] {
    double share = 10 / (RoundHalfEven(c.reach) + 1);
    double total = 0;
    for (int k = 0; k <= RoundHalfEven(c.reach); ++k) {
      total += (2 * k + 1) * (2 * k + 1) * share;
    }
    return total;
  }());
}

INSTANTIATE_TEST_SUITE_P(
    Corners, ReleaseWrapTest,
    testing::Values(WrapCase{1, 1, 1, {15, 1, 2, 0, 0}},
                    WrapCase{1, 1, 2, {14, 15, 1, 2, 3}},
                    WrapCase{15, 15, 1, {14, 15, 1, 0, 0}},
                    // A radius of 2.5 rounds to 2, 1.5 to 2.
                    WrapCase{8, 1, 2.5, {6, 7, 8, 9, 10}},
                    WrapCase{8, 1, 1.5, {6, 7, 8, 9, 10}}));

TEST_F(DoReleasesTest, ANegativeRadiusReleasesNothing) {
  Release(8, 8, 6, -1);
  EXPECT_EQ(BoardTotal(), 0);
  Release(8, 8, 6, -0.5);  // rounds to 0: the square itself
  EXPECT_EQ(Glow(8, 8), 6);
  EXPECT_EQ(BoardTotal(), 6);
}

TEST_F(DoReleasesTest, ARadiusWiderThanTheBoardCountsEveryCover) {
  // Radius 8 to 15 is walked cell by cell; above 15 it is counted. Either
  // way a square gets one share each time a ring's square covers it.
  for (int reach : {8, 15, 16, 40}) {
    Release(3, 14, reach + 1, reach);  // a share of 1
    std::array<std::array<int, 15>, 15> covers{};
    for (int k = 0; k <= reach; ++k) {
      for (int r = 3 - k; r <= 3 + k; ++r) {
        for (int s = 14 - k; s <= 14 + k; ++s) {
          ++covers[((r - 1) % 15 + 15) % 15][((s - 1) % 15 + 15) % 15];
        }
      }
    }
    for (int y = 1; y <= 15; ++y) {
      for (int x = 1; x <= 15; ++x) {
        ASSERT_EQ(Glow(y, x), covers[y - 1][x - 1])
            << "radius " << reach << " at " << y << "," << x;
      }
    }
  }
}

TEST_F(DoReleasesTest, AnEnormousRadiusStaysOnTheBoard) {
  Release(8, 8, 1, 1e12);  // saturates at 32767 rings
  double low = Glow(1, 1), high = Glow(1, 1);
  for (int y = 1; y <= 15; ++y) {
    for (int x = 1; x <= 15; ++x) {
      low = std::min(low, Glow(y, x));
      high = std::max(high, Glow(y, x));
    }
  }
  EXPECT_GT(low, 0);
  EXPECT_LT(high / low, 1.01);  // so many covers that the board is level
  EXPECT_EQ(Glow(16, 16), 0);
}

}  // namespace
}  // namespace korvane
