// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/data_checker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "check/goal_text_check.h"
#include "check_data.h"

namespace korvane {
namespace {

// The first level's path as the tests write it, with forward slashes. Findings name the same file
// with backslashes.
const char kLev1Name[] = "levels/lev1.lts";

// Renders each finding as its report line, in the list's own order, so tests compare whole
// outputs, order included.
std::vector<std::string> Lines(const FindingList& findings) {
  std::vector<std::string> lines;
  for (const Finding& f : findings.findings()) lines.push_back(f.Text());
  return lines;
}

// Indents each line and ends it with a newline, so a failed expectation prints the findings one
// per line.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "  " + line + "\n";
  return text;
}

// The generated check data is the baseline that every broken case below edits. It must give no
// finding at all, neither error nor warning.
TEST(DataCheckerTest, CleanDataHasNoFindings) {
  CheckData data;
  FindingList findings = DataChecker(DataFolder(data.dir())).Run();
  EXPECT_TRUE(findings.findings().empty()) << Joined(Lines(findings));
}

// Data files saved by editors that mark UTF-8 with a byte-order mark check
// as clean as without: the mark must not join a name, or the diner would
// match no square type's list.
TEST(DataCheckerTest, ByteOrderMarksChangeNothing) {
  CheckData data;
  for (const char* file :
       {"levinfo", "levels/lev1.lts", "levels/lev2.lts", "boards/plot.brd",
        "squares/lot.sq", "squares/road.sq", "squares/verge.sq",
        "comps/diner.cmp", "comps/pump.cmp", "comps/park.cmp"}) {
    // Prefixes each file with the three bytes EF BB BF, the UTF-8 byte-order mark.
    data.Write(file, "\xEF\xBB\xBF" + data.Read(file));
  }
  FindingList findings = DataChecker(DataFolder(data.dir())).Run();
  EXPECT_TRUE(findings.findings().empty()) << Joined(Lines(findings));
}

// The fixture as it stands: it has no sounds, its pump may stand on the lot
// where it produces nothing, and its second level has no goals and a diner
// without any pump to serve the diner's request for fuel.
TEST(DataCheckerTest, GameFixtureLacksSoundsAndAPump) {
  // The expected list is exact and compared in order: the missing sounds, then the pump's ground
  // warning, the goal-less level and the unserved request. All are warnings, so the error count is
  // 0.
  FindingList findings =
      DataChecker(DataFolder(KORVANE_TEST_FIXTURES "/game")).Run();
  std::vector<std::string> expected;
  // A missing sound is reported against its own file with no line number and no level, so the text
  // goes straight from the name to the kind.
  for (const char* sound : {"bleep7", "build", "engine", "engined", "scan1"}) {
    expected.push_back(std::string("comps\\") + sound +
                       ".wav: warning: the sound is missing; the game plays "
                       "nothing");
  }
  // Only level 1 is named, unlike the bundled check data, where the same warning covers levels 1
  // and 2.
  expected.push_back(
      "comps\\pump.cmp:22: warning: Pump can be built on Lot "
      "(squares\\lot.sq on boards\\plot.brd), but no production block names "
      "Lot; built there it produces nothing (level 1)");
  expected.push_back(
      "levels\\lev2.lts:11: warning: the level has no goals, so it is won as "
      "soon as it starts");
  expected.push_back(
      "comps\\diner.cmp:17: warning: no component of this level replies to "
      "request \"Fuel\"; it is never served (level 2)");
  EXPECT_EQ(Lines(findings), expected);
  EXPECT_EQ(findings.errors(), 0);
}

// Two empty lines where the level writer meant the two notes: the reader
// takes the board file name for a note and fails far below; the checker
// names the cause as well.
TEST(DataCheckerTest, EmptyNotesAreNamedAtLineOne) {
  CheckData data;
  data.SetLine("levels/lev1.lts", 1, "");
  data.SetLine("levels/lev1.lts", 2, "");
  FindingList findings = DataChecker(DataFolder(data.dir())).Run();
  EXPECT_EQ(
      Lines(findings),
      (std::vector<std::string>{
          "levels\\lev1.lts:1: error: the file begins with two empty lines, "
          "but the game passes over empty lines: they do not stand for the two "
          "notes at the top, so every later item is read two places early; "
          "write \"\" for an empty note",
          "levels\\lev1.lts:7: error: expected a whole number for the number "
          "of briefing lines, found \"Pumps go on the verge.\""}));
}

// A file's faults are all reported, each at its line, so that a level
// writer mends them in one go; a file with a fault is checked no further.
TEST(DataCheckerTest, EveryFaultOfAFileIsReported) {
  CheckData data;
  // Three faults go in the level and two in the diner. The expected list fixes their order: the
  // level's three by line, then the diner's two.
  data.SetLine(kLev1Name, 13, "comps\\pump.cmp, cheap, 0, 0, 6, 0, 0");
  data.SetLine(kLev1Name, 17, "Income, lots");
  data.SetLine(kLev1Name, 18, "twelve");
  data.SetLine("comps/diner.cmp", 8, "Opcost, I, C, twenty");
  data.SetLine("comps/diner.cmp", 29, "Incone");
  FindingList findings = DataChecker(DataFolder(data.dir())).Run();
  EXPECT_EQ(Lines(findings),
            (std::vector<std::string>{
                "levels\\lev1.lts:13: error: expected a number for the price "
                "of component 2, found \"cheap\"",
                "levels\\lev1.lts:17: error: expected a number for the "
                "threshold of goal 1, found \"lots\"",
                "levels\\lev1.lts:18: error: expected a whole number for the "
                "week limit, found \"twelve\"",
                "comps\\diner.cmp:8: error: expected a number for the value "
                "of attribute 2, found \"twenty\"",
                "comps\\diner.cmp:29: error: the attribute \"Incone\" of "
                "function 1 is not an attribute of this component"}))
      << Joined(Lines(findings));
}

// Rewinds first, since the writes leave the position at the end of the file. It then reads the
// file back in 256-byte chunks until fread returns 0.
std::string Contents(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[256];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, n);
  }
  return text;
}

