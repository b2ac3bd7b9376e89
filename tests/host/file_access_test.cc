// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole files read and written where the path may be anything: special
// files are refused by their kind before a byte moves, a bound holds, a
// replaced file is never half written and a link stays a link, and a
// failed write says why.
#include "host/file_access.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "host/text_excerpt.h"
#include "support/temp_folder.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
}

class FileAccessTest : public testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(dir_ / "plain.txt") << "plain";
    fs::create_directory(dir_ / "folder");
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir_ / "to_zero");
    fs::create_symlink("plain.txt", dir_ / "to_plain");
    fs::create_symlink("nowhere.txt", dir_ / "to_nothing");
  }
  TempFolder temp_{"korvane-files"};
  const fs::path& dir_ = temp_.path();
};

// A pipe with no writer would hang a reader that opened it, /dev/zero would
// feed it without end: both are refused before a byte is read.
TEST_F(FileAccessTest, OnlyARegularFileIsRead) {
  const struct {
    fs::path path;
    const char* reason;  // "" for a file that reads
  } cases[] = {
      {dir_ / "plain.txt", ""},
      {dir_ / "to_plain", ""},
      {dir_ / "missing.txt", "is missing"},
      {dir_ / "to_nothing", "is missing"},
      {dir_ / "folder", "is a folder, not a file"},
      {dir_ / "pipe", "is a pipe, not a file"},
      {"/dev/zero", "is a device, not a file"},
      {dir_ / "to_zero", "is a device, not a file"},
      {dir_ / "plain.txt" / "below", "cannot be read: not a directory"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WhyNotAFile(c.path), c.reason) << c.path;
    try {
      EXPECT_EQ(ReadWholeFile(c.path, 100), "plain") << c.path;
      EXPECT_STREQ(c.reason, "") << c.path;
    } catch (const FileError& e) {
      EXPECT_EQ(e.reason(), c.reason) << c.path;
      EXPECT_EQ(std::string(e.what()), c.path.string() + ": " + c.reason);
    }
  }
}

TEST_F(FileAccessTest, AFileBeyondTheBoundIsRefusedUnread) {
  EXPECT_EQ(ReadWholeFile(dir_ / "plain.txt", 5), "plain");
  try {
    ReadWholeFile(dir_ / "plain.txt", 4);
    ADD_FAILURE() << "read past the bound";
  } catch (const FileError& e) {
    EXPECT_EQ(e.reason(),
              "is larger than 4 bytes: it is not a file of the game");
  }
}

TEST_F(FileAccessTest, AReplacedFileIsWholeAndALinkStaysALink) {
  ReplaceFile(dir_ / "new.txt", "first");
  EXPECT_EQ(Contents(dir_ / "new.txt"), "first");
  ReplaceFile(dir_ / "new.txt", "second");
  EXPECT_EQ(Contents(dir_ / "new.txt"), "second");

  ReplaceFile(dir_ / "to_plain", "through the link");
  EXPECT_TRUE(fs::is_symlink(dir_ / "to_plain"));
  EXPECT_EQ(Contents(dir_ / "plain.txt"), "through the link");

  // Nothing but the files the test made: no temporary is left behind.
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(dir_)) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 7);
}

// Run as root, a writer that renamed a file over /dev/full replaced the
// device; none of these is touched.
TEST_F(FileAccessTest, AReplaceGoesOnlyWhereAFileBelongs) {
  const struct {
    fs::path path;
    const char* reason;
  } cases[] = {
      {dir_ / "folder", "is a folder, not a file"},
      {dir_ / "pipe", "is a pipe, not a file"},
      {"/dev/full", "is a device, not a file"},
      {dir_ / "to_zero",
       "is a link to /dev/zero, which is a device, not a file"},
      {dir_ / "no_folder" / "x.sav",
       "cannot be written: no such file or directory"},
  };
  for (const auto& c : cases) {
    try {
      ReplaceFile(c.path, "x");
      ADD_FAILURE() << "replaced " << c.path;
    } catch (const FileError& e) {
      EXPECT_EQ(e.reason(), c.reason) << c.path;
    }
  }
  EXPECT_TRUE(fs::is_fifo(dir_ / "pipe"));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "to_zero"));
  EXPECT_THROW(ReplaceFile(dir_ / "to_nothing", "x"), FileError);
}

// A full disk is told with the system's reason, not taken for success.
TEST_F(FileAccessTest, AFailedWriteSaysWhy) {
  try {
    WriteWholeFile("/dev/full", "a line\n");
    ADD_FAILURE() << "wrote to a full device";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()),
              "/dev/full: cannot be written: no space left on device");
  }
  EXPECT_THROW(WriteWholeFile(dir_ / "folder", "x"), FileError);
  WriteWholeFile(dir_ / "out.csv", "a,b\n");
  EXPECT_EQ(Contents(dir_ / "out.csv"), "a,b\n");
}

TEST(TextExcerptTest, AnExcerptIsShortQuotedAndPrintable) {
  const struct {
    std::string text;
    std::string excerpt;
  } cases[] = {
      {"ten", "\"ten\""},
      {"", "\"\""},
      {std::string("a\0b\x1b[2J\xff\"", 9), "\"a\\x00b\\x1b[2J\\xff\\x22\""},
      {std::string(50, 'x'), "\"" + std::string(40, 'x') + "...\""},
  };
  for (const auto& c : cases) EXPECT_EQ(Excerpt(c.text), c.excerpt);
  EXPECT_EQ(Excerpt(std::string(5'000'000, 'y')).size(), 45u);
}

}  // namespace
}  // namespace korvane
