// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// An environment of the test's own making.
EnvReader Env(std::map<std::string, std::string> vars) {
  // The map is moved into the lambda, and the returned pointer points into the lambda's own copy.
  // It stays valid as long as the reader does. A missing name gives nullptr, as an unset variable
  // would.
  return [vars = std::move(vars)](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

// The candidate list comes from four sources, in this order. The first is the program's folder
// plus "../share/korvane", left unnormalised. Next comes XDG_DATA_HOME, with HOME unused once it
// is set. Then each absolute entry of XDG_DATA_DIRS, where "relative/two" is dropped and the
// trailing slash of "/x/three/" adds no extra part. The source tree's data comes last.
TEST(DataLocationTest, CandidatesInOrder) {
  std::vector<fs::path> got = DataFolderCandidates(
      "/opt/k/bin/korvane",
      Env({{"HOME", "/home/p"},
           {"XDG_DATA_HOME", "/x/home"},
           {"XDG_DATA_DIRS", "/x/one:relative/two:/x/three/"}}));
  std::vector<fs::path> expected = {"/opt/k/bin/../share/korvane",
                                    "/x/home/korvane", "/x/one/korvane",
                                    "/x/three/korvane", KORVANE_SOURCE_DATA};
  EXPECT_EQ(got, expected);
}

// With no XDG variables set, the home candidate is HOME plus ".local/share", and the data dirs
// default to "/usr/local/share" then "/usr/share".
TEST(DataLocationTest, XdgDefaults) {
  std::vector<fs::path> got =
      DataFolderCandidates("/usr/bin/korvane", Env({{"HOME", "/home/p"}}));
  std::vector<fs::path> expected = {
      "/usr/bin/../share/korvane", "/home/p/.local/share/korvane",
      "/usr/local/share/korvane", "/usr/share/korvane", KORVANE_SOURCE_DATA};
  EXPECT_EQ(got, expected);
}

// Empty values count as unset. A bare program name has no folder, and with no HOME there is no
// home candidate, leaving only the defaults.
TEST(DataLocationTest, EmptyVariablesTakeTheDefaults) {
  std::vector<fs::path> got = DataFolderCandidates(
      "korvane", Env({{"XDG_DATA_HOME", ""}, {"XDG_DATA_DIRS", ""}}));
  // No folder for the program (a bare name) and no home.
  std::vector<fs::path> expected = {"/usr/local/share/korvane",
                                    "/usr/share/korvane", KORVANE_SOURCE_DATA};
  EXPECT_EQ(got, expected);
}

// root_ refers to folder_'s path, so folder_ must stay declared first to be built before it.
class DataLocationFolders : public testing::Test {
 protected:
  void SetUp() override { fs::create_directories(root_ / "prefix/bin"); }

  // A folder counts as data only once it holds a levinfo file. The result is made weakly canonical
  // to match the form DefaultDataFolder returns.
  fs::path DataAt(const fs::path& dir) {
    fs::create_directories(dir);
    std::ofstream(dir / "levinfo") << "levels\nlev\n1\n0\n0\n";
    return fs::weakly_canonical(dir);
  }

  TempFolder folder_{"korvane-location"};
  const fs::path& root_ = folder_.path();
};

TEST_F(DataLocationFolders, InstalledDataBesideTheProgramComesFirst) {
  fs::path beside = DataAt(root_ / "prefix/share/korvane");
  DataAt(root_ / "home/korvane");
  EXPECT_EQ(DefaultDataFolder(root_ / "prefix/bin/korvane",
                              Env({{"XDG_DATA_HOME", root_ / "home"}})),
            beside);
}

TEST_F(DataLocationFolders, XdgDataHomeBeforeDataDirs) {
  fs::path home = DataAt(root_ / "home/korvane");
  DataAt(root_ / "dirs/korvane");
  EXPECT_EQ(
      DefaultDataFolder(root_ / "prefix/bin/korvane",
                        Env({{"XDG_DATA_HOME", root_ / "home"},
                             {"XDG_DATA_DIRS", (root_ / "dirs").string()}})),
      home);
}

// A folder that exists but lacks levinfo is skipped, and the search goes on to the next data dir.
TEST_F(DataLocationFolders, FirstDataDirThatHoldsACatalogue) {
  fs::create_directories(root_ / "empty/korvane");  // no levinfo: passed over
  fs::path second = DataAt(root_ / "dirs/korvane");
  EXPECT_EQ(DefaultDataFolder(
                root_ / "prefix/bin/korvane",
                Env({{"XDG_DATA_HOME", root_ / "nothing"},
                     {"XDG_DATA_DIRS", (root_ / "empty").string() + ":" +
                                           (root_ / "dirs").string()}})),
            second);
}

// None of the given folders exist, so the source tree's data is the fallback, compared in
// canonical form.
TEST_F(DataLocationFolders, SourceTreeWhenNothingIsInstalled) {
  EXPECT_EQ(DefaultDataFolder(root_ / "prefix/bin/korvane",
                              Env({{"XDG_DATA_HOME", root_ / "nothing"},
                                   {"XDG_DATA_DIRS", root_ / "nothing"}})),
            fs::weakly_canonical(KORVANE_SOURCE_DATA));
}

}  // namespace
}  // namespace korvane
