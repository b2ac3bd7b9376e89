// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/square_file.h"

#include <algorithm>
#include <cmath>

#include "host/data_reader.h"
#include "host/data_writer.h"
#include "host/numbers.h"

namespace korvane {

namespace {

// Reads a count, then as many names as NamesForCount allows, recording after each name the line
// the reader stands on.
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
  // The vectors are cleared first, so a reused SquareFile keeps no names from before.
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

using Quote = DataWriter::Quote;
using Then = DataWriter::Then;

void WriteList(const char* which, double count,
               const std::vector<std::string>& list, DataWriter& out) {
  out.Number(std::string("the ") + which + " count", count);
  // Only the names actually held are written, so a count of -1 or 0 writes the count alone; the
  // names share one line separated by commas, and the last one ends it.
  for (std::size_t i = 0; i < list.size(); ++i) {
    out.Text(std::string("name ") + std::to_string(i + 1) + " of the " + which +
                 " list",
             list[i], Quote::kAlways,
             i + 1 < list.size() ? Then::kComma : Then::kLineEnd);
  }
}

// The items in the order SquareFile::Read takes them, under the same names.
void WriteSquareItems(const SquareFile& file, DataWriter& out) {
  out.Text("the square type's name", file.name, Quote::kWhenNeeded);
  out.Text("the square type's picture file", file.picture, Quote::kWhenNeeded);
  out.Text("the heading of the first list", file.can_heading,
           Quote::kWhenNeeded);
  WriteList("first", file.can_count, file.can_list, out);
  out.Text("the heading of the second list", file.cnc_heading,
           Quote::kWhenNeeded);
  WriteList("second", file.cnc_count, file.cnc_list, out);
}

}  // namespace

std::string SquareFile::Write(const std::string& file_name) const {
  // The writer is given the spelling kept when the file was read.
  DataWriter out(file_name, &spelling);
  WriteSquareItems(*this, out);
  return out.Finish();
}

int NamesForCount(double count) {
  // Written as a negated test so that NaN also gives 0; for example, 3.7 gives 3 and 0.5 gives 0.
  if (!(count >= 1)) return 0;
  // The cap at 1e9 keeps a huge count within int before the conversion.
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
  // The line is taken right after the picture item, so it is the picture's line.
  file.picture_line = reader.line();
  file.can_heading = reader.ReadText("the heading of the first list");
  ReadList(reader, "first", &file.can_count, &file.can_list, &file.can_lines);
  file.cnc_heading = reader.ReadText("the heading of the second list");
  ReadList(reader, "second", &file.cnc_count, &file.cnc_list, &file.cnc_lines);
  if (reader.keeps_spelling()) {
    file.spelling = reader.TakeSpelling();
    // The kept spelling is settled against the items as WriteSquareItems emits them, the same
    // routine Write uses.
    DataWriter::Settle(&file.spelling, reader.name(),
                       [&](DataWriter& out) { WriteSquareItems(file, out); });
  }
  return file;
}

}  // namespace korvane
