// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/component_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component_text.h"
#include "host/data_error.h"
#include "host/data_folder.h"
#include "host/data_reader.h"

namespace korvane {
namespace {

// Opens `name`, written with backslashes as the data files write it, under the fixtures'
// components folder, and parses it with ComponentFile::Read; a DataError propagates and fails the
// test.
CompRecord ReadFixture(const std::string& name) {
  DataFolder folder(std::string(KORVANE_TEST_FIXTURES) + "/components");
  DataReader reader = DataReader::Open(folder, name);
  return ComponentFile::Read(reader);
}

using FileText = ComponentText;

// Parses text held in memory under the fixed name "comps\\shed.cmp", which is why every expected
// message below starts with that name.
CompRecord ReadText(const FileText& file) {
  DataReader reader("comps\\shed.cmp", file.Text());
  return ComponentFile::Read(reader);
}

// Returns the DataError message, or "no error" when the parse succeeds, so a file that should be
// refused shows up as a mismatch and not as a missing exception; any other exception still escapes
// and fails the test.
std::string ErrorOf(const FileText& file) {
  try {
    ReadText(file);
  } catch (const DataError& e) {
    return e.what();
  }
  return "no error";
}

TEST(ComponentFileTest, ReadsEverySectionOfAFieldStyleFile) {
  // The diner fixture has entries in every section, so a single read covers all of them.
  CompRecord r = ReadFixture("comps\\diner.cmp");
  EXPECT_EQ(r.Name, "Roadside Diner");
  // The picture paths stay relative here; turning them into absolute paths happens only when the
  // engine loads the component.
  EXPECT_EQ(r.ToolPicture, "comps\\dinert.bmp");  // as written
  EXPECT_EQ(r.BoardPicture, "comps\\diner.bmp");
  EXPECT_EQ(r.Code, "Din");
  EXPECT_EQ(r.UnitNo, 0);

  ASSERT_EQ(r.Attbs.size(), 5u);
  EXPECT_EQ(r.Attbs[0].AttbName, "Patrons");
  // Kinds and init modes are numeric codes; the entry written "N" reads as kind 2.
  EXPECT_EQ(r.Attbs[0].AttbKind, 1);
  EXPECT_EQ(r.Attbs[0].InitMode, 1);
  EXPECT_EQ(r.Attbs[0].ArrayName, "Din.Patrons");
  EXPECT_EQ(r.Attbs[1].AttbKind, 2);  // "N"
  EXPECT_EQ(r.Attbs[2].InitLow, 25);
  // Init mode 2 keeps both bounds, as InitLow 10 and InitHigh 20, while mode 1 uses only InitLow.
  EXPECT_EQ(r.Attbs[3].InitMode, 2);
  EXPECT_EQ(r.Attbs[3].InitLow, 10);
  EXPECT_EQ(r.Attbs[3].InitHigh, 20);
  // Small letters are not the markers: "i" may go negative and "c" is a
  // random range.
  EXPECT_EQ(r.Attbs[4].AttbKind, 2);
  EXPECT_EQ(r.Attbs[4].InitMode, 2);
  EXPECT_EQ(r.Attbs[4].InitLow, 1);
  EXPECT_EQ(r.Attbs[4].InitHigh, 3);

  // States keep the order of the file.
  EXPECT_EQ(r.StateNames, (std::vector<std::string>{"Noise", "Traffic"}));

  ASSERT_EQ(r.Reqs.size(), 1u);
  EXPECT_EQ(r.Reqs[0].ReqName, "Food");
  // Formulas are kept as raw text, markers and brackets included.
  EXPECT_EQ(r.Reqs[0].AmtFormula.text, "[Din.Patrons(#n)]/2+1");
  EXPECT_EQ(r.Reqs[0].ReachFormula.text, "2");
  ASSERT_EQ(r.Reqs[0].Extras.size(), 2u);
  EXPECT_EQ(r.Reqs[0].Extras[0].first, "supplier");
  // An extra's value is the rest of its line, commas included, so "Farm, Market" stays one value.
  EXPECT_EQ(r.Reqs[0].Extras[0].second, "Farm, Market");  // a whole line
  EXPECT_EQ(r.Reqs[0].Extras[1].second, "6 to 22");
  ASSERT_EQ(r.Plis.size(), 1u);

  EXPECT_EQ(r.Plis[0].PliName, "Meal");
  ASSERT_EQ(r.Plis[0].PliItems.size(), 2u);
  EXPECT_EQ(r.Plis[0].PliItems[1].ItemAttb, "Rooms");
  EXPECT_EQ(r.Plis[0].PliItems[1].ItemFormula.text, "[Din.Stock(#n)]*0+1.5");

  ASSERT_EQ(r.Prods.size(), 2u);
  EXPECT_EQ(r.Prods[0].SquareName, "Grass");
  EXPECT_EQ(r.Prods[0].ProdItems[0].ItemFormula.text, "[Din.Stock(#n)]+2");
  EXPECT_EQ(r.Prods[1].SquareName, "Road");
  ASSERT_EQ(r.Prods[1].ProdItems.size(), 2u);
  EXPECT_EQ(r.Prods[1].ProdItems[1].ItemAttb, "Income");
  EXPECT_EQ(r.Prods[1].ProdItems[1].ItemFormula.text, "7");
  // The array name is the component code, a dot and the attribute name: "Din" + "." + "Income".
  EXPECT_EQ(r.Prods[1].ProdItems[1].ArrayName, "Din.Income");

  ASSERT_EQ(r.Funcs.size(), 3u);
  // FuncAttb is a 1-based index into Attbs: 2 points at Attbs[1].
  EXPECT_EQ(r.Funcs[0].FuncAttb, 2);
  EXPECT_EQ(r.Funcs[1].FuncAttb, 1);
  EXPECT_EQ(r.Funcs[2].FuncAttb, 5);
  EXPECT_EQ(r.Funcs[2].FuncFormula.text, "[Noise(#y,#x)]-[Traffic(#y,#x)]");

  ASSERT_EQ(r.Maxes.size(), 1u);
  EXPECT_EQ(r.Maxes[0].MaxAttb, "Patrons");
  EXPECT_EQ(r.Maxes[0].MaxFormula.text, "40");

  ASSERT_EQ(r.Rels.size(), 2u);
  EXPECT_EQ(r.Rels[1].RelState, "Traffic");
  EXPECT_EQ(r.Rels[1].RelAmount.text, "[TDin]");
  EXPECT_EQ(r.Rels[1].RelRadius.text, "1");

  ASSERT_EQ(r.Disps.size(), 3u);
  ASSERT_EQ(r.Disps[0].Conds.size(), 2u);
  EXPECT_EQ(r.Disps[0].Conds[0].CondFormula.text, "[Din.Patrons(#n)]");
  EXPECT_EQ(r.Disps[0].Conds[0].Threshold, 10);
  // A threshold of 0 is read as a value like any other.
  EXPECT_EQ(r.Disps[0].Conds[1].Threshold, 0);
  EXPECT_EQ(r.Disps[0].DispPicture, "comps\\dinbusy.bmp");  // as written
  // A display with no conditions gives an empty Conds.
  EXPECT_TRUE(r.Disps[1].Conds.empty());
  EXPECT_EQ(r.Disps[2].DispPicture, "comps\\dinidle.bmp");

  ASSERT_EQ(r.Infos.size(), 3u);
  EXPECT_EQ(r.Infos[2].InfoAttb, "Stock");
  EXPECT_EQ(r.Infos[2].InfoLabel, "Pantry");
  EXPECT_EQ(r.Infos[2].ArrayName, "Din.Stock");
}

// Every entry keeps the line it stands on, so that a message about it can
// point there; the pictures stay as the file writes them.
TEST(ComponentFileTest, KeepsTheLineOfEveryItem) {
  // Opens the fixture directly, because the test checks line numbers as DataReader counts them in
  // the real file.
  DataFolder folder(std::string(KORVANE_TEST_FIXTURES) + "/components");
  DataReader reader = DataReader::Open(folder, "comps\\diner.cmp");
  CompRecord r = ComponentFile::Read(reader);
  EXPECT_EQ(r.ToolPicture, "comps\\dinert.bmp");
  EXPECT_EQ(r.BoardPicture, "comps\\diner.bmp");
  EXPECT_EQ(r.tool_picture_line, 1);
  EXPECT_EQ(r.board_picture_line, 1);

  std::vector<int> attbs;
  for (const AttbDef& a : r.Attbs) attbs.push_back(a.line);
  EXPECT_EQ(attbs, (std::vector<int>{3, 4, 5, 6, 7}));
  EXPECT_EQ(r.state_lines, (std::vector<int>{9, 10}));

  ASSERT_EQ(r.Reqs.size(), 1u);
  EXPECT_EQ(r.Reqs[0].line, 12);
  EXPECT_EQ(r.Reqs[0].AmtFormula.line, 13);
  // Each formula of a request sits on its own line below the request name.
  EXPECT_EQ(r.Reqs[0].ReachFormula.line, 14);

  ASSERT_EQ(r.Plis.size(), 1u);
  EXPECT_EQ(r.Plis[0].line, 21);
  ASSERT_EQ(r.Plis[0].PliItems.size(), 2u);
  EXPECT_EQ(r.Plis[0].PliItems[1].line, 24);
  EXPECT_EQ(r.Plis[0].PliItems[1].ItemFormula.line, 25);

  ASSERT_EQ(r.Prods.size(), 2u);
  EXPECT_EQ(r.Prods[1].line, 29);
  ASSERT_EQ(r.Prods[1].ProdItems.size(), 2u);
  EXPECT_EQ(r.Prods[1].ProdItems[1].line, 31);
  EXPECT_EQ(r.Prods[1].ProdItems[1].ItemFormula.line, 31);

  ASSERT_EQ(r.Funcs.size(), 3u);
  EXPECT_EQ(r.Funcs[2].line, 37);
  EXPECT_EQ(r.Funcs[2].FuncFormula.line, 38);
  ASSERT_EQ(r.Maxes.size(), 1u);
  EXPECT_EQ(r.Maxes[0].line, 40);
  EXPECT_EQ(r.Maxes[0].MaxFormula.line, 41);
  ASSERT_EQ(r.Rels.size(), 2u);
  EXPECT_EQ(r.Rels[1].line, 46);
  EXPECT_EQ(r.Rels[1].RelAmount.line, 47);
  EXPECT_EQ(r.Rels[1].RelRadius.line, 48);

  // Display entries share their line: conditions, thresholds and picture.
  ASSERT_EQ(r.Disps.size(), 3u);
  ASSERT_EQ(r.Disps[0].Conds.size(), 2u);
  EXPECT_EQ(r.Disps[0].Conds[1].CondFormula.line, 50);
  // Each display's line is given by its picture_line: 50, 51 and 52 for the three displays.
  EXPECT_EQ(r.Disps[0].picture_line, 50);
  EXPECT_EQ(r.Disps[1].picture_line, 51);
  EXPECT_EQ(r.Disps[2].picture_line, 52);

  ASSERT_EQ(r.Infos.size(), 3u);
  EXPECT_EQ(r.Infos[2].line, 56);
}

// A file saved with a byte-order mark reads as one without: the name would
// otherwise carry the mark and match no square type's list.
TEST(ComponentFileTest, AByteOrderMarkIsNoPartOfTheName) {
  FileText f;
  // Puts the UTF-8 byte-order mark in front of the head text.
  f.head = "\xEF\xBB\xBF" + f.head;
  CompRecord r = ReadText(f);
  EXPECT_EQ(r.Name, "Shed");
  EXPECT_EQ(r.Code, "Shd");
  ASSERT_EQ(r.Attbs.size(), 1u);
  EXPECT_EQ(r.Attbs[0].line, 3);
}

TEST(ComponentFileTest, ReadsALineStyleFile) {
  // The motel has no replies or productions; empty sections read as empty vectors, and a request
  // with no extras has an empty Extras.
  CompRecord r = ReadFixture("comps\\motel.cmp");
  EXPECT_EQ(r.Name, "Motel");
  EXPECT_EQ(r.Code, "Mot");
  ASSERT_EQ(r.Attbs.size(), 3u);
  EXPECT_EQ(r.Attbs[2].AttbName, "Rooms");
  EXPECT_EQ(r.Attbs[2].InitLow, 12);
  EXPECT_EQ(r.StateNames, (std::vector<std::string>{"Noise", "Quiet"}));
  ASSERT_EQ(r.Reqs.size(), 1u);
  EXPECT_EQ(r.Reqs[0].ReqName, "Meal");
  EXPECT_TRUE(r.Reqs[0].Extras.empty());
  EXPECT_TRUE(r.Plis.empty());
  EXPECT_TRUE(r.Prods.empty());
  ASSERT_EQ(r.Funcs.size(), 2u);
  EXPECT_EQ(r.Funcs[1].FuncAttb, 1);
  ASSERT_EQ(r.Rels.size(), 1u);
  EXPECT_EQ(r.Rels[0].RelAmount.text, "2.5");
  ASSERT_EQ(r.Disps.size(), 1u);
  EXPECT_EQ(r.Infos.size(), 2u);
}

// With Income at 1, Stock at 2 and Income again at 3, "Income" resolves to the later match, 3, and
// "Stock" to 2; the duplicate name is accepted, not refused.
TEST(ComponentFileTest, AFunctionTakesTheLastAttributeOfItsName) {
  FileText f;
  f.attbs = "Attributes, 3\nIncome, N, C, 0\nStock, N, C, 0\nIncome, I, C, 0\n";
  f.funcs = "Functions, 2\nIncome\n1\nStock\n2\n";
  CompRecord r = ReadText(f);
  ASSERT_EQ(r.Funcs.size(), 2u);
  EXPECT_EQ(r.Funcs[0].FuncAttb, 3);
  EXPECT_EQ(r.Funcs[1].FuncAttb, 2);
}

// 7 info rows, 300 functions and 5 conditions are the largest counts accepted; the error cases
// below refuse 8, 301 and 6.
TEST(ComponentFileTest, LargestSectionsThatFitAreRead) {
  FileText f;
  f.infos = "Info, 7\n";
  for (int i = 1; i <= 7; ++i)
    f.infos += "Income, Row" + std::to_string(i) + "\n";
  f.funcs = "Functions, 300\n";
  for (int i = 1; i <= 300; ++i)
    f.funcs += "Income\n" + std::to_string(i) + "\n";
  // A display line gives the number of conditions, then one formula and threshold pair per
  // condition, then the picture.
  f.disps = "Displays, 1\n5, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, comps\\shed.bmp\n";
  CompRecord r = ReadText(f);
  EXPECT_EQ(r.Infos.size(), 7u);
  EXPECT_EQ(r.Funcs.size(), 300u);
  // The last function keeps its own formula, so all 300 entries were read and none was cut off.
  EXPECT_EQ(r.Funcs[299].FuncFormula.text, "300");
  EXPECT_EQ(r.Disps[0].Conds.size(), 5u);
}

// `edit` changes one section of the default ComponentText, `error` is the exact message expected,
// and `label` names the test case.
struct BadFile {
  const char* label;
  void (*edit)(FileText&);
  const char* error;
};

class ComponentFileErrorTest : public testing::TestWithParam<BadFile> {};

TEST_P(ComponentFileErrorTest, RefusesWithFileLineAndItem) {
  FileText f;
  // Each edit starts from a fresh default file, so one case's change never carries into the next.
  GetParam().edit(f);
  EXPECT_EQ(ErrorOf(f), GetParam().error);
}

// Builds the entry lines so that the count in a title matches them: Repeat("S\n", 31) gives 31
// state lines.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Messages follow "file, line N: what was expected, found what"; N is the line DataReader was on
// when it gave up.
INSTANTIATE_TEST_SUITE_P(
    Malformed, ComponentFileErrorTest,
    testing::Values(
        BadFile{"EndsInTheHead", [](FileText& f) { f.whole = "Shed\n"; },
                "comps\\shed.cmp, line 2: expected the toolbox picture, found "
                "the end of the file"},
        BadFile{"EndsBeforeInfo", [](FileText& f) { f.infos = ""; },
                "comps\\shed.cmp, line 13: expected the info title, found the "
                "end of the file"},
        BadFile{"CountIsNotANumber",
                [](FileText& f) { f.attbs = "Attributes, one\n"; },
                "comps\\shed.cmp, line 2: expected a whole number for the "
                "number of attributes, found \"one\""},
        BadFile{"ValueIsNotANumber",
                [](FileText& f) {
                  f.attbs = "Attributes, 1\nIncome, N, R, 1, lots\n";
                },
                "comps\\shed.cmp, line 3: expected a number for the high value "
                "of attribute 1, found \"lots\""},
        BadFile{"TooManyAttributes",
                [](FileText& f) {
                  f.attbs = "Attributes, 81\n" + Repeat("A, N, C, 0\n", 81);
                },
                "comps\\shed.cmp, line 2: expected the number of attributes "
                "from 0 to 80, found 81"},
        BadFile{"NegativeCount", [](FileText& f) { f.reqs = "Requests, -1\n"; },
                "comps\\shed.cmp, line 5: expected the number of requests "
                "from 0 to 80, found -1"},
        BadFile{
            "TooManyStates",
            [](FileText& f) { f.states = "States, 31\n" + Repeat("S\n", 31); },
            "comps\\shed.cmp, line 4: expected the number of states from "
            "0 to 30, found 31"},
        BadFile{"TooManyExtras",
                [](FileText& f) { f.reqs = "Requests, 1\nFood\n1\n1\n4\n"; },
                "comps\\shed.cmp, line 9: expected the number of extras of "
                "request 1 from 0 to 3, found 4"},
        BadFile{"TooManyReplyItems",
                [](FileText& f) { f.plis = "Replies, 1\nFood, 5\n"; },
                "comps\\shed.cmp, line 7: expected the number of items of "
                "reply 1 from 0 to 4, found 5"},
        BadFile{"TooManyProductionItems",
                [](FileText& f) { f.prods = "Productions, 1\nGrass, 5\n"; },
                "comps\\shed.cmp, line 8: expected the number of items of "
                "production block 1 from 0 to 4, found 5"},
        BadFile{"TooManyFunctions",
                [](FileText& f) { f.funcs = "Functions, 301\n"; },
                "comps\\shed.cmp, line 8: expected the number of functions "
                "from 0 to 300, found 301"},
        BadFile{"TooManyReleases",
                [](FileText& f) { f.rels = "Releases, 81\n"; },
                "comps\\shed.cmp, line 10: expected the number of releases "
                "from 0 to 80, found 81"},
        BadFile{"NoDisplay", [](FileText& f) { f.disps = "Displays, 0\n"; },
                "comps\\shed.cmp, line 11: expected the number of displays "
                "from 1 to 80, found 0"},
        BadFile{"TooManyConditions",
                [](FileText& f) { f.disps = "Displays, 1\n6, 1, 0\n"; },
                "comps\\shed.cmp, line 12: expected the number of conditions "
                "of display 1 from 0 to 5, found 6"},
        BadFile{"TooManyInfoRows", [](FileText& f) { f.infos = "Info, 8\n"; },
                "comps\\shed.cmp, line 13: expected the number of info rows "
                "from 0 to 7, found 8"},
        BadFile{"CountOutOfSixteenBits",
                [](FileText& f) { f.maxes = "Maximums, 40000\n"; },
                "comps\\shed.cmp, line 9: expected a whole number from -32768 "
                "to 32767 for the number of maximums, found 40000"},
        // A blank after the name is part of the whole line and matches no
        // attribute.
        BadFile{"FunctionOfNoAttribute",
                [](FileText& f) { f.funcs = "Functions, 1\nIncome \n1\n"; },
                "comps\\shed.cmp, line 9: the attribute \"Income \" of "
                "function 1 is not an attribute of this component"},
        // An unquoted comma inside a production formula splits it in two:
        // its second half is taken for the functions title, and the title
        // for the count.
        BadFile{"UnquotedCommaInAFieldFormula",
                [](FileText& f) {
                  f.prods = "Productions, 1\nGrass, 1\nIncome, [A(1,2)]\n";
                },
                "comps\\shed.cmp, line 10: expected a whole number for the "
                "number of functions, found \"Functions\""}),
    [](const testing::TestParamInfo<BadFile>& info) {
      // gtest accepts only letters, digits and underscores in a test name, and each label must be
      // unique.
      return std::string(info.param.label);
    });

}  // namespace
}  // namespace korvane
