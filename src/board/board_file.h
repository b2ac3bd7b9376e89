// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A board file: the kinds of ground a level's board is made of and the kind
// of every square of the 15 x 15 board.
//
// The file is read with field reads, item by item:
//
//   1  board name          text        ignored
//   2  heading "Squares"   text        ignored
//   3  S                   whole       number of type entries, at most 30
//   4  S type entries, two items each:
//      a  index            text        read as a number leniently, rounded
//                                      half to even; kept, nothing uses it
//      b  square file      text        the type's square file
//   5  225 square values   text        row 1 from column 1 to 15, then row 2
//                                      and so on; read as the index
//
// Types are numbered by their place in the file: the first entry is type 1,
// whatever its index item says. A square value of 0 is bare ground. A count
// below 0 lists no types. More than 30 types, or an index or a square value
// beyond the 16-bit range, is a DataError at its line. Each type entry and
// each square value keeps the line it stands on.
//
// Write() gives the file back: the board name quoted, the type entries one
// to a line ("1, squares\lot.sq") and each row of the board on a line of its
// own, spelt as `spelling` keeps the file when it was read with its
// spelling kept.
#ifndef KORVANE_BOARD_BOARD_FILE_H_
#define KORVANE_BOARD_BOARD_FILE_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/data_spelling.h"

namespace korvane {

class DataReader;

struct BoardFile {
  static constexpr int kMaxTypes = 30;
  static constexpr int kSide = 15;

  struct TypeEntry {
    int16_t index = 0;
    std::string file;
    int line = 0;  // of the square file's name
  };

  std::string name;
  std::string heading = "Squares";
  // The count as written (a count below 0 lists no types).
  int16_t square_count = 0;
  std::vector<TypeEntry> types;
  // squares[row - 1][column - 1]
  std::array<std::array<int16_t, kSide>, kSide> squares{};
  // square_lines[row - 1][column - 1]: the line of that square's value
  std::array<std::array<int, kSide>, kSide> square_lines{};
  DataSpelling spelling;

  int16_t Square(int row, int column) const {
    return squares.at(row - 1).at(column - 1);
  }
  int SquareLine(int row, int column) const {
    return square_lines.at(row - 1).at(column - 1);
  }

  // Reads the whole board; raises DataError on any fault.
  static BoardFile Read(DataReader& reader);
  // The text of the board file `file_name`; raises DataError for a text
  // that no item can hold.
  std::string Write(const std::string& file_name) const;
};

}  // namespace korvane

#endif  // KORVANE_BOARD_BOARD_FILE_H_
