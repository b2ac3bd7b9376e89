// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "expr/var_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/control_error.h"
#include "host/property_bag.h"

namespace korvane {
namespace {

// Runs `call` and returns the number carried by a `ControlError` it throws, or 0 when it returns
// normally; any other exception type passes on out of the test.
int ErrorNumber(const std::function<void()>& call) {
  try {
    call();
  } catch (const ControlError& e) {
    return e.number();
  }
  return 0;
}

// Each test starts from this table: a scalar, a one-dimensional array whose element 3 is 12, and a
// two-dimensional array whose element (2,7) is 27. The other scalars exercise how values are
// written out: a negative number, a fraction, a repeating fraction, and very small and very large
// magnitudes.
class VarTableTest : public ::testing::Test {
 protected:
  VarTableTest() {
    t.AddVarV("Families", 150);
    t.AddArray("IStat.Patrons");
    t.SetArray("IStat.Patrons", 3, 12);
    t.Add2Array("B");
    t.Set2Array("B", 2, 7, 27);
    t.AddVarV("x", -3);
    t.AddVarV("half", 0.5);
    t.AddVarV("third", 1.0 / 3);
    t.AddVarV("tiny", 0.00001);
    t.AddVarV("huge", 1e15);
  }
  // Expects `Translate` to return 0 even for the inputs that fail, since a failure shows only as
  // an empty `EquationOut` and a `TranslateErr` of 1. Returns the translated text.
  std::string Tr(const std::string& in) {
    t.SetEquationIn(in);
    EXPECT_EQ(t.Translate(), 0);
    return t.EquationOut();
  }
  int16_t Err() const { return PropertyAsInt16(t.TranslateErr()); }

