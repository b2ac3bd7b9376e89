// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes small data folders for tests of play: a catalogue of one level (or
// of several, one after the other), a board of three grounds (all of it takes
// anything, except row 15, which takes nothing, and column 15 of rows 1 to 14,
// which takes only what its list names) and components written from short
// descriptions.
#ifndef KORVANE_TESTS_GAME_TEMP_DATA_H_
#define KORVANE_TESTS_GAME_TEMP_DATA_H_

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace korvane {

struct ComponentFixture {
  std::string name;
  std::string code;
  std::vector<std::string> attributes;  // "Income, I, C, 0"
  std::vector<std::string>
      requests;  // "Goods\n5\n2\n0" (name, amount, reach, extras)
  std::vector<std::string> replies;    // "Goods, 1\nGot\n2"
  std::vector<std::string> functions;  // "Income\n[Shp.Income(#n)]+1"
  // Level record: price, four weights, repeat factor.
  std::string level_record = "100, 0, 0, 0, 0, 0";
};

struct LevelFixture {
  std::vector<ComponentFixture> comps;
  std::string base_weights = "0, 0, 0, 0";
  int budget = 5000;
  // One goal out of reach by default: a level without goals is won at once.
  std::vector<std::string> goals = {"Income, 1000000"};
  int week_limit = 10;
  int raid_limit = 1000;
  std::string named_accepts = "0";  // the list of column 15: "1\nShop"
};

// The data folder of a level, in a temporary folder of its own.
class TempData {
 public:
  explicit TempData(const LevelFixture& level)
      : TempData(std::vector<LevelFixture>{level}) {}
  // Level n is levels[n - 1].
  explicit TempData(const std::vector<LevelFixture>& levels) {
    std::filesystem::create_directories(dir() / "levels");
    Write("levinfo", "levels\nlev\n" + std::to_string(levels.size()) +
                         "\n0\n1\n\"The end.\"\n");
    Write("any.sq", "Any\nany.bmp\nHolds\n-1\nAlso\n0\n");
    Write("none.sq", "None\nnone.bmp\nHolds\n0\nAlso\n0\n");
    for (std::size_t n = 1; n <= levels.size(); ++n) {
      WriteLevel(static_cast<int>(n), levels[n - 1]);
    }
  }
  const std::filesystem::path& dir() const { return folder_.path(); }

 private:
  // Level n, with its board and its grounds (one board and one set of
  // grounds for the folder: the named ground takes what the last level
  // names).
  void WriteLevel(int n, const LevelFixture& level) {
    Write("named.sq",
          "Named\nnamed.bmp\nHolds\n" + level.named_accepts + "\nAlso\n0\n");
    std::string board =
        "Test\nSquares\n3\n1, any.sq\n2, none.sq\n3, named.sq\n";
    for (int row = 1; row <= 15; ++row) {
      for (int column = 1; column <= 15; ++column) {
        int value = row == 15 ? 2 : column == 15 ? 3 : 1;
        board += std::to_string(value) + (column < 15 ? "," : "\n");
      }
    }
    Write("b.brd", board);
    std::string lev = "n\nn\nb.brd\nTest\n0\n0\n" + level.base_weights + "\n" +
                      std::to_string(level.comps.size()) + "\n";
    for (const ComponentFixture& c : level.comps) {
      Write(c.code + ".cmp", CompText(c));
      lev += c.code + ".cmp, " + c.level_record + "\n";
    }
    lev += std::to_string(level.budget) + "\n" +
           std::to_string(level.goals.size()) + "\n";
    for (const std::string& g : level.goals) lev += g + "\n";
    lev += std::to_string(level.week_limit) + "\n" +
           std::to_string(level.raid_limit) + "\n";
    Write("levels/lev" + std::to_string(n) + ".lts", lev);
  }
  static std::string Section(const char* title,
                             const std::vector<std::string>& entries) {
    std::string text =
        std::string(title) + "\n" + std::to_string(entries.size()) + "\n";
    for (const std::string& e : entries) text += e + "\n";
    return text;
  }
  static std::string CompText(const ComponentFixture& c) {
    return c.name + "\n" + c.code + "t.bmp\n" + c.code + ".bmp\n" + c.code +
           "\n" + Section("Attributes", c.attributes) + "States\n0\n" +
           Section("Requests", c.requests) + Section("Replies", c.replies) +
           "Productions\n0\n" + Section("Functions", c.functions) +
           "Maximums\n0\nReleases\n0\nDisplays\n1\n0\n" + c.code +
           ".bmp\nInfo\n0\n";
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir() / name, std::ios::binary) << text;
  }

  TempFolder folder_{"korvane-play"};
};

}  // namespace korvane

#endif  // KORVANE_TESTS_GAME_TEMP_DATA_H_
