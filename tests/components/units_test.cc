// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Units, attributes, globals and what the Info dialog shows of a unit.
#include <optional>
#include <string>
#include <vector>

#include "component_engine_env.h"
#include "host/control_error.h"

namespace korvane {
namespace {

class UnitsTest : public ComponentEngineEnv {
 protected:
  void SetUp() override { LoadFixtures(); }

  // Adds `count` units of component `c` by choosing it first, as the
  // building code does.
  void AddUnits(int16_t c, int count) {
    engine().SetCompClicked(c);
    for (int i = 0; i < count; ++i) engine().AddUnit();
  }
};

TEST_F(UnitsTest, AddUnitGivesConstantAndRandomValues) {
  PlainHost twin(DataFolder("."));  // the same seed draws the same numbers
  AddUnits(1, 2);
  EXPECT_EQ(engine().GetCompUnit(), 2);
  EXPECT_EQ(engine().record(1)->UnitNo, 2);
  for (int16_t u = 1; u <= 2; ++u) {
    // Stock is random from 10 to 20, Mood ("c" is no constant) from 1 to 3,
    // one draw per random attribute in file order.
    double stock = 10 + twin.Random() * (20 - 10);
    double mood = 1 + twin.Random() * (3 - 1);
    EXPECT_EQ(vars().GetArray("Din.Stock", u), stock);
    EXPECT_EQ(vars().GetArray("Din.Mood", u), mood);
    EXPECT_GE(stock, 10);
    EXPECT_LT(stock, 20);
    EXPECT_EQ(vars().GetArray("Din.Opcost", u), 25);
    EXPECT_EQ(vars().GetArray("Din.Patrons", u), 0);
  }
  EXPECT_EQ(engine().record(2)->UnitNo, 0);
}

TEST_F(UnitsTest, AddUnitWithNothingChosenAddsNothing) {
  engine().SetCompClicked(0);
  engine().AddUnit();
  engine().SetCompClicked(4);  // left from a level with more components
  engine().AddUnit();
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(engine().record(c)->UnitNo, 0);
  EXPECT_EQ(engine().GetCompUnit(), 0);
}

TEST_F(UnitsTest, TheFiveHundredAndFirstUnitIsRefused) {
  AddUnits(3, 500);
  vars().SetArray("Frm.Food", 500, 42);
  try {
    engine().AddUnit();
    FAIL() << "no error";
  } catch (const ControlError& e) {
    EXPECT_EQ(e.number(), 9);
  }
  EXPECT_EQ(engine().record(3)->UnitNo, 500);
  EXPECT_EQ(vars().GetArray("Frm.Food", 500), 42);
}

struct RemCase {
  int16_t removed;
  std::vector<double> after;  // Frm.Food of units 1 to 4 afterwards
  int16_t count;
};

class RemUnitTest : public UnitsTest,
                    public testing::WithParamInterface<RemCase> {};

TEST_P(RemUnitTest, UnitsBehindMoveDown) {
  AddUnits(3, 3);
  for (int16_t u = 1; u <= 3; ++u) vars().SetArray("Frm.Food", u, 10 * u);
  vars().SetArray("Frm.Income", 2, -7);
  engine().RemUnit(3, GetParam().removed);
  EXPECT_EQ(engine().record(3)->UnitNo, GetParam().count);
  for (int16_t u = 1; u <= 4; ++u) {
    EXPECT_EQ(vars().GetArray("Frm.Food", u), GetParam().after[u - 1]) << u;
  }
  if (GetParam().removed == 1) {
    EXPECT_EQ(vars().GetArray("Frm.Income", 1), -7);  // every attribute moves
  }
}

INSTANTIATE_TEST_SUITE_P(
    Renumbering, RemUnitTest,
    testing::Values(
        // The last element keeps its old value: the next AddUnit sets it.
        RemCase{1, {20, 30, 30, 0}, 2}, RemCase{2, {10, 30, 30, 0}, 2},
        RemCase{3, {10, 20, 30, 0}, 2},
        // A unit that does not exist: nothing moves, the count stays.
        RemCase{4, {10, 20, 30, 0}, 3}, RemCase{0, {10, 20, 30, 0}, 3}));

TEST_F(UnitsTest, TotalAttbSumsOverAllUnitsOfAllComponents) {
  EXPECT_EQ(engine().TotalAttb("Income"), 0);  // no units yet
  AddUnits(1, 2);
  AddUnits(2, 1);
  AddUnits(3, 1);
  vars().SetArray("Din.Income", 1, 1.5);
  vars().SetArray("Din.Income", 2, 2);
  vars().SetArray("Din.Income", 3, 1000);  // not a unit
  vars().SetArray("Mot.Income", 1, -0.25);
  vars().SetArray("Frm.Income", 1, 10);
  EXPECT_EQ(engine().TotalAttb("Income"), 13.25);
  EXPECT_EQ(engine().TotalAttb("Opcost"), 50);  // the motel has none
  EXPECT_EQ(engine().TotalAttb("Nothing"), 0);
}

// The clock keeps where each component holds an attribute between weeks;
// what it keeps must follow the units, and a new load that puts the
// components in other places.
TEST_F(UnitsTest, AKeptTotalFollowsUnitsAndANewLoad) {
  const AttbTotal income("Income");
  EXPECT_EQ(engine().TotalAttb(income), 0);
  AddUnits(1, 2);
  AddUnits(3, 1);
  vars().SetArray("Din.Income", 1, 1.5);
  vars().SetArray("Din.Income", 2, 2);
  vars().SetArray("Frm.Income", 1, 10);
  EXPECT_EQ(engine().TotalAttb(income), 13.5);
  engine().RemUnit(1, 1);
  EXPECT_EQ(engine().TotalAttb(income), 12);
  EXPECT_EQ(engine().TotalAttb(income), engine().TotalAttb("Income"));

  // The farm alone, then the diner: their arrays change places.
  engine().ResetComp();
  AddNext("comps\\farm.cmp");
  AddNext("comps\\diner.cmp");
  AddUnits(1, 1);
  AddUnits(2, 1);
  vars().SetArray("Frm.Income", 1, 4);
  vars().SetArray("Din.Income", 1, 0.25);
  EXPECT_EQ(engine().TotalAttb(income), 4.25);
  EXPECT_EQ(engine().TotalAttb(AttbTotal("Nothing")), 0);
}

TEST_F(UnitsTest, ClearAllEmptiesTheBoardOfEveryState) {
  for (const std::string& state : engine().StateList()) {
    vars().Set2Array(state, 1, 1, 3);
    vars().Set2Array(state, 15, 15, 4);
    vars().Set2Array(state, 16, 16, 5);  // off the board
  }
  engine().ClearAll();
  for (const std::string& state : engine().StateList()) {
    EXPECT_EQ(vars().Get2Array(state, 1, 1), 0) << state;
    EXPECT_EQ(vars().Get2Array(state, 15, 15), 0) << state;
    EXPECT_EQ(vars().Get2Array(state, 16, 16), 5) << state;
  }
}

TEST_F(UnitsTest, GlobalsAndTotals) {
  engine().AddGlobal("Families");
  EXPECT_EQ(vars().GetVar("Families"), 0);
  engine().SetGlobal("Families", 150);
  engine().SetGlobal("Nobody", 3);  // not created: ignored
  EXPECT_EQ(vars().GetVar("Families"), 150);
  EXPECT_EQ(vars().FindVar("Nobody"), -1);
  engine().AddGlobal("Families");  // a second slot, never found
  EXPECT_EQ(vars().GetVar("Families"), 150);
  engine().SetTotal("Mot", 4);
  EXPECT_EQ(vars().GetVar("TMot"), 4);
  EXPECT_EQ(vars().GetVar("TDin"), 1);
}

TEST_F(UnitsTest, GetCompCodeAnswersForTheComponentGiven) {
  engine().SetCompClicked(0);
  EXPECT_EQ(engine().GetCompCode(2), "Mot");
  engine().SetCompClicked(1);
  EXPECT_EQ(engine().GetCompCode(3), "Frm");
  EXPECT_EQ(engine().GetCompCode(0), "");
  EXPECT_EQ(engine().GetCompCode(4), "");
}

TEST_F(UnitsTest, SetAttbChangesNothing) {
  AddUnits(3, 1);
  engine().SetAttb(3, 1, "Food", "99");
  EXPECT_EQ(vars().GetArray("Frm.Food", 1), 0);
}

TEST_F(UnitsTest, UnitInfoGivesTheRowsAsTheyAreShown) {
  AddUnits(1, 12);
  vars().SetArray("Din.Patrons", 12, 7.9);
  vars().SetArray("Din.Income", 12, -0.5);
  vars().SetArray("Din.Stock", 12, 1e20);
  std::optional<UnitInfo> info = engine().GetUnitInfo(1, 12);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->picture, engine().record(1)->BoardPicture);
  EXPECT_EQ(info->title, "Roadside Diner");
  EXPECT_EQ(info->number, "# 12");
  EXPECT_EQ(info->rows, (std::vector<UnitInfo::Row>{{"Customers:", " 7"},
                                                    {"Takings:", "-1"},
                                                    {"Pantry:", " 1E+20"}}));
}

TEST_F(UnitsTest, UnitInfoReadsTheTableAsItIsNow) {
  AddUnits(3, 1);
  EXPECT_EQ(engine().GetUnitInfo(3, 1)->rows,
            (std::vector<UnitInfo::Row>{{"Crates:", " 0"}}));
  vars().SetArray("Frm.Food", 1, 41.99);
  EXPECT_EQ(engine().GetUnitInfo(3, 1)->rows,
            (std::vector<UnitInfo::Row>{{"Crates:", " 41"}}));
}

TEST_F(UnitsTest, UnitInfoKeepsSixRowsOfSeven) {
  ComponentText seven = ComponentText::Named("Seven", "Svn");
  seven.infos = "Info, 7\n";
  for (int i = 1; i <= 7; ++i) {
    seven.infos += "Income, Row" + std::to_string(i) + "\n";
  }
  Load(seven, "comps\\seven.cmp");
  AddUnits(4, 1);
  std::optional<UnitInfo> info = engine().GetUnitInfo(4, 1);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(engine().record(4)->Infos.size(), 7u);
  ASSERT_EQ(info->rows.size(), 6u);
  EXPECT_EQ(info->rows[5].label, "Row6:");
}

struct InfoCase {
  int16_t comp, unit;
  bool shown;
};

class UnitInfoRangeTest : public UnitsTest,
                          public testing::WithParamInterface<InfoCase> {};

TEST_P(UnitInfoRangeTest, OnlyALoadedComponentAndAUnitNumberHaveInfo) {
  EXPECT_EQ(engine().GetUnitInfo(GetParam().comp, GetParam().unit).has_value(),
            GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, UnitInfoRangeTest,
    testing::Values(InfoCase{1, 1, true},
                    // A number a unit may have, placed or not.
                    InfoCase{2, 500, true}, InfoCase{1, 0, false},
                    InfoCase{1, 501, false}, InfoCase{1, -3, false},
                    InfoCase{0, 1, false}, InfoCase{4, 1, false},
                    InfoCase{9, 1, false}));

}  // namespace
}  // namespace korvane