  VarTable t;
};

// Each bracketed name is replaced by its value as text, with no parentheses added, so "2-[x]"
// becomes "2--3". Unknown names read 0, spaces inside the brackets are dropped, and values are
// written with 15 significant digits or in exponent form. An index text is read from its leading
// number: "3abc" reads 3, 2.5 reads 2 and 3.5 reads 4.
TEST_F(VarTableTest, TranslatesReferences) {
  const std::pair<std::string, std::string> cases[] = {
      {"[Families]*2", "150*2"},
      {"[IStat.Patrons( 3)]+1", "12+1"},
      {"[B(2,7)]", "27"},
      {"[ B ( 2 , 7 ) ]", "27"},
      {"[Missing]+1", "0+1"},
      {"2-[x]", "2--3"},
      {"(1+2)*3", "(1+2)*3"},
      {"a]b", "a]b"},
      {"", ""},
      {"[half]", "0.5"},
      {"[third]", "0.333333333333333"},
      {"[tiny]", "1E-05"},
      {"[huge]", "1E+15"},
      {"[Fam ilies]", "150"},
      {"[IStat.Patrons(2.5)]", "0"},   // element 2 (2.5 rounds to 2)
      {"[IStat.Patrons(3.5)]", "0"},   // element 4
      {"[IStat.Patrons(2.6)]", "12"},  // element 3
      {"[IStat.Patrons(3abc)]", "12"},
      {"[Missing(0)]", "0"},  // not found: the index is not looked at
      {"[Missing(9,99)]", "0"},
      {"[[Families]", "150"},  // "[" never joins a name
  };
  // A successful translation must also leave `TranslateErr` at 0.
  for (const auto& [in, out] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(Tr(in), out);
    EXPECT_EQ(Err(), 0);
  }
}

// Each failure case is checked in four steps. A known-good translation of "[Families]" comes
// first, so the empty output and the error value of 1 must come from the failing input itself. An
// index outside 1..500 or 1..50 fails for a known array. An index outside the int16 range fails
// even for an unknown name.
TEST_F(VarTableTest, FailedTranslations) {
  const std::string cases[] = {
      "[Families",
      "1+[IStat.Patrons(0)]",
      "[IStat.Patrons(501)]",
      "[B(0,1)]",
      "[B(1,51)]",
      "[Missing(32768)]",
      "[Missing(1,-32769)]",
      "[Missing(1e999)]",
      "[IStat.Patrons([3)]",  // "[" joins an index: "[3" reads 0
  };
  for (const std::string& in : cases) {
    SCOPED_TRACE(in);
    t.SetEquationIn("[Families]");
    t.Translate();
    EXPECT_EQ(Tr(in), "");
    EXPECT_EQ(t.TranslateErr(), PropertyValue(int16_t{1}));
  }
  // The range limits themselves pass. 500 and (50,50) are in range but unset, so they read 0, and
  // -32768 is accepted for an unknown name.
  EXPECT_EQ(Tr("[IStat.Patrons(500)]+[B(50,50)]+[Missing(-32768)]"), "0+0+0");
  EXPECT_EQ(t.TranslateErr(), PropertyValue(int16_t{0}));
}

// Worked trace: "[B(2,1)]" reads the unset element (2,1) and gives 0. "[B,7]" then reuses "2" as
// its first index and reads B(2,7), which is 27.
TEST_F(VarTableTest, IndexTextsCarryOverWithinATranslation) {
  // A reference that closes a second index it never opened with "(" keeps
  // the first index of the reference before it.
  EXPECT_EQ(Tr("[B(2,1)]+[B,7]"), "0+27");
  // A new translation starts with empty index texts: y reads 0.
  EXPECT_EQ(Tr("[B,7]"), "");
}

// 32767 characters, the largest int16 value, pass through unchanged; one character more fails with
// error 1.
TEST_F(VarTableTest, LongTextsFail) {
  std::string longest(32767, '1');
  EXPECT_EQ(Tr(longest), longest);
  EXPECT_EQ(Tr(longest + "1"), "");
  EXPECT_EQ(Err(), 1);
}

// Adding the same name twice returns 1 both times. Name lookups are case-sensitive: "families"
// reads 0, and `SetVar` on it returns -1.
TEST(VarTableMethodsTest, FirstMatchAndCase) {
  VarTable t;
  EXPECT_EQ(t.AddVar("Families"), 1);
  EXPECT_EQ(t.AddVar("Families"), 1);
  EXPECT_EQ(t.SetVar("Families", 5), 1);
  EXPECT_EQ(t.GetVar("Families"), 5);
  EXPECT_EQ(t.GetVar("families"), 0);
  EXPECT_EQ(t.SetVar("families", 1), -1);
  EXPECT_EQ(t.GetVar("families"), 0);
  // The same name in the three tables.
  t.AddArray("Families");
  t.Add2Array("Families");
  t.SetArray("Families", 1, 7);
  t.Set2Array("Families", 1, 1, 9);
  EXPECT_EQ(t.GetVar("Families"), 5);
  EXPECT_EQ(t.GetArray("Families", 1), 7);
  EXPECT_EQ(t.Get2Array("Families", 1, 1), 9);
}

// `SetArray` returns 1 when the name is found and -1 when it is not. `Set2Array` returns 0 in both
// cases.
TEST(VarTableMethodsTest, ReturnCodes) {
  VarTable t;
  t.AddArray("A");
  t.Add2Array("M");
  EXPECT_EQ(t.SetArray("A", 1, 1), 1);
  EXPECT_EQ(t.SetArray("Z", 1, 1), -1);
  EXPECT_EQ(t.Set2Array("M", 1, 1, 1), 0);
  EXPECT_EQ(t.Set2Array("Z", 1, 1, 1), 0);
  EXPECT_EQ(t.AddVarV("v", 2.5), 1);
  EXPECT_EQ(t.GetVar("v"), 2.5);
  EXPECT_EQ(t.ResetVar(), 0);
  // Not found: indexes are not looked at.
  EXPECT_EQ(t.GetArray("Z", 0), 0);
  EXPECT_EQ(t.Get2Array("Z", 99, -5), 0);
  EXPECT_EQ(t.SetArray("Z", 0, 1), -1);
  EXPECT_EQ(t.Set2Array("Z", 0, 0, 1), 0);
}

// Valid indexes are 1..500 for one-dimensional arrays and 1..50 for each index of two-dimensional
// ones. Gets and sets outside these ranges raise error 9.
TEST(VarTableMethodsTest, IndexOutOfRangeRaisesNine) {
  VarTable t;
  t.AddArray("A");
  t.Add2Array("M");
  const std::function<void()> calls[] = {
      [&] { t.GetArray("A", 0); },         [&] { t.GetArray("A", 501); },
      [&] { t.SetArray("A", -1, 1); },     [&] { t.SetArray("A", 501, 1); },
      [&] { t.Get2Array("M", 0, 1); },     [&] { t.Get2Array("M", 1, 51); },
      [&] { t.Set2Array("M", 51, 1, 1); }, [&] { t.Set2Array("M", 1, 0, 1); },
  };
  for (const auto& call : calls) EXPECT_EQ(ErrorNumber(call), 9);
  EXPECT_EQ(t.GetArray("A", 500), 0);
  EXPECT_EQ(t.Get2Array("M", 50, 50), 0);
}

// The tables hold at most 400 scalars, 200 one-dimensional arrays and 50 two-dimensional arrays.
TEST(VarTableMethodsTest, FullTablesRaiseNineAndStayIntact) {
  VarTable t;
  for (int i = 1; i <= 400; ++i) t.AddVarV("v" + std::to_string(i), i);
  for (int i = 1; i <= 200; ++i) t.AddArray("a" + std::to_string(i));
  for (int i = 1; i <= 50; ++i) t.Add2Array("m" + std::to_string(i));
  // The generation is recorded here so the test can show that the refused adds did not move it.
  uint64_t generation = t.generation();
  EXPECT_EQ(ErrorNumber([&] { t.AddVar("extra"); }), 9);
  EXPECT_EQ(ErrorNumber([&] { t.AddVarV("extra", 1); }), 9);
  EXPECT_EQ(ErrorNumber([&] { t.AddArray("extra"); }), 9);
  EXPECT_EQ(ErrorNumber([&] { t.Add2Array("extra"); }), 9);
  EXPECT_EQ(t.generation(), generation);
  EXPECT_EQ(t.GetVar("extra"), 0);
  for (int i = 1; i <= 400; ++i)
    EXPECT_EQ(t.GetVar("v" + std::to_string(i)), i);
  // The last slots still accept their largest indexes after the refusals.
  EXPECT_EQ(t.SetArray("a200", 500, 4), 1);
  EXPECT_EQ(t.GetArray("a200", 500), 4);
  t.Set2Array("m50", 50, 50, 3);
  EXPECT_EQ(t.Get2Array("m50", 50, 50), 3);
}

// `ResetVar` forgets every name and moves the generation, but it keeps the storage. The next adds
// take slot 0 again, at the same element addresses, with the old values cleared. Element 10 and
// element (3,4) read 0 although they held 8 and 6 before the reset.
TEST(VarTableMethodsTest, ResetClearsCountsAndAddsClearSlots) {
  VarTable t;
  t.AddVarV("a", 4);
  t.AddArray("A");
  t.SetArray("A", 10, 8);
  t.Add2Array("M");
  t.Set2Array("M", 3, 4, 6);
  // Compiled formulas keep pointers into a slot's elements.
  const double* array_elements = t.ArrayValues(0);
  const double* map_elements = t.Array2Values(0);
  const TextValueCell* array_texts = t.ArrayTextValues(0);
  uint64_t before = t.generation();
  t.ResetVar();
  EXPECT_NE(t.generation(), before);
  EXPECT_EQ(t.GetVar("a"), 0);
  EXPECT_EQ(t.GetArray("A", 10), 0);
  EXPECT_EQ(t.SetVar("a", 1), -1);
  // The slots are taken again and start cleared.
  t.AddVar("b");
  t.AddArray("B");
  t.Add2Array("N");
  EXPECT_EQ(t.GetVar("b"), 0);
  EXPECT_EQ(t.GetArray("B", 10), 0);
  EXPECT_EQ(t.Get2Array("N", 3, 4), 0);
  EXPECT_EQ(t.GetVar("a"), 0);  // the old name is gone with its count
  EXPECT_EQ(t.ArrayValues(0), array_elements);
  EXPECT_EQ(t.Array2Values(0), map_elements);
  EXPECT_EQ(t.ArrayTextValues(0), array_texts);
  // Sets do not change the generation; adds do.
  uint64_t g = t.generation();
  t.SetVar("b", 3);
  EXPECT_EQ(t.generation(), g);
  t.AddVar("c");
  EXPECT_NE(t.generation(), g);
}

// A kept handle finds its name again once the names change, and the
// accessors by slot do what those by name do.
TEST(VarTableMethodsTest, HandlesFollowTheNames) {
  VarTable t;
  t.AddVarV("x", 1);
  t.AddVarV("y", 2);
  VarTable::Handle y;
  // `VarSlot` is given the handle on every call. Here "y" is in the second slot, so the write of 5
  // reaches the same value that `GetVar("y")` reads.
  EXPECT_EQ(t.SetVarAt(t.VarSlot("y", y), 5), 1);
  EXPECT_EQ(t.GetVar("y"), 5);
  EXPECT_EQ(t.GetVarAt(t.VarSlot("y", y)), 5);
  t.ResetVar();
  t.AddVarV("y", 7);  // now in the first slot
  EXPECT_EQ(t.GetVarAt(t.VarSlot("y", y)), 7);
  EXPECT_EQ(t.SetVarAt(t.VarSlot("y", y), 8), 1);
  EXPECT_EQ(t.GetVar("y"), 8);
  VarTable::Handle none;
  // For a name that is not there, a slot access by handle behaves like access by name: a set
  // returns -1 and a get returns 0.
  EXPECT_EQ(t.SetVarAt(t.VarSlot("z", none), 1), -1);
  EXPECT_EQ(t.GetVarAt(t.VarSlot("z", none)), 0);
}

// `EquationOut` refuses writes with error 394 in design mode and 393 in user mode, and keeps the
// translated text. `TranslateErr` accepts any value, even a string. Only the two setters produced
// change notices; `Translate` produced none in this sequence.
TEST(VarTableMethodsTest, PropertiesAndRefusals) {
  for (HostMode mode : {HostMode::kUser, HostMode::kDesign}) {
    PropertySite site;
    site.set_mode(mode);
    std::vector<std::string> changed;
    site.set_on_changed([&](const std::string& k) { changed.push_back(k); });
    VarTable t;
    t.set_site(&site);
    t.SetEquationIn("1+[a]");
    t.Translate();
    EXPECT_EQ(ErrorNumber([&] { t.SetEquationOut("x"); }),
              mode == HostMode::kDesign ? 394 : 393);
    EXPECT_EQ(t.EquationOut(), "1+0");
    t.SetTranslateErr(std::string("anything"));
    EXPECT_EQ(t.TranslateErr(), PropertyValue(std::string("anything")));
    EXPECT_EQ(changed,
              (std::vector<std::string>{"EquationIn", "TranslateErr"}));
  }
  // The properties are listed in a fixed order. A round trip through a `PropertyBag` restores the
  // outcome of a failed translation, and `InitDefaults` sets `EquationIn` to "" and `TranslateErr`
  // to 0.
  VarTable t;
  std::vector<std::string> keys;
  for (const auto& e : t.properties().entries()) keys.push_back(e.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"EquationIn", "EquationOut",
                                            "TranslateErr"}));
  EXPECT_EQ(t.properties().entries()[2].default_value,
            PropertyValue(int16_t{0}));
  t.SetEquationIn("[q");
  t.Translate();
  PropertyBag bag;
  t.properties().WriteTo(bag);
  VarTable back;
  back.properties().ReadFrom(bag);
  EXPECT_EQ(back.EquationIn(), "[q");
  EXPECT_EQ(back.EquationOut(), "");
  EXPECT_EQ(back.TranslateErr(), PropertyValue(int16_t{1}));
  back.properties().InitDefaults();
  EXPECT_EQ(back.EquationIn(), "");
  EXPECT_EQ(back.TranslateErr(), PropertyValue(int16_t{0}));
}

}  // namespace
}  // namespace korvane
