// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A small data set for checker tests: a copy of the game fixture with the
// sounds the game plays and a second level that has a pump for the diner's
// fuel and a goal, so that it checks clean. Each test breaks one thing in its
// copy.
#ifndef KORVANE_TESTS_CHECK_CHECK_DATA_H_
#define KORVANE_TESTS_CHECK_CHECK_DATA_H_

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_folder.h"

namespace korvane {

class CheckData {
 public:
  CheckData() {
    std::filesystem::copy(KORVANE_TEST_FIXTURES "/game", dir(),
                          std::filesystem::copy_options::recursive);
    for (const char* sound : {"bleep7.wav", "build.wav", "engine.wav",
                              "engined.wav", "scan1.wav"}) {
      Write(std::string("comps/") + sound, Wave());
    }
    Replace("levels/lev2.lts", "1\ncomps\\diner.cmp, 500, 4, 2, 0, 1, 0\n",
            "2\ncomps\\diner.cmp, 500, 4, 2, 0, 1, 0\n"
            "comps\\pump.cmp, 300, 0, 0, 6, 0, 0\n");
    // The lot takes any building, so the pump needs a block for it too.
    Replace("comps/pump.cmp", "Productions\n1\nVerge, 1\nFuel, 5\n",
            "Productions\n2\nVerge, 1\nFuel, 5\nLot, 1\nFuel, 2\n");
    // A level without goals is won at once, which the checker warns of.
    Replace("levels/lev2.lts", "1000\n0\n", "1000\n1\nIncome, 100\n");
  }
  const std::filesystem::path& dir() const { return folder_.path(); }

  // A wave file of no samples: a valid header is all the checker looks at.
  static std::string Wave() {
    std::string wave = "RIFF";
    wave += std::string("\x24\0\0\0", 4) + "WAVEfmt ";
    wave += std::string(
        "\x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0", 20);
    wave += "data" + std::string(4, '\0');
    return wave;
  }

  std::string Read(const std::string& name) const {
    std::ifstream in(dir() / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void Write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories((dir() / name).parent_path());
    std::ofstream(dir() / name, std::ios::binary) << text;
  }
  void Remove(const std::string& name) const {
    ASSERT_TRUE(std::filesystem::remove(dir() / name)) << name;
  }
  // Replaces the first `from` in the file; the test data must hold it.
  void Replace(const std::string& name, const std::string& from,
               const std::string& to) const {
    std::string text = Read(name);
    std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << name;
    Write(name, text.replace(at, from.size(), to));
  }
  // Replaces line `n` (from 1) of the file.
  void SetLine(const std::string& name, int n, const std::string& line) const {
    std::string text = Read(name);
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) {
      start = text.find('\n', start);
      ASSERT_NE(start, std::string::npos) << name << " has no line " << n;
      ++start;
    }
    std::size_t end = text.find('\n', start);
    Write(name, text.replace(start, end - start, line));
  }
  // Keeps the first `lines` lines of the file.
  void Cut(const std::string& name, int lines) const {
    std::string text = Read(name);
    std::size_t end = 0;
    for (int i = 0; i < lines; ++i) end = text.find('\n', end) + 1;
    Write(name, text.substr(0, end));
  }

 private:
  TempFolder folder_{"korvane-check"};
};

}  // namespace korvane

#endif  // KORVANE_TESTS_CHECK_CHECK_DATA_H_
