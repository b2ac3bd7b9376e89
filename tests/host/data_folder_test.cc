// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

}  // namespace
}  // namespace korvane