// A line per finding, then the count, also of nothing; 1 with errors.
TEST(ReportCheckTest, ALinePerFindingThenTheCount) {
  // remove lists the files deleted from the check data before the run. status is the value
  // ReportCheck must return: 1 when there is an error, else 0.
  struct Case {
    const char* name;
    std::vector<const char*> remove;
    int status;
    const char* output;
  } cases[] = {
      {"errors",
       {"select.ico", "comps/build.wav"},
       1,
       "select.ico: error: the game's picture select.ico is missing\n"
       "comps\\build.wav: warning: the sound is missing; the game plays "
       "nothing\n"
       "1 error, 1 warning\n"},
      {"warnings alone",
       {"comps/build.wav"},
       0,
       "comps\\build.wav: warning: the sound is missing; the game plays "
       "nothing\n"
       "0 errors, 1 warning\n"},
      {"clean", {}, 0, "0 errors, 0 warnings\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckData data;
    for (const char* file : c.remove) data.Remove(file);
    // tmpfile gives an unnamed file that is deleted when closed. The report is written there so
    // that its text can be read back.
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    // The closing count uses singular or plural by number, as in "1 error, 0 warnings", and it is
    // written even when nothing was found.
    EXPECT_EQ(ReportCheck(DataFolder(data.dir()), out), c.status);
    EXPECT_EQ(Contents(out), c.output);
    std::fclose(out);
  }
}

// Cases show how numbers are read from text. A comma with no space inside a number is a thousands
// separator, so $2,000 reads 2000. A comma and space separates numbers, as in 1, 2, 3. A full stop
// that ends a sentence is not a decimal point, as after 12. A number written as a word, such as
// one, is not taken.
TEST(GoalTextTest, NumbersAsAPlayerReadsThem) {
  const struct {
    const char* text;
    std::vector<double> numbers;
  } cases[] = {
      {"Take more than $230 in a week.", {230}},
      {"over $2,000 taken, over 300 patrons.", {2000, 300}},
      {"A rate of 2.5 a week, then 12.", {2.5, 12}},
      {"1, 2, 3", {1, 2, 3}},
      {"In one week", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumbersInText(c.text), c.numbers) << c.text;
  }
}

// One way to break the check data, and what the checker must then report.
struct BrokenCase {
  const char* name;
  std::function<void(const CheckData&)> do_break;
  const char* finding;  // one line that must be among the findings
  int errors;           // how many errors in all
  bool absent = false;  // the line must not be among them
};

// Lets GoogleTest print a case by its name in failure messages, instead of as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenDataTest : public testing::TestWithParam<BrokenCase> {};

// Only the one line and the total error count are checked, so warnings other than the named one
// may come and go without failing a case.
TEST_P(BrokenDataTest, ReportsTheFaultAtItsLine) {
  CheckData data;
  GetParam().do_break(data);
  FindingList findings = DataChecker(DataFolder(data.dir())).Run();
  std::vector<std::string> lines = Lines(findings);
  // find reaching end means the line is missing, which must be true exactly when absent is set.
  EXPECT_EQ(
      std::find(lines.begin(), lines.end(), GetParam().finding) == lines.end(),
      GetParam().absent)
      << (GetParam().absent ? "there: " : "missing: ") << GetParam().finding
      << "\nfound:\n"
      << Joined(lines);
  EXPECT_EQ(findings.errors(), GetParam().errors) << Joined(lines);
}

// Forward-slash paths used to edit the check data. The findings spell the same files with
// backslashes.
const char kLev1[] = "levels/lev1.lts";
const char kDiner[] = "comps/diner.cmp";
const char kPump[] = "comps/pump.cmp";
const char kBoard[] = "boards/plot.brd";

// Sets a formula of the diner's first function (line 30).
std::function<void(const CheckData&)> DinerFunction(const std::string& f) {
  // The lambda holds its own copy of the formula, as it runs long after the call that built it.
  return [f](const CheckData& d) { d.SetLine(kDiner, 30, f); };
}

// Puts `extra` more attributes of made-up names in front of a component's
// attributes, `count` being the number it had.
void AddAttributes(const CheckData& d, const std::string& file, int count,
                   int extra, const std::string& prefix) {
  // Each new attribute line is the prefix and its number, followed by I, C, 0. Replace matches the
  // header together with the present count, so count must be what the file holds now.
  std::string lines;
  for (int i = 1; i <= extra; ++i) {
    lines += prefix + std::to_string(i) + ", I, C, 0\n";
  }
  d.Replace(file, "Attributes\n" + std::to_string(count) + "\n",
            "Attributes\n" + std::to_string(count + extra) + "\n" + lines);
}

// Gives a component `extra` more states of made-up names.
void AddStates(const CheckData& d, const std::string& file, int count,
               int extra, const std::string& prefix) {
  // As with attributes, the header and the present count must match the file for the new states to
  // go in.
  std::string lines;
  for (int i = 1; i <= extra; ++i) lines += prefix + std::to_string(i) + "\n";
  d.Replace(file, "States\n" + std::to_string(count) + "\n",
            "States\n" + std::to_string(count + extra) + "\n" + lines);
}

// Each case breaks one thing in fresh check data. The error count covers every error the break
// causes, so a break may count 2 although only one line is checked. RequestNobodyAnswers and
// ReplyNobodyAsks make the same edit and check its two sides, and so do the two goal-text cases.
// Warning-only cases expect 0 errors.
const BrokenCase kBrokenCases[] = {
    // Missing files.
    {"NoCatalogue", [](const CheckData& d) { d.Remove("levinfo"); },
     "levinfo: error: the file is missing", 1},
    {"LevelMissing", [](const CheckData& d) { d.SetLine("levinfo", 3, "3"); },
     "levinfo:3: error: level 3, levels\\lev3.lts, is missing", 1},
    {"ComponentMissing", [](const CheckData& d) { d.Remove(kDiner); },
     "levels\\lev2.lts:9: error: component 1, comps\\diner.cmp, is missing", 2},
    {"BoardMissing", [](const CheckData& d) { d.Remove(kBoard); },
     "levels\\lev1.lts:3: error: the board file, boards\\plot.brd, is missing",
     2},
    {"SquareFileMissing",
     [](const CheckData& d) { d.Remove("squares/road.sq"); },
     "boards\\plot.brd:5: error: square type 2, squares\\road.sq, is missing",
     1},
    {"DisplayPictureMissing",
     [](const CheckData& d) { d.Remove("comps/dinerb.bmp"); },
     "comps\\diner.cmp:43: error: the picture of display 1 comps\\dinerb.bmp "
     "is missing",
     1},
    {"ToolPictureMissing",
     [](const CheckData& d) { d.Remove("comps/pumpt.bmp"); },
     "comps\\pump.cmp:2: error: the toolbox picture comps\\pumpt.bmp is "
     "missing",
     1},
    {"FixedPictureMissing", [](const CheckData& d) { d.Remove("select.ico"); },
     "select.ico: error: the game's picture select.ico is missing", 1},
    {"SquarePictureNotAPicture",
     [](const CheckData& d) { d.Write("squares/lot.bmp", "not a picture"); },
     "squares\\lot.sq:2: error: the picture of square type \"Lot\" "
     "squares\\lot.bmp is not a BMP, GIF, PNG, JPEG or icon picture",
     1},
    {"SoundMissing", [](const CheckData& d) { d.Remove("comps/build.wav"); },
     "comps\\build.wav: warning: the sound is missing; the game plays "
     "nothing",
     0},
    // Items of the wrong kind, files that end early, counts beyond tables.
    {"PriceNotANumber",
     [](const CheckData& d) {
       d.SetLine(kLev1, 13, "comps\\pump.cmp, cheap, 0, 0, 6, 0, 0");
     },
     "levels\\lev1.lts:13: error: expected a number for the price of "
     "component 2, found \"cheap\"",
     1},
    {"BoardEndsEarly", [](const CheckData& d) { d.Cut(kBoard, 16); },
     "boards\\plot.brd:17: error: expected the square in row 11, column 1, "
     "found the end of the file",
     1},
    {"ComponentEndsEarly", [](const CheckData& d) { d.Cut(kDiner, 30); },
     "comps\\diner.cmp:31: error: expected the maximums title, found the end "
     "of the file",
     1},
    {"TooManyAttributes", [](const CheckData& d) { d.SetLine(kPump, 6, "81"); },
     "comps\\pump.cmp:6: error: expected the number of attributes from 0 to "
     "80, found 81",
     1},
    {"TooManySquareTypes",
     [](const CheckData& d) { d.SetLine(kBoard, 3, "31"); },
     "boards\\plot.brd:3: error: expected at most 30 square types, found 31",
     1},
    {"TooManyAttributesInALevel",
     [](const CheckData& d) {
       AddAttributes(d, kDiner, 5, 75, "D");
       AddAttributes(d, kPump, 4, 76, "P");
       AddAttributes(d, "comps/park.cmp", 1, 40, "S");
     },
     "levels\\lev1.lts:14: error: with comps\\park.cmp the level's "
     "components have 201 attributes; at most 200 fit",
     1},
    {"TooManyStatesInALevel",
     [](const CheckData& d) {
       AddStates(d, kDiner, 1, 15, "Din");
       AddStates(d, kPump, 0, 15, "Pmp");
     },
     "levels\\lev1.lts:13: error: with comps\\pump.cmp the level's "
     "components declare 31 states; at most 30 fit",
     2},
    {"TooManyComponents",
     [](const CheckData& d) { d.SetLine(kLev1, 11, "21"); },
     "levels\\lev1.lts:11: error: expected the number of components from 0 "
     "to 20, found 21",
     1},
    {"GoalThresholdNotANumber",
     [](const CheckData& d) { d.SetLine(kLev1, 17, "Income, lots"); },
     "levels\\lev1.lts:17: error: expected a number for the threshold of "
     "goal 1, found \"lots\"",
     1},
    {"NoDisplay",
     [](const CheckData& d) {
       // Replaces the pump's single display, with its 0 conditions and its picture, by a count of
       // 0 displays, below the least of 1.
       d.Replace(kPump, "Displays\n1\n0\ncomps\\pump.bmp\n", "Displays\n0\n");
     },
     "comps\\pump.cmp:33: error: expected the number of displays from 1 to "
     "80, found 0",
     1},
    {"FunctionNamesNoAttribute",
     [](const CheckData& d) { d.SetLine(kDiner, 29, "Incme"); },
     "comps\\diner.cmp:29: error: the attribute \"Incme\" of function 1 is "
     "not an attribute of this component",
     1},
    // What components share and name of one another.
    {"SharedCode", [](const CheckData& d) { d.SetLine(kPump, 4, "Din"); },
     "levels\\lev1.lts:13: error: comps\\pump.cmp has the code \"Din\", as "
     "component 1 has; each component needs its own",
     2},
    {"RepeatedAttribute",
     [](const CheckData& d) { d.SetLine(kDiner, 10, "Income, I, C, 1"); },
     "comps\\diner.cmp:10: error: attribute 4 repeats the name \"Income\" of "
     "attribute 1",
     1},
    {"RequestNobodyAnswers",
     [](const CheckData& d) { d.SetLine(kDiner, 17, "Gas"); },
     "comps\\diner.cmp:17: warning: no component of this level replies to "
     "request \"Gas\"; it is never served (levels 1 and 2)",
     0},
    {"ReplyNobodyAsks",
     [](const CheckData& d) { d.SetLine(kDiner, 17, "Gas"); },
     "comps\\pump.cmp:17: warning: no component of this level requests "
     "\"Fuel\"; the reply is never used (levels 1 and 2)",
     0},
    {"StateNobodyDeclares", DinerFunction("[Din.Income(#n)]+[Noize(#y,#x)]"),
     "comps\\diner.cmp:30: warning: function 1: [Noize(#y,#x)] reads the "
     "state \"Noize\", which no component of this level declares, so it "
     "reads 0 (levels 1 and 2)",
     0},
    {"ReferenceToNothing", DinerFunction("[Din.Incme(#n)]+1"),
     "comps\\diner.cmp:30: warning: function 1: [Din.Incme(#n)] names "
     "nothing in this level, so it reads 0 (levels 1 and 2)",
     0},
    {"ReferenceToAComponentOfAnotherLevel", DinerFunction("[TSLot]*2"),
     "comps\\diner.cmp:30: warning: function 1: [TSLot] names nothing in "
     "this level, so it reads 0 (level 2)",
     0},
    {"AttributeWithoutUnit", DinerFunction("[Din.Income]+1"),
     "comps\\diner.cmp:30: warning: function 1: [Din.Income] gives no unit, "
     "so it reads 0; write [Din.Income(#n)] (levels 1 and 2)",
     0},
    {"UnitOutOfRange", DinerFunction("[Din.Income(501)]"),
     "comps\\diner.cmp:30: warning: function 1: [Din.Income(501)]: unit 501 "
     "is outside 1 to 500, so the whole formula reads 0 (levels 1 and 2)",
     0},
    {"RowOffTheBoard", DinerFunction("[Noise(16,#x)]"),
     "comps\\diner.cmp:30: warning: function 1: [Noise(16,#x)]: row 16 is "
     "off the board, so it reads 0 (levels 1 and 2)",
     0},
    {"SquareMarkerInADisplayCondition",
     [](const CheckData& d) {
       d.SetLine(kDiner, 43, "\"[Noise(#y,#x)]\", 60, comps\\dinerb.bmp");
     },
     "comps\\diner.cmp:43: warning: condition 1 of display 1: "
     "[Noise(#y,#x)]: #x and #y are 0 here, so the whole formula reads 0 "
     "(levels 1 and 2)",
     0},
    // A formula that does not parse reads 0, which no writer means.
    {"FormulaThatCannotCompute", DinerFunction("[Din.Income(#n)]*(2+"),
     "comps\\diner.cmp:30: error: function 1: \"[Din.Income(#n)]*(2+\" "
     "cannot be computed, so the formula reads 0 (levels 1 and 2)",
     1},
    {"DivisionByZero", DinerFunction("[Din.Income(#n)]/(2-2)"),
     "comps\\diner.cmp:30: warning: function 1: \"[Din.Income(#n)]/(2-2)\" "
     "divides by zero whatever the values it reads, so the formula reads 0 "
     "(levels 1 and 2)",
     0},
    {"RootOfANegativeNumber", DinerFunction("(0-4)^0.5+[Din.Income(#n)]"),
     "comps\\diner.cmp:30: warning: function 1: \"(0-4)^0.5+[Din.Income(#n)]\" "
     "takes a root of a negative number whatever the values it reads, so the "
     "formula reads 0 (levels 1 and 2)",
     0},
    // A division by zero for some values only is the writer's business.
    {"DivisionByAVariable",
     DinerFunction("[Din.Income(#n)]/([Din.Fuel(#n)]-1)"),
     "comps\\diner.cmp:30: warning: function 1: "
     "\"[Din.Income(#n)]/([Din.Fuel(#n)]-1)\" "
     "divides by zero whatever the values it reads, so the formula reads 0 "
     "(levels 1 and 2)",
     0, true},
    // Limits that end a level before the player can play it.
    {"NoGoals",
     [](const CheckData& d) {
       // Sets zero goals and empties the goal line that followed, so nothing is read as a goal.
       d.SetLine(kLev1, 16, "0");
       d.SetLine(kLev1, 17, "");
     },
     "levels\\lev1.lts:16: warning: the level has no goals, so it is won as "
     "soon as it starts",
     0},
    {"WeekLimitZero", [](const CheckData& d) { d.SetLine(kLev1, 18, "0"); },
     "levels\\lev1.lts:18: warning: the week limit is 0, below 1: the level "
     "is lost at the end of its first week",
     0},
    {"RaidLimitNegative",
     [](const CheckData& d) { d.SetLine(kLev1, 19, "-1"); },
     "levels\\lev1.lts:19: warning: the raid limit is -1, below 0: the police "
     "raid at the end of the first week whatever is built",
     0},
    // A short row is named at its own line, not at the end of the file.
    {"BoardRowShort",
     [](const CheckData& d) {
       d.SetLine(kBoard, 9, "1,1,1,1,1,1,1,1,1,1,1,1,1,1");
     },
     "boards\\plot.brd:9: error: row 3 of the board holds 14 square values; "
     "each row holds 15, and the squares after it are read into the wrong "
     "places",
     2},
    {"BoardRowsThatMakeUpTheCount",
     [](const CheckData& d) {
       // A short row 3 and a long row 4 together hold the right total of 30 values, yet each row
       // is named at its own line, and both count as errors.
       d.SetLine(kBoard, 9, "1,1,1,1,1,1,1,1,1,1,1,1,1,1");
       d.SetLine(kBoard, 10, "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1");
     },
     "boards\\plot.brd:10: error: row 4 of the board holds 16 square values; "
     "each row holds 15, and the squares after it are read into the wrong "
     "places",
     2},
    {"PictureCutShort",
     [](const CheckData& d) {
       // Keeps the first half of the picture's bytes. The file is still taken for a picture, but
       // not for a whole one.
       const std::string picture = d.Read("comps/diner.bmp");
       d.Write("comps/diner.bmp", picture.substr(0, picture.size() / 2));
     },
     "comps\\diner.cmp:3: error: the board picture comps\\diner.bmp is not a "
     "whole picture: it is cut short or damaged, and the game shows nothing",
     2},
    // Names that leave the data folder, refused whether or not such a file
    // exists.
    {"ComponentOutsideTheFolder",
     [](const CheckData& d) {
       // The name climbs up with backslashed ".." parts, the way data files write paths.
       d.SetLine(kLev1, 12, "..\\..\\diner.cmp, 500, 4, 2, 0, 1, -0.25");
     },
     "levels\\lev1.lts:12: error: the name \"..\\..\\diner.cmp\" of the file "
     "of component 1 climbs out of the data folder with \"..\"",
     1},
    {"BoardByAnAbsoluteName",
     [](const CheckData& d) { d.SetLine(kLev1, 3, "/etc/passwd"); },
     "levels\\lev1.lts:3: error: the name \"/etc/passwd\" of the board file is "
     "an absolute name; data files name files inside the data folder",
     1},
    {"UnclosedReference", DinerFunction("[Din.Income(#n)+1"),
     "comps\\diner.cmp:30: error: function 1: a \"[\" has no \"]\", so the "
     "formula reads 0 (levels 1 and 2)",
     1},
    {"ReleaseOfAnUndeclaredState",
     [](const CheckData& d) { d.SetLine(kDiner, 37, "Noyse"); },
     "comps\\diner.cmp:37: warning: release 1 spreads the state \"Noyse\", "
     "which no component of this level declares; it is lost (levels 1 and 2)",
     0},
    {"MaximumOfNoAttribute",
     [](const CheckData& d) { d.SetLine(kDiner, 33, "Incme"); },
     "comps\\diner.cmp:33: warning: maximum 1 names \"Incme\", which is not "
     "an attribute of this component; it limits nothing",
     0},
    {"ReplyWithoutStock",
     [](const CheckData& d) {
       // Renames the pump's Fuel attribute and its production item to Petrol. Reply 1 still names
       // Fuel, which the pump then no longer holds.
       d.Replace(kPump, "Fuel, I, C, 0", "Petrol, I, C, 0");
       d.Replace(kPump, "Fuel, 5", "Petrol, 5");
     },
     "comps\\pump.cmp:17: warning: reply 1 names \"Fuel\", which is not an "
     "attribute of this component; its stock is always 0, so it never gives "
     "anything",
     0},
    {"ReplyItemForNoAttributeOfTheAsker",
     [](const CheckData& d) {
       // Changes only the reply's item, the line after "Fuel, 1". The asking diner has no
       // attribute called Fule.
       d.Replace(kPump, "Fuel, 1\nFuel\n", "Fuel, 1\nFule\n");
     },
     "comps\\pump.cmp:18: warning: item 1 of reply \"Fuel\" names \"Fule\", "
     "which Diner (which requests it) does not have; it gets nothing "
     "(levels 1 and 2)",
     0},
    {"GoalOfNoAttribute",
     [](const CheckData& d) { d.SetLine(kLev1, 17, "Incme, 100"); },
     "levels\\lev1.lts:17: warning: goal 1 totals \"Incme\", which no "
     "component of this level has; the total stays 0",
     0},
    // Boards and squares.
    {"SquareValueOfNoType",
     [](const CheckData& d) {
       // Value 7 stands at columns 6 and 15 of row 6. The finding gives the first place and counts
       // the other as one more square. With 3 types, the valid values are 0 to 3.
       d.SetLine(kBoard, 12, "1,1,1,1,1,7,0,0,0,1,1,1,1,1,7");
     },
     "boards\\plot.brd:12: error: the square value 7 (row 6, column 6 and 1 "
     "more square) names no square type; the board has 3 types and 0 is bare "
     "ground",
     1},
    {"NegativeSquareValue",
     [](const CheckData& d) {
       // -1 at row 1, column 3: a negative value names no type either.
       d.SetLine(kBoard, 7, "2,2,-1,2,2,2,2,2,2,2,2,2,2,2,2");
     },
     "boards\\plot.brd:7: error: the square value -1 (row 1, column 3) names "
     "no square type; the board has 3 types and 0 is bare ground",
     1},
    {"ComponentNoSquareHolds",
     [](const CheckData& d) { d.SetLine("squares/lot.sq", 4, "0"); },
     "levels\\lev1.lts:12: warning: no square of boards\\plot.brd can hold "
     "\"Diner\"; it can never be built",
     0},
    {"SquareListsNoComponent",
     [](const CheckData& d) {
       // A square type lists its components by quoted name, and the misspelt name matches no
       // component.
       d.Replace("squares/verge.sq", "\"Car Park\"", "\"Car Prk\"");
     },
     "squares\\verge.sq:5: warning: the square type \"Verge\" lists \"Car "
     "Prk\", which is the name of no component",
     0},
    {"ProductionForNoSquareType",
     [](const CheckData& d) { d.SetLine(kDiner, 25, "Lott, 1"); },
     "comps\\diner.cmp:25: warning: production block 1 is for the square "
     "type \"Lott\", which no board has; it never produces",
     0},
    {"FileGoesOn",
     [](const CheckData& d) { d.Write(kLev1, d.Read(kLev1) + "Extra\n"); },
     "levels\\lev1.lts:20: warning: the file goes on after its last item; is "
     "a count too small?",
     0},
    // Notes left as empty lines: the game passes over them.
    {"OneEmptyNote", [](const CheckData& d) { d.SetLine(kLev1, 1, ""); },
     "levels\\lev1.lts:1: error: the file begins with an empty line, but the "
     "game passes over empty lines: it does not stand for the first note, so "
     "every later item is read one place early; write \"\" for an empty note",
     2},
    {"BlankLinesAboveTheNotesAndABadPrice",
     [](const CheckData& d) {
       d.Write(kLev1, "\n  \n" + d.Read(kLev1));
       d.SetLine(kLev1, 15, "comps\\pump.cmp, cheap, 0, 0, 6, 0, 0");
     },
     "levels\\lev1.lts:15: error: expected a number for the price of "
     "component 2, found \"cheap\"",
     1},
    {"NoLevels", [](const CheckData& d) { d.SetLine("levinfo", 3, "0"); },
     "levinfo:3: warning: the catalogue counts no levels; the game ends at "
     "once",
     0},
    // What a component copied from another keeps of the other.
    {"ReadsAnotherComponentsAttribute", DinerFunction("[Pmp.Income(#n)]*2"),
     "comps\\diner.cmp:30: warning: function 1 reads [Pmp.Income(#n)], a "
     "variable of Pump (code Pmp), not of Diner (code Din); a component "
     "copied from another reads its own code (levels 1 and 2)",
     0},
    {"ReadsAnotherComponentsCount", DinerFunction("10/[TPmp]"),
     "comps\\diner.cmp:30: warning: function 1 reads [TPmp], a variable of "
     "Pump (code Pmp), not of Diner (code Din); a component copied from "
     "another reads its own code (levels 1 and 2)",
     0},
    {"GroundWithoutAProductionBlock",
     [](const CheckData& d) {
       // Leaves the pump only its Verge production block. The lot can still hold the pump, so
       // building it there produces nothing.
       d.Replace(kPump, "Productions\n2\nVerge, 1\nFuel, 5\nLot, 1\nFuel, 2\n",
                 "Productions\n1\nVerge, 1\nFuel, 5\n");
     },
     "comps\\pump.cmp:22: warning: Pump can be built on Lot "
     "(squares\\lot.sq on boards\\plot.brd), but no production block names "
     "Lot; built there it produces nothing (levels 1 and 2)",
     0},
    {"GoalTextWithAnOldThreshold",
     [](const CheckData& d) { d.Replace(kLev1, "Income, 100", "Income, 120"); },
     "levels\\lev1.lts:9: warning: the goal text says 100, which is no "
     "goal's threshold, nor the week or raid limit",
     0},
    {"GoalTextWithoutTheThreshold",
     [](const CheckData& d) { d.Replace(kLev1, "Income, 100", "Income, 120"); },
     "levels\\lev1.lts:9: warning: the goal text never says 120, the "
     "threshold of goal 1 (Income); the player aims at what the text says",
     0},
};

// Names each instance after its case, as in
// Faults/BrokenDataTest.ReportsTheFaultAtItsLine/NoCatalogue. The names must therefore be unique
// identifiers.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenDataTest,
                         testing::ValuesIn(kBrokenCases),
                         [](const testing::TestParamInfo<BrokenCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace korvane
