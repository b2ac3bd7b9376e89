// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/formula_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

// Each case pairs a formula with the expected scan: the references in the order they appear,
// whether a "[" is left without its "]", and the sample text in which, as the cases show, each
// complete reference becomes 1.
struct ScanCase {
  const char* formula;
  // Each reference as name|indexes|index1|index2.
  std::vector<std::string> references;
  // When this is true the cases expect the sample to stop before the open bracket and that
  // reference to be left out: "1+[A]+[B" lists only A and samples as "1+1+".
  bool unclosed;
  const char* sample;
};

// Flattens a reference into the same name|indexes|index1|index2 form the cases use, so a whole
// list compares in one step and a mismatch prints readably; unused index fields come out empty, as
// in "Families|0||".
std::string Describe(const FormulaReference& ref) {
  return ref.name + "|" + std::to_string(ref.indexes) + "|" + ref.index1 + "|" +
         ref.index2;
}

class FormulaScanTest : public testing::TestWithParam<ScanCase> {};

// Runs once for each entry of kScanCases.
TEST_P(FormulaScanTest, ReadsReferencesAsTheGameDoes) {
  FormulaScan scan = FormulaScan::Of(GetParam().formula);
  std::vector<std::string> got;
  for (const FormulaReference& ref : scan.references)
    got.push_back(Describe(ref));
  EXPECT_EQ(got, GetParam().references);
  EXPECT_EQ(scan.unclosed, GetParam().unclosed);
  // In "[Noise(#y,#x)]-#n" the reference becomes "1" and the "#n" outside it becomes " 1", which
  // gives "1- 1".
  EXPECT_EQ(scan.sample, GetParam().sample);
}

// The last three cases show that a "]" with no "[" before it stays in the sample as written, and
// that an empty formula gives no references and an empty sample.
const ScanCase kScanCases[] = {
    {"[Families]*2", {"Families|0||"}, false, "1*2"},
    {"[IStat.Patrons( 3)]+1", {"IStat.Patrons|1|3|"}, false, "1+1"},
    {"[B(2,7)]", {"B|2|2|7"}, false, "1"},
    {"[Noise(#y,#x)]-#n", {"Noise|2|#y|#x"}, false, "1- 1"},
    // Blanks inside a reference do not count.
    {"[my var]", {"myvar|0||"}, false, "1"},
    // A "#" and the character behind it vanish unless it is x, y or n.
    {"[A#X(#n)]", {"A|1|#n|"}, false, "1"},
    {"2#", {}, false, "2"},
    {"##n", {}, false, "n"},
    {"[Families", {}, true, ""},
    {"1+[A]+[B", {"A|0||"}, true, "1+1+"},
    {"(1+2)*3]", {}, false, "(1+2)*3]"},
    {"", {}, false, ""},
};

INSTANTIATE_TEST_SUITE_P(Formulas, FormulaScanTest,
                         testing::ValuesIn(kScanCases));

// "[A,3]" puts a comma where "(" should follow the name; the scan still lists one reference, only
// flagged, while the same indexes in parentheses are not flagged.
TEST(FormulaScanTest, CommaBeforeBracketIsMalformed) {
  FormulaScan scan = FormulaScan::Of("[A,3]");
  ASSERT_EQ(scan.references.size(), 1u);
  EXPECT_TRUE(scan.references[0].malformed);
  EXPECT_FALSE(FormulaScan::Of("[A(1,3)]").references[0].malformed);
}

// The value is expected to be 0 for every kind except kNumber, so a test can compare it exactly in
// all cases.
struct IndexCase {
  const char* text;
  IndexText::Kind kind;
  double value;
};

class IndexTextTest : public testing::TestWithParam<IndexCase> {};

TEST_P(IndexTextTest, Kinds) {
  IndexText read = ReadIndexText(GetParam().text);
  EXPECT_EQ(read.kind, GetParam().kind);
  // EXPECT_EQ compares the doubles exactly; 12, 2.5, -1 and 0 are all exact in binary.
  EXPECT_EQ(read.value, GetParam().value);
}

// "#n+1" and the empty text both fall to kOther: only a bare marker or a plain number gets a kind
// of its own.
INSTANTIATE_TEST_SUITE_P(
    Indexes, IndexTextTest,
    testing::Values(IndexCase{"#x", IndexText::kColumn, 0},
                    IndexCase{"#y", IndexText::kRow, 0},
                    IndexCase{"#n", IndexText::kUnit, 0},
                    IndexCase{"12", IndexText::kNumber, 12},
                    IndexCase{"2.5", IndexText::kNumber, 2.5},
                    IndexCase{"-1", IndexText::kNumber, -1},
                    IndexCase{"#n+1", IndexText::kOther, 0},
                    IndexCase{"", IndexText::kOther, 0}));

}  // namespace
}  // namespace korvane
