// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/square_file.h"

#include <algorithm>
#include <cmath>

#include "host/data_reader.h"
#include "host/numbers.h"

namespace korvane {

namespace {

void ReadList(DataReader& reader, const char* which, double* count,
              std::vector<std::string>* list, std::vector<int>* lines) {
  *count = reader.ReadCountNumber(std::string("the ") + which + " count");
  // Compare before converting: a huge or non-finite count must not reach an
  // integer conversion.
  if (!(*count < SquareFile::kMaxNames + 1) && *count >= 1) {
    reader.Fail("expected at most 20 names in the " + std::string(which) +
                " list, found a count of " + DecimalText(*count));
  }
  int names = NamesForCount(*count);
  list->clear();
  list->reserve(names);
  lines->clear();
  lines->reserve(names);
  for (int i = 1; i <= names; ++i) {
    list->push_back(reader.ReadText(std::string("name ") + std::to_string(i) +
                                    " of the " + which + " list"));
    lines->push_back(reader.line());
  }
}

}  // namespace

int NamesForCount(double count) {
  if (!(count >= 1)) return 0;
  return static_cast<int>(std::min<double>(std::floor(count), 1e9));
}

bool CountAndListAccept(double count, const std::vector<std::string>& list,
                        const std::string& component) {
  if (count == -1) return true;
  int names =
      std::min<int>(NamesForCount(count), static_cast<int>(list.size()));
  return std::find(list.begin(), list.begin() + names, component) !=
         list.begin() + names;
}

SquareFile SquareFile::Read(DataReader& reader) {
  SquareFile file;
  file.name = reader.ReadText("the square type's name");
  file.picture = reader.ReadFileName("the square type's picture file");
  file.picture_line = reader.line();
  reader.ReadText("the heading of the first list");
  ReadList(reader, "first", &file.can_count, &file.can_list, &file.can_lines);
  reader.ReadText("the heading of the second list");
  ReadList(reader, "second", &file.cnc_count, &file.cnc_list, &file.cnc_lines);
  return file;
}

}  // namespace korvane
