// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Binding formulas to a unit and the unit operations: productions,
// functions, maximums and displays.
#include <string>

#include "component_engine_env.h"

namespace korvane {
namespace {

class FormulaOpsTest : public ComponentEngineEnv {
 protected:
  // A shed with attributes Income (may be negative), Stock (never negative),
  // Level (may be negative) and Cap (never negative), and two units.
  ComponentText Shed() {
    ComponentText shed = ComponentText::Named("Shed", "Shd");
    shed.attbs =
        "Attributes, 4\nIncome, N, C, 0\nStock, I, C, 0\nLevel, N, C, 0\n"
        "Cap, I, C, 0\n";
    return shed;
  }

  void LoadShed(const ComponentText& shed) {
    Load(shed, "comps\\shed.cmp");
    engine().SetCompClicked(1);
    engine().AddUnit();
    engine().AddUnit();
  }

  double Get(const std::string& attb, int16_t unit = 1) {
    return vars().GetArray("Shd." + attb, unit);
  }
  void Set(const std::string& attb, double value, int16_t unit = 1) {
    vars().SetArray("Shd." + attb, unit, value);
  }
};

struct BuildCase {
  const char* formula;
  int16_t tx, ty, tn;
  const char* built;
};

class BuildEqTest : public FormulaOpsTest,
                    public testing::WithParamInterface<BuildCase> {};

TEST_P(BuildEqTest, MarkersBecomeSignedNumbers) {
  const BuildCase& c = GetParam();
  engine().BuildEq(c.formula, c.tx, c.ty, c.tn);
  EXPECT_EQ(engine().BuiltEquation(), c.built);
}

INSTANTIATE_TEST_SUITE_P(
    Markers, BuildEqTest,
    testing::Values(BuildCase{"#y*10+#x", 12, 3, 1, " 3*10+ 12"},
                    BuildCase{"[A(#n)]-#n", 0, 0, -4, "[A(-4)]--4"},
                    BuildCase{"2#", 1, 1, 1, "2"},     // a "#" at the end
                    BuildCase{"##n", 1, 1, 7, "n"},    // "#" takes "#"
                    BuildCase{"#X+1", 5, 5, 5, "+1"},  // capitals are no marker
                    BuildCase{"", 1, 2, 3, ""}));

TEST_F(FormulaOpsTest, EvaluatingLeavesItsBindingAsTheBuiltEquation) {
  ComponentText shed = Shed();
  shed.maxes = "Maximums, 1\nStock\n#y*100+#x+#n\n";
  LoadShed(shed);
  engine().BuildEq("before", 0, 0, 0);
  engine().DoMaximums(3, 12, 1, 2);
  EXPECT_EQ(engine().BuiltEquation(), " 3*100+ 12+ 2");
}

TEST_F(FormulaOpsTest, AFailedFormulaIsWorthZero) {
  ComponentText shed = Shed();
  shed.funcs =
      "Functions, 4\nIncome\n5*2\nLevel\n[Shd.Income(#n)]/0\n"
      "Cap\n7\nStock\n[Shd.Cap(#n)\n";
  LoadShed(shed);
  engine().RunFuncs(1, 1, 1, 1);
  EXPECT_EQ(Get("Income"), 10);
  // A division by zero does not leak the 10 of the formula before it, nor
  // an unclosed reference the 7.
  EXPECT_EQ(Get("Level"), 0);
  EXPECT_EQ(Get("Cap"), 7);
  EXPECT_EQ(Get("Stock"), 0);
}

TEST_F(FormulaOpsTest, ProductionsOfTheSquareTypeAssignInOrder) {
  ComponentText shed = Shed();
  shed.prods =
      "Productions, 3\n"
      "Grass, 2\nIncome, #x*100+#y\nStock, \"[Shd.Stock(#n)]+1\"\n"
      "Road, 1\nIncome, 7\n"
      "Grass, 1\nLevel, [Shd.Income(#n)]\n";
  LoadShed(shed);
  Set("Stock", 4, 2);
  Set("Income", 55, 2);
  engine().DoProds(3, 12, 1, 2, "Grass");
  EXPECT_EQ(Get("Income", 2), 1203);  // assigned, not added
  EXPECT_EQ(Get("Stock", 2), 5);
  EXPECT_EQ(Get("Level", 2), 1203);  // the later block sees the earlier one
  EXPECT_EQ(Get("Income", 1), 0);    // other units untouched

  for (const char* other : {"Sand", "grass", ""}) {
    engine().DoProds(3, 12, 1, 2, other);
    EXPECT_EQ(Get("Income", 2), 1203) << other;
    EXPECT_EQ(Get("Stock", 2), 5) << other;
  }
}

TEST_F(FormulaOpsTest, FunctionsRunInOrderThenNeverNegativeAttributesClip) {
  ComponentText shed = Shed();
  shed.funcs =
      "Functions, 4\nStock\n-3\nLevel\n-3\nIncome\n[Shd.Stock(#n)]-1\n"
      "Cap\n#n*10+#x-#y\n";
  LoadShed(shed);
  engine().RunFuncs(4, 9, 1, 2);
  EXPECT_EQ(Get("Stock", 2), 0);    // never negative: clipped
  EXPECT_EQ(Get("Level", 2), -3);   // may be negative
  EXPECT_EQ(Get("Income", 2), -4);  // saw -3 before the clipping
  EXPECT_EQ(Get("Cap", 2), 25);
}

struct MaxCase {
  double value;
  double after;
};

class DoMaximumsTest : public FormulaOpsTest,
                       public testing::WithParamInterface<MaxCase> {};

TEST_P(DoMaximumsTest, ABoundLowersOnlyWhatExceedsIt) {
  ComponentText shed = Shed();
  shed.maxes = "Maximums, 1\nLevel\n[Shd.Cap(#n)]+5\n";
  LoadShed(shed);
  Set("Level", GetParam().value);
  engine().DoMaximums(1, 1, 1, 1);
  EXPECT_EQ(Get("Level"), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Bound5, DoMaximumsTest,
                         testing::Values(MaxCase{7, 5}, MaxCase{5.5, 5},
                                         MaxCase{5, 5}, MaxCase{4, 4},
                                         MaxCase{-3, -3}));

class GetDisplayTest : public FormulaOpsTest {
 protected:
  // Displays: "busy" when Stock > 10 and Level > 0; "plain" without
  // conditions; "idle" as the default.
  void LoadThree() {
    ComponentText shed = Shed();
    shed.disps =
        "Displays, 3\n2, [Shd.Stock(#n)], 10, \"[Shd.Level(#n)]+#x+#y\", 0, "
        "busy.bmp\n0, plain.bmp\n1, 1, 0, idle.bmp\n";
    LoadShed(shed);
  }
};

TEST_F(GetDisplayTest, TheFirstDisplayWhoseConditionsAllHoldIsChosen) {
  LoadThree();
  Set("Stock", 11);
  Set("Level", 1);
  EXPECT_EQ(engine().GetDisplay(1, 1), "busy.bmp");
  Set("Level", 0);  // #x and #y are 0 here, so the sum is not above 0
  EXPECT_EQ(engine().GetDisplay(1, 1), "plain.bmp");
  Set("Stock", 10);  // equal to the threshold is not above it
  Set("Level", 1);
  EXPECT_EQ(engine().GetDisplay(1, 1), "plain.bmp");
  EXPECT_EQ(engine().GetDisplay(1, 2), "plain.bmp");  // unit 2 has nothing
}

TEST_F(GetDisplayTest, EveryConditionIsEvaluatedAfterOneFails) {
  LoadThree();
  engine().GetDisplay(1, 2);
  // The second condition was bound last, with 0 for #x and #y.
  EXPECT_EQ(engine().BuiltEquation(), "[Shd.Level( 2)]+ 0+ 0");
}

TEST_F(GetDisplayTest, TheLastDisplayIsTheDefaultAndIsNeverEvaluated) {
  ComponentText shed = Shed();
  shed.disps =
      "Displays, 2\n1, [Shd.Stock(#n)], 5, full.bmp\n"
      "1, [Shd.Stock(#n)]+#n, 1000, empty.bmp\n";
  LoadShed(shed);
  Set("Stock", 5);
  engine().BuildEq("before", 0, 0, 0);
  EXPECT_EQ(engine().GetDisplay(1, 1), "empty.bmp");
  EXPECT_EQ(engine().BuiltEquation(), "[Shd.Stock( 1)]");

  ComponentText one = ComponentText::Named("One", "One");
  one.disps = "Displays, 1\n1, [One.Income(#n)], 5, only.bmp\n";
  Load(one, "comps\\one.cmp");
  engine().BuildEq("before", 0, 0, 0);
  EXPECT_EQ(engine().GetDisplay(2, 1), "only.bmp");
  EXPECT_EQ(engine().BuiltEquation(), "before");
}

TEST_F(FormulaOpsTest, AStrayComponentOrUnitChangesNothing) {
  ComponentText shed = Shed();
  shed.funcs = "Functions, 1\nIncome\n9\n";
  shed.prods = "Productions, 1\nGrass, 1\nIncome, 9\n";
  shed.maxes = "Maximums, 1\nIncome\n-1\n";
  LoadShed(shed);
  for (int16_t c : {0, 2, -1}) {
    engine().RunFuncs(1, 1, c, 1);
    engine().DoProds(1, 1, c, 1, "Grass");
    engine().DoMaximums(1, 1, c, 1);
    EXPECT_EQ(engine().GetDisplay(c, 1), "");
  }
  for (int16_t u : {0, -1, 501}) {
    engine().RunFuncs(1, 1, 1, u);
    engine().DoProds(1, 1, 1, u, "Grass");
    engine().DoMaximums(1, 1, 1, u);
    EXPECT_EQ(engine().GetDisplay(1, u), "");
  }
  EXPECT_EQ(Get("Income", 1), 0);
}

}  // namespace
}  // namespace korvane
