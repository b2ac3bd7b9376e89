// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/core_host.h"
#include "host/data_error.h"
#include "support/temp_folder.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "Comps");
    std::ofstream(root_ / "Comps" / "Erase.BMP") << "x";
    std::ofstream(root_ / "levinfo") << "x";
  }
  TempFolder folder_{"korvane-folder"};
  const fs::path& root_ = folder_.path();
};

TEST_F(DataFolderTest, BackslashesAndLetterCaseAreResolved) {
  DataFolder folder(root_);
  EXPECT_EQ(folder.Resolve("levinfo"), root_ / "levinfo");
  EXPECT_EQ(folder.Resolve("comps\\erase.bmp"), root_ / "Comps" / "Erase.BMP");
  EXPECT_EQ(folder.Resolve("COMPS/ERASE.bmp"), root_ / "Comps" / "Erase.BMP");
  EXPECT_TRUE(folder.Exists("comps\\erase.bmp"));
  EXPECT_FALSE(folder.Exists("comps\\info.bmp"));
  EXPECT_FALSE(folder.Exists("comps"));  // a folder is not a data file
  // A name that matches nothing keeps its exact path, for the message.
  EXPECT_EQ(folder.Resolve("comps\\info.bmp"), root_ / "comps" / "info.bmp");
}

// Names in data files and saves stay inside the data folder, whether or
// not the file they would reach exists; the game and the checker share
// this one answer.
TEST_F(DataFolderTest, ANameThatLeavesTheFolderIsRefused) {
  DataFolder folder(root_ / "Comps");
  const struct {
    std::string name;
    const char* why;  // "" for a name inside the folder
  } cases[] = {
      {"Erase.BMP", ""},
      {"sub\\..\\Erase.BMP", ""},
      {".\\Erase.BMP", ""},
      {"..\\levinfo", "climbs out of the data folder with \"..\""},
      {"sub\\..\\..\\levinfo", "climbs out of the data folder with \"..\""},
      {"../levinfo", "climbs out of the data folder with \"..\""},
      {"/etc/passwd",
       "is an absolute name; data files name files inside the "
       "data folder"},
      {"\\etc\\passwd",
       "is an absolute name; data files name files inside "
       "the data folder"},
      {"C:\\x.bmp",
       "is an absolute name; data files name files inside the "
       "data folder"},
      {std::string("Erase.BMP\0..\\..\\levinfo", 23),
       "holds a control character; it names no file"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DataFolder::Outside(c.name), c.why) << c.name;
    if (*c.why == '\0') {
      EXPECT_EQ(folder.Resolve(c.name).lexically_normal(),
                root_ / "Comps" / "Erase.BMP");
      continue;
    }
    EXPECT_FALSE(folder.Exists(c.name)) << c.name;
    try {
      folder.Resolve(c.name);
      ADD_FAILURE() << "resolved " << c.name;
    } catch (const DataError& e) {
      EXPECT_EQ(e.message(), std::string("the name ") + c.why) << c.name;
    }
  }
}

// The toolbox keeps its pictures as the folder's full path and the name the
// data gives; the host finds them, and the name still stays inside.
TEST_F(DataFolderTest, TheHostFindsPicturesKeptWithTheFoldersFullPath) {
  PlainHost host{DataFolder(root_)};
  const std::string full = fs::absolute(root_).string() + "\\";
  EXPECT_EQ(host.ResolvePath(full + "comps\\erase.bmp"),
            (root_ / "Comps" / "Erase.BMP").string());
  EXPECT_EQ(host.ResolvePath("comps\\erase.bmp"),
            (root_ / "Comps" / "Erase.BMP").string());
  EXPECT_EQ(host.ResolvePath(full + "..\\levinfo"), "");
  EXPECT_EQ(host.ResolvePath("/etc/passwd"), "");
}

// A plain host keeps the sounds it is asked to play unless told to drop
// them; either way one seed gives one series of random numbers.
TEST_F(DataFolderTest, APlainHostKeepsOrDropsItsSoundsAsAsked) {
  PlainHost kept{DataFolder(root_), 7};
  PlainHost dropped{DataFolder(root_), 7, PlainHost::Sounds::kDropped};
  for (PlainHost* host : {&kept, &dropped}) {
    host->PlaySound("comps\\bleep7.wav");
    host->SeedRandomFromTime();
  }
  EXPECT_EQ(kept.sounds_played(),
            std::vector<std::string>{"comps\\bleep7.wav"});
  EXPECT_TRUE(dropped.sounds_played().empty());
  EXPECT_EQ(kept.Random(), dropped.Random());
}

}  // namespace
}  // namespace korvane
