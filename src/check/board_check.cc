// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/board_check.h"

#include <map>
#include <string>
#include <vector>

#include "check/finding_list.h"
#include "check/loaded_data.h"

namespace korvane {

void CheckBoard(const LoadedBoard& board, FindingList& out) {
  const int types = static_cast<int>(board.board.types.size());
  struct Squares {
    int row, column, more;
  };
  // Each value that names no type, with its first square and how many more
  // carry it: one finding per value rather than one per square.
  std::map<int, Squares> bad;
  for (int row = 1; row <= BoardFile::kSide; ++row) {
    for (int column = 1; column <= BoardFile::kSide; ++column) {
      int value = board.board.Square(row, column);
      if (value >= 0 && value <= types) continue;
      auto [it, fresh] = bad.try_emplace(value, Squares{row, column, 0});
      if (!fresh) ++it->second.more;
    }
  }
  for (const auto& [value, at] : bad) {
    std::string where = "row " + std::to_string(at.row) + ", column " +
                        std::to_string(at.column);
    if (at.more > 0) {
      where += " and " + std::to_string(at.more) + " more square" +
               (at.more > 1 ? "s" : "");
    }
    out.Error(board.file, board.board.SquareLine(at.row, at.column),
              "the square value " + std::to_string(value) + " (" + where +
                  ") names no square type; the board has " +
                  std::to_string(types) + (types == 1 ? " type" : " types") +
                  " and 0 is bare ground");
  }
}

}  // namespace korvane
