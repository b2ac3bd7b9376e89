// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/square_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/data_error.h"
#include "host/data_reader.h"

namespace korvane {
namespace {

// Every parse is labelled squares\road.sqr, the name each DataError message below begins with.
SquareFile Parse(const std::string& text) {
  DataReader reader("squares\\road.sqr", text);
  return SquareFile::Read(reader);
}

TEST(SquareFileTest, ReadsNameListsAndStopsAfterTheSecondList) {
  // The order is name, picture, a heading line, the first count and its names, a second heading,
  // then the second count and its names. A quoted name keeps its comma, and whatever follows the
  // second list is never read, so it raises nothing.
  SquareFile file = Parse(
      "Road\r\nsquares\\road.bmp\r\nCan hold\r\n2\r\nDiner\r\n\"Motel, Cheap\""
      "\r\nCan't hold\r\n1\r\nDiner\r\nanything after this is never read\r\n");
  EXPECT_EQ(file.name, "Road");
  EXPECT_EQ(file.picture, "squares\\road.bmp");
  EXPECT_EQ(file.can_count, 2);
  EXPECT_EQ(file.can_list, (std::vector<std::string>{"Diner", "Motel, Cheap"}));
  EXPECT_EQ(file.cnc_count, 1);
  EXPECT_EQ(file.cnc_list, (std::vector<std::string>{"Diner"}));
}

TEST(SquareFileTest, KeepsTheLinesOfThePictureAndOfEveryName) {
  SquareFile file = Parse(
      "Road, squares\\road.bmp\nCan hold\n2\nDiner\n\n\"Motel, Cheap\"\n"
      "Can't hold\n1, Diner\n");
  EXPECT_EQ(file.picture_line, 1);
  EXPECT_EQ(file.can_lines, (std::vector<int>{4, 6}));
  EXPECT_EQ(file.cnc_lines, (std::vector<int>{8}));
}

// A square file saved with a UTF-8 byte-order mark: without skipping it the
// type's name would carry the mark and match no production of that ground.
TEST(SquareFileTest, AByteOrderMarkIsNoPartOfTheName) {
  SquareFile file = Parse("\xEF\xBB\xBFRoad\nroad.bmp\nCan\n-1\nCannot\n0\n");
  EXPECT_EQ(file.name, "Road");
  EXPECT_EQ(file.picture, "road.bmp");
}

TEST(SquareFileTest, CountsBelowOneReadNoNamesAndAFractionReadsItsWholePart) {
  struct Case {
    const char* count;
    double expected_count;
    std::vector<std::string> expected_names;
  } cases[] = {
      {"-1", -1, {}},           {"0", 0, {}},
      {"-2", -2, {}},           {"0.5", 0.5, {}},
      {"2.5", 2.5, {"A", "B"}}, {"20", 20, std::vector<std::string>(20, "A")},
  };
  for (const Case& c : cases) {
    std::string names;
    for (const std::string& name : c.expected_names) names += name + "\n";
    // A count below one reads no names, so Cannot is taken as the next heading; 2.5 reads two
    // names yet keeps 2.5 as the count.
    SquareFile file = Parse("Grass\ngrass.bmp\nCan\n" + std::string(c.count) +
                            "\n" + names + "Cannot\n0\n");
    EXPECT_EQ(file.can_count, c.expected_count) << c.count;
    EXPECT_EQ(file.can_list, c.expected_names) << c.count;
    EXPECT_TRUE(file.cnc_list.empty()) << c.count;
  }
}

TEST(SquareFileTest, RefusesAListLongerThanTwentyNamesAtTheLineOfItsCount) {
  struct Case {
    std::string text;
    const char* expected;
  } cases[] = {
      {"Grass\ngrass.bmp\nCan\n21\n",
       "squares\\road.sqr, line 4: expected at most 20 names in the first "
       "list, found a count of 21"},
      {"Grass\ngrass.bmp\nCan\n0\nCannot\n\n1E+300\n",
       "squares\\road.sqr, line 7: expected at most 20 names in the second "
       "list, found a count of 1E+300"},
  };
  for (const Case& c : cases) {
    try {
      Parse(c.text);
      ADD_FAILURE() << c.expected;
    } catch (const DataError& e) {
      EXPECT_STREQ(e.what(), c.expected);
    }
  }
}

TEST(SquareFileTest, AFileThatEndsEarlyNamesFileLineAndItem) {
  struct Case {
    std::string text;
    const char* expected;
  } cases[] = {
      {"Grass\ngrass.bmp\nCan\n2\nDiner\n",
       "squares\\road.sqr, line 6: expected name 2 of the first list, found "
       "the end of the file"},
      {"Grass\ngrass.bmp\nCan\n-1\nCannot\n",
       "squares\\road.sqr, line 6: expected a number for the second count, "
       "found the end of the file"},
      {"Grass\ngrass.bmp\nCan\nmany\n",
       "squares\\road.sqr, line 4: expected a number for the first count, "
       "found \"many\""},
  };
  for (const Case& c : cases) {
    try {
      Parse(c.text);
      ADD_FAILURE() << c.expected;
    } catch (const DataError& e) {
      EXPECT_STREQ(e.what(), c.expected);
    }
  }
}

TEST(SquareFileTest, CountAndListAcceptByCountThenExactName) {
  const std::vector<std::string> list = {"Diner", "Motel", "Casino"};
  struct Case {
    double count;
    const char* component;
    bool expected;
  } cases[] = {
      {-1, "", true},         {-1, "Anything", true}, {0, "Diner", false},
      {-2, "Diner", false},   {0.5, "Diner", false},  {2, "Diner", true},
      {2, "Motel", true},     {2, "diner", false},    {2, "Casino", false},
      {2.9, "Casino", false}, {3, "Casino", true},    {3, "Diner ", false},
      {20, "Casino", true},
  };
  // A count of -1 accepts every name, even an empty one, and other counts below one accept none.
  // Otherwise only the first whole-number-of-count names are searched: Casino, the third, needs 3,
  // and 2.9 acts as 2. A count of 20 over three names is fine. Matching is exact in case and
  // spaces.
  for (const Case& c : cases) {
    EXPECT_EQ(CountAndListAccept(c.count, list, c.component), c.expected)
        << c.count << " " << c.component;
  }
}

}  // namespace
}  // namespace korvane
