/*
 * Tests the walk that finds where each section's entries sit in a component file. On the fixture's
 * diner it checks the exact line of every located entry. On every .cmp file under the fixture and
 * bundled data folders, it checks that the walk finds as many entries per section as
 * ComponentFile::Read does, and stops on the same line. A last test checks that Fit reshapes
 * located lines to a record's counts.
 */
#include "check/component_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "components/component_file.h"
#include "host/data_folder.h"
#include "host/data_reader.h"

namespace korvane {
namespace {

TEST(ComponentLinesTest, LinesOfTheFixtureDiner) {
  // The name is written with a backslash, as level files write component names. Locate is handed
  // this reader before anything has been read from it.
  DataReader reader = DataReader::Open(
      DataFolder(KORVANE_TEST_FIXTURES "/game"), "comps\\diner.cmp");
  ComponentLines at = ComponentLines::Locate(reader);
  EXPECT_EQ(at.code, 4);
  EXPECT_EQ(at.attbs, (std::vector<int>{7, 8, 9, 10, 11}));
  EXPECT_EQ(at.states, (std::vector<int>{14}));
  ASSERT_EQ(at.reqs.size(), 1u);
  EXPECT_EQ(at.reqs[0].name, 17);
  EXPECT_EQ(at.reqs[0].reach, 19);
  ASSERT_EQ(at.prods.size(), 1u);
  EXPECT_EQ(at.prods[0].name, 25);
  ASSERT_EQ(at.prods[0].items.size(), 1u);
  EXPECT_EQ(at.prods[0].items[0].formula, 26);
  ASSERT_EQ(at.funcs.size(), 1u);
  EXPECT_EQ(at.funcs[0].attb, 29);
  EXPECT_EQ(at.funcs[0].formula, 30);
  ASSERT_EQ(at.rels.size(), 1u);
  EXPECT_EQ(at.rels[0].radius, 39);
  ASSERT_EQ(at.disps.size(), 2u);
  EXPECT_EQ(at.disps[0].conds, (std::vector<int>{43}));
  EXPECT_EQ(at.disps[0].picture, 43);
  EXPECT_EQ(at.disps[1].picture, 45);
  EXPECT_EQ(at.infos, (std::vector<int>{48, 49, 50}));
}

// The walk must take every file the component reader takes, and find as
// many entries in each section: the checker indexes its lines by the
// record's positions.
void ExpectSameShape(const std::filesystem::path& dir) {
  DataFolder folder(dir);
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (entry.path().extension() != ".cmp") continue;
    std::string name = entry.path().lexically_relative(dir).string();
    SCOPED_TRACE(name);
    DataReader reader = DataReader::Open(folder, name);
    // A second reader is taken before Read consumes the first, so Locate walks the same file from
    // its start and the two end lines can be compared.
    DataReader start = reader;
    CompRecord rec = ComponentFile::Read(reader, "");
    ComponentLines at = ComponentLines::Locate(start);
    ++files;
    EXPECT_EQ(at.attbs.size(), rec.Attbs.size());
    EXPECT_EQ(at.states.size(), rec.StateNames.size());
    EXPECT_EQ(at.reqs.size(), rec.Reqs.size());
    ASSERT_EQ(at.plis.size(), rec.Plis.size());
    for (std::size_t i = 0; i < at.plis.size(); ++i) {
      EXPECT_EQ(at.plis[i].items.size(), rec.Plis[i].PliItems.size());
    }
    ASSERT_EQ(at.prods.size(), rec.Prods.size());
    for (std::size_t i = 0; i < at.prods.size(); ++i) {
      EXPECT_EQ(at.prods[i].items.size(), rec.Prods[i].ProdItems.size());
    }
    EXPECT_EQ(at.funcs.size(), rec.Funcs.size());
    EXPECT_EQ(at.maxes.size(), rec.Maxes.size());
    EXPECT_EQ(at.rels.size(), rec.Rels.size());
    ASSERT_EQ(at.disps.size(), rec.Disps.size());
    for (std::size_t i = 0; i < at.disps.size(); ++i) {
      EXPECT_EQ(at.disps[i].conds.size(), rec.Disps[i].Conds.size());
    }
    EXPECT_EQ(at.infos.size(), rec.Infos.size());
    // Both end at the same place.
    EXPECT_EQ(start.line(), reader.line());
  }
  // Fails the test when the folder holds no .cmp file at all, rather than passing with nothing
  // checked.
  EXPECT_GT(files, 0);
}

TEST(ComponentLinesTest, SameShapeAsTheReaderOnTheFixture) {
  ExpectSameShape(KORVANE_TEST_FIXTURES "/game");
}

TEST(ComponentLinesTest, SameShapeAsTheReaderOnTheBundledData) {
  ExpectSameShape(KORVANE_SOURCE_DATA);
}

TEST(ComponentLinesTest, FitPadsAndTrimsToTheRecord) {
  CompRecord rec;
  rec.Attbs.resize(3);
  rec.Disps.resize(2);
  rec.Disps[1].Conds.resize(4);
  ComponentLines at;
  at.attbs = {5, 6, 7, 8, 9};
  // Fit cuts attbs from five lines to the record's three. It gives display 2 four zero condition
  // lines, though no display lines were set before.
  at.Fit(rec);
  EXPECT_EQ(at.attbs, (std::vector<int>{5, 6, 7}));
  ASSERT_EQ(at.disps.size(), 2u);
  EXPECT_EQ(at.disps[1].conds, (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace korvane
