// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A square file: one kind of ground of a board, with the components it
// accepts.
//
// The file is read with field reads, item by item:
//
//   1  name           text    the type's name, shown as the palette tooltip
//                             and given to productions
//   2  picture        text    file of the type's picture
//   3  heading        text    ignored
//   4  first count    number  -1 any component; below 1 none; n >= 1 means
//                             the whole part of n names follow
//   5  first names    text    as many items as the count, when it is >= 1
//   6  heading        text    ignored
//   7  second count   number  a second count of the same kind
//   8  second names   text
//
// Nothing after item 8 is read. A list holds at most 20 names; a longer one
// is refused with a DataError at the line of its count, so nothing is ever
// kept past the table. The picture is kept as the file writes it; it and
// every listed name keep the line they stand on.
//
// Write() gives the file back: one item to a line except the names of a
// list, which share a line, quoted ("Snack Cart", "Motel"); spelt as
// `spelling` keeps the file when it was read with its spelling kept.
#ifndef KORVANE_BOARD_SQUARE_FILE_H_
#define KORVANE_BOARD_SQUARE_FILE_H_

#include <string>
#include <vector>

#include "host/data_spelling.h"

namespace korvane {

class DataReader;

struct SquareFile {
  static constexpr int kMaxNames = 20;

  std::string name;
  std::string picture;
  std::string can_heading = "Holds";
  double can_count = 0;
  std::vector<std::string> can_list;
  std::string cnc_heading = "Also";
  double cnc_count = 0;
  std::vector<std::string> cnc_list;
  int picture_line = 0;
  std::vector<int> can_lines;  // the line of each name of can_list
  std::vector<int> cnc_lines;
  DataSpelling spelling;

  // Reads items 1 to 8 from `reader`; raises DataError on any fault.
  static SquareFile Read(DataReader& reader);
  // The text of the square file `file_name`; raises DataError for a text
  // that no item can hold.
  std::string Write(const std::string& file_name) const;
};

// How many names follow a count: its whole part when it is at least 1, none
// otherwise (0, -1 and every other number below 1).
int NamesForCount(double count);

// Whether a type with this count and list accepts `component`: any component
// when the count is -1, none when it is 0 or below 1, else an exact,
// letter-case sensitive match among the first names of the list.
bool CountAndListAccept(double count, const std::vector<std::string>& list,
                        const std::string& component);

}  // namespace korvane

#endif  // KORVANE_BOARD_SQUARE_FILE_H_
