// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "expr/formula_engine.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "expr/equator.h"
#include "expr/var_table.h"
#include "host/numbers.h"

namespace korvane {
namespace {

// BuildEq puts the marker values in as text. A value of zero or more gets one leading blank and a
// negative one keeps only its minus sign, so "#y*10+#x" with tx=12, ty=3 gives " 3*10+ 12". A "#"
// in front of any other character is dropped together with that character, and a final "#" is
// dropped alone.
TEST(BuildEqTest, MarkersBecomeSignedNumbers) {
  struct Case {
    std::string formula;
    int16_t tx, ty, tn;
    std::string built;
  } cases[] = {
      {"#y*10+#x", 12, 3, 1, " 3*10+ 12"},
      {"#x-#y", -3, 0, 0, "-3- 0"},
      {"[A(#n)]", 0, 0, 7, "[A( 7)]"},
      {"5#", 1, 1, 1, "5"},       // a trailing "#" is dropped
      {"##n", 1, 1, 1, "n"},      // "#" takes the "#" behind it
      {"#X+#q1", 1, 1, 1, "+1"},  // capitals are no markers
      {"#n", 0, 0, -32768, "-32768"},
      {"#x#y", 32767, -1, 0, " 32767-1"},
      {"", 1, 2, 3, ""},
  };
  // Streaming the formula into the expectation names the case that failed.
  for (const Case& c : cases) {
    EXPECT_EQ(FormulaEngine::BuildEq(c.formula, c.tx, c.ty, c.tn), c.built)
        << c.formula;
  }
}

// The engine is built from references to table and equator, which must be constructed first. They
// are, because members are initialised in declaration order and both are declared above engine.
class FormulaEngineTest : public ::testing::Test {
 protected:
  FormulaEngineTest() : engine(table, equator) {}
  VarTable table;
  Equator equator;
  FormulaEngine engine;
};

// Checks a scalar, a one-index array and a two-index map once markers are bound. With tx=9 and
// ty=4, "[Crime(#y,#x)]" reads Crime(4,9)=2.5, which doubles to 5.
TEST_F(FormulaEngineTest, EvaluatesBoundTranslatedFormulas) {
  table.AddVarV("Families", 150);
  table.AddArray("IStat.Patrons");
  table.SetArray("IStat.Patrons", 3, 12);
  table.Add2Array("Crime");
  table.Set2Array("Crime", 4, 9, 2.5);
  EXPECT_EQ(engine.EvalText("[Families]*2", 0, 0, 0), 300);
  EXPECT_EQ(engine.EvalText("[IStat.Patrons(#n)]+1", 0, 0, 3), 13);
  EXPECT_EQ(engine.EvalText("[Crime(#y,#x)]*2", 9, 4, 1), 5);
  EXPECT_EQ(engine.EvalText("#y*10+#x", 12, 3, 0), 42);
  EXPECT_EQ(engine.EvalText("2-#x", -3, 0, 0), 5);
  // The equator keeps the last equation it was given. The marker -3 puts in "-3" right after the
  // minus, giving "2--3", which evaluates to 5.
  EXPECT_EQ(equator.Equation(), "2--3");
}

// A failed evaluation returns 0 from EvalText, even though the equator's own Result still holds
// the 42 of the previous success.
TEST_F(FormulaEngineTest, FailuresGiveZeroNotALeftover) {
  EXPECT_EQ(engine.EvalText("6*7", 0, 0, 0), 42);
  EXPECT_EQ(engine.EvalText("1/0", 0, 0, 0), 0);
  EXPECT_EQ(equator.Result(), 42);  // the evaluator itself keeps it
  table.AddArray("A");
  EXPECT_EQ(engine.EvalText("6*7", 0, 0, 0), 42);
  // #n is 0 here, and index 0 of an array fails. The table then reports error 1, and the sum does
  // not fall back to 5.
  EXPECT_EQ(engine.EvalText("[A(#n)]+5", 0, 0, 0), 0);  // index 0: fails
  EXPECT_EQ(table.TranslateErr(), PropertyValue(int16_t{1}));
  EXPECT_EQ(engine.EvalText("[A+5", 0, 0, 0), 0);
}

// Every value the table writes into a formula evaluates there to the
// number its text names, signs, tiny and huge values included.
TEST_F(FormulaEngineTest, SubstitutedTextsRoundTrip) {
  // The list mixes whole, fractional, tiny, huge, subnormal and signed-zero values, and numbers
  // with more digits than the text keeps.
  const double values[] = {
      150,
      0.5,
      1.0 / 3,
      0.00001,
      1e15,
      -3,
      -2.5e-07,
      1.5e300,
      -1.5e-300,
      0.1,
      3e-5,
      123456789012345678.0,
      999999999999999,
      1e-4,
      9.87654321e-5,
      -1e15,
      DBL_MIN,
      DBL_TRUE_MIN,
      -0.0,
      1e308,
      -7.25,
      2.0 / 3,
      1e16 + 2,
  };
  table.AddVar("v");
  for (double v : values) {
    SCOPED_TRACE(DecimalText(v));
    table.SetVar("v", v);
    // named is the double that the written text reads back as. The evaluated reference must match
    // it bit for bit, so rounding and the sign of zero are both checked.
    double named = NumberValue(DecimalText(v));
    double r = engine.EvalText("[v]", 0, 0, 0);
    EXPECT_EQ(equator.SolveError(), 0);
    EXPECT_EQ(std::bit_cast<uint64_t>(r), std::bit_cast<uint64_t>(named));
    // Each form puts the value's text behind a minus sign or a parenthesis, so a negative text has
    // to parse in those positions too.
    EXPECT_EQ(engine.EvalText("0-[v]", 0, 0, 0), -named);
    EXPECT_EQ(engine.EvalText("-1*[v]", 0, 0, 0), -named);
    EXPECT_EQ(engine.EvalText("([v])", 0, 0, 0), named);
  }
  // A value whose 15-digit text is too large for a double cannot be read.
  table.SetVar("v", DBL_MAX);
  // DBL_MAX overflows when its text is read back, which gives SolveError 1 and a result of 0.
  EXPECT_EQ(engine.EvalText("[v]", 0, 0, 0), 0);
  EXPECT_EQ(equator.SolveError(), 1);
  // Infinities and NaN have no digits in their text: they read 0.
  for (double v : {std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()}) {
    table.SetVar("v", v);
    EXPECT_EQ(engine.EvalText("[v]+1", 0, 0, 0), 1);
  }
}

// Register returns the same id for the same text. Eval on that id must match EvalText bit for bit
// for every n, including the failing "1/0" and the glued markers "#x#y" with x=3 and y=-5.
TEST_F(FormulaEngineTest, RegisteredFormulasMatchTheTextPath) {
  table.AddVarV("Time", 7);
  table.AddArray("C.Value");
  table.SetArray("C.Value", 2, 0.1);
  const char* formulas[] = {"[Time]*#n", "[C.Value(#n)]*3", "2[Time]",
                            "-[Time]",   "[C.Value(0)]",    "#x#y",
                            "1/0"};
  for (const char* f : formulas) {
    int id = engine.Register(f);
    EXPECT_EQ(engine.Register(f), id);
    for (int16_t n : {0, 1, 2, -4}) {
      double text = engine.EvalText(f, 3, -5, n);
      double fast = engine.Eval(id, 3, -5, n);
      EXPECT_EQ(std::bit_cast<uint64_t>(text), std::bit_cast<uint64_t>(fast))
          << f << " n=" << n;
    }
  }
  // A plain formula compiles to a program. "2[Time]", with a reference glued to a number, stays
  // text. The unclosed "[Time" becomes a constant zero.
  EXPECT_EQ(engine.compiled(engine.Register("[Time]*#n")).shape(),
            CompiledFormula::Shape::kProgram);
  EXPECT_EQ(engine.compiled(engine.Register("2[Time]")).shape(),
            CompiledFormula::Shape::kText);
  EXPECT_EQ(engine.compiled(engine.Register("[Time")).shape(),
            CompiledFormula::Shape::kZero);
  // Ids below 0 or past the registered ones evaluate to 0 and do not fail.
  EXPECT_EQ(engine.Eval(-1, 0, 0, 0), 0);
  EXPECT_EQ(engine.Eval(1000, 0, 0, 0), 0);
  // Clear empties the registry, so the next registration gets id 0 again.
  engine.Clear();
  EXPECT_EQ(engine.Register("[Time]"), 0);
}

// A sign right in front of a reference or marker: the text's shape depends
// on the value's own sign, and the compiled path follows both.
TEST_F(FormulaEngineTest, SignsInFrontOfValuesMatchTheTextPath) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double values[] = {3,       -3,       0,    -0.0,    0.5, -0.5,
                           1e-5,    -1e-5,    inf,  -inf,    nan, -nan,
                           DBL_MAX, -DBL_MAX, 1e15, -2.5e-07};
  const char* formulas[] = {"-[v]",  "2*-[v]", "-[v]*3", "1--[v]", "(-[v])",
                            "- [v]", "-#n",    "2*-#n",  "-[v]^2", "-[v]%4"};
  table.AddVar("v");
  for (const char* f : formulas) {
    int id = engine.Register(f);
    // Every formula in this list must compile to a program, even though its text shape changes
    // with the sign of the value.
    EXPECT_EQ(engine.compiled(id).shape(), CompiledFormula::Shape::kProgram)
        << f;
    for (double v : values) {
      table.SetVar("v", v);
      // n takes positive, negative and zero values, so "-#n" meets each text shape of a marker.
      for (int16_t n : {int16_t{4}, int16_t{-4}, int16_t{0}}) {
        double text = engine.EvalText(f, 0, 0, n);
        double fast = engine.Eval(id, 0, 0, n);
        EXPECT_EQ(std::bit_cast<uint64_t>(text), std::bit_cast<uint64_t>(fast))
            << f << " v=" << v << " n=" << n << " text=" << text
            << " fast=" << fast;
      }
    }
  }
  // The two shapes: "-3" is one operand, "--3" a lone sign and -3.
  table.SetVar("v", 3);
  // With v=3 the result is -6, and with v=-3 it is 6, as the written arithmetic expects for both
  // signs.
  EXPECT_EQ(engine.EvalText("2*-[v]", 0, 0, 0), -6);
  table.SetVar("v", -3);
  EXPECT_EQ(engine.EvalText("2*-[v]", 0, 0, 0), 6);  // (0-2) * -3
}

// The formula is registered before any name exists. Each Eval reads the table as it stands at that
// moment, so later adds, sets and resets show up without registering again.
TEST_F(FormulaEngineTest, CompiledFormulasFollowTheTable) {
  int id = engine.Register("[a]+[A(#n)]*2");
  EXPECT_EQ(engine.Eval(id, 0, 0, 1), 0);  // nothing defined: 0
  table.AddVarV("a", 1);
  EXPECT_EQ(engine.Eval(id, 0, 0, 1), 1);
  table.SetVar("a", 5);  // a set is read live
  EXPECT_EQ(engine.Eval(id, 0, 0, 1), 5);
  table.AddArray("A");
  table.SetArray("A", 1, 10);
  EXPECT_EQ(engine.Eval(id, 0, 0, 1), 25);
  // Index 501 is out of range for an array, so the whole formula gives 0.
  EXPECT_EQ(engine.Eval(id, 0, 0, 501), 0);  // out of range: fails
  table.ResetVar();
  EXPECT_EQ(engine.Eval(id, 0, 0, 1), 0);
  table.AddVarV("b", 9);
  table.AddVarV("a", 2);
  // Adding "a" twice keeps both entries, and lookup takes the earlier one, so the sum is 2 and not
  // 3.
  table.AddVarV("a", 3);  // first match
  EXPECT_EQ(engine.Eval(id, 0, 0, 1), 2);
}

}  // namespace
}  // namespace korvane
