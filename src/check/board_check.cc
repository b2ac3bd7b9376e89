// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/board_check.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "check/finding_list.h"
#include "check/loaded_data.h"
#include "host/data_error.h"
#include "host/data_reader.h"

namespace korvane {

void CheckBoardRows(DataReader reader, FindingList& out) {
  // The board's own read reports its faults; this read only finds the rows.
  reader.CollectFaults(nullptr);
  int first = 0;
  try {
    reader.ReadText("the board name");
    reader.ReadText("the heading");
    const int types = reader.ReadInt16("the number of square types");
    // With a type count out of range, where the rows begin is unknown, so no row is checked.
    if (types < 0 || types > BoardFile::kMaxTypes) return;
    for (int j = 0; j < types; ++j) {
      reader.ReadText("an index");
      reader.ReadText("a square file");
    }
    // Rows are taken from the line after the last header item.
    first = reader.line() + 1;
  } catch (const DataError&) {
    return;  // the reader reports it
  }
  struct Row {
    int line;
    int values;
  };
  std::vector<Row> rows;
  bool by_lines = false;
  int line = 1;
  std::size_t start = 0;
  const std::string& text = reader.text();
  while (start <= text.size() && rows.size() < BoardFile::kSide) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view row(text.data() + start, end - start);
    if (line >= first && row.find_first_not_of(" \t") != std::string::npos) {
      // Values are counted as commas plus one: "1,2,,4" counts 4, and a trailing comma adds one.
      const int values =
          1 + static_cast<int>(std::count(row.begin(), row.end(), ','));
      by_lines = by_lines || values > 1;
      rows.push_back({line, values});
    }
    start = end + 1;
    ++line;
  }
  if (!by_lines) return;  // a value a line: no rows to count
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].values == BoardFile::kSide) continue;
    // The row number is 1-based: rows[2] holding 14 values is reported as "row 3 ... holds 14" at
    // its own line.
    out.Error(reader.name(), rows[r].line,
              "row " + std::to_string(r + 1) + " of the board holds " +
                  std::to_string(rows[r].values) +
                  " square values; each row holds 15, and the squares "
                  "after it are read into the wrong places");
  }
}

void CheckBoard(const LoadedBoard& board, FindingList& out) {
  const int types = static_cast<int>(board.board.types.size());
  struct Squares {
    int row, column, more;
  };
  // Each value that names no type, with its first square and how many more
  // carry it: one finding per value rather than one per square.
  std::map<int, Squares> bad;
  // Every square is visited, with row and column 1-based.
  for (int row = 1; row <= BoardFile::kSide; ++row) {
    for (int column = 1; column <= BoardFile::kSide; ++column) {
      int value = board.board.Square(row, column);
      // Valid values run from 0 to the type count: with 3 types, both 4 and -1 are reported.
      if (value >= 0 && value <= types) continue;
      // try_emplace keeps the first square of each value, and later squares only add to `more`.
      // The map's order yields the findings by ascending value.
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
    // The finding points at the line of the value's first square.
    out.Error(board.file, board.board.SquareLine(at.row, at.column),
              "the square value " + std::to_string(value) + " (" + where +
                  ") names no square type; the board has " +
                  std::to_string(types) + (types == 1 ? " type" : " types") +
                  " and 0 is bare ground");
  }
}

}  // namespace korvane
