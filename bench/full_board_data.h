// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The test data set made ready for a full board: a board that is all lot
// (which takes anything), money enough for 225 buildings, a goal out of
// reach, no raid and a long week limit, so a measured span is never cut
// short by the level ending.
#ifndef KORVANE_BENCH_FULL_BOARD_DATA_H_
#define KORVANE_BENCH_FULL_BOARD_DATA_H_

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace korvane {

inline std::filesystem::path FullBoardData(const std::string& name) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / name;
  fs::remove_all(dir);
  fs::copy(KORVANE_TEST_FIXTURES "/game", dir, fs::copy_options::recursive);
  std::ofstream board(dir / "boards" / "plot.brd", std::ios::trunc);
  board << "Lot\nSquares\n1\n1, squares\\lot.sq\n";
  for (int i = 0; i < 225; ++i) board << "1" << (i % 15 == 14 ? "\n" : ",");
  board.close();
  fs::path level = dir / "levels" / "lev1.lts";
  std::ifstream in(level);
  std::string text((std::istreambuf_iterator<char>(in)),
                   std::istreambuf_iterator<char>());
  in.close();
  text.replace(text.find("Income, 100"), 11, "Income, 1e9");
  text.replace(text.find("\n5000\n"), 6, "\n2000000000\n");
  text.replace(text.rfind("12\n30"), 5, "999\n32767");
  std::ofstream(level, std::ios::trunc) << text;
  return dir;
}

}  // namespace korvane

#endif  // KORVANE_BENCH_FULL_BOARD_DATA_H_
