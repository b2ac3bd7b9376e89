// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board_file.h"

#include <cstdint>
#include <optional>
#include <string>

#include "host/data_reader.h"
#include "host/data_writer.h"
#include "host/numbers.h"
#include "host/text_excerpt.h"

namespace korvane {

namespace {

// A number held as text, read leniently and rounded into 16 bits.
int16_t ReadLenient16(DataReader& reader, const std::string& what) {
  // The item is read as text and turned into a number leniently; ToInt16 gives no value when the
  // number falls outside the 16-bit range, and that case is reported at the reader's line.
  std::string text = reader.ReadText(what);
  double value = LenientNumber(text);
  std::optional<int16_t> result = ToInt16(value);
  if (!result) {
    reader.Fault("expected a whole number from -32768 to 32767 for " + what +
                 ", found " + Excerpt(text));
  }
  return result.value_or(0);
}

using Quote = DataWriter::Quote;
using Then = DataWriter::Then;

// The items in the order BoardFile::Read takes them, under the same names.
void WriteBoardItems(const BoardFile& board, DataWriter& out) {
  // The order and the item names here must stay the same as in BoardFile::Read, because Read hands
  // this same function to DataWriter::Settle when it keeps the spelling.
  out.Text("the board name", board.name, Quote::kAlways);
  out.Text("the heading of the square types", board.heading,
           Quote::kWhenNeeded);
  // The count is written as it was read, not as types.size(), so a count below 0 is written back
  // below 0 with no entries after it.
  out.Whole("the number of square types", board.square_count);
  for (std::size_t j = 0; j < board.types.size(); ++j) {
    out.Lenient("the index of square type " + std::to_string(j + 1),
                board.types[j].index, Then::kComma);
    out.Text("the square file of square type " + std::to_string(j + 1),
             board.types[j].file, Quote::kWhenNeeded);
  }
  for (int row = 1; row <= BoardFile::kSide; ++row) {
    for (int column = 1; column <= BoardFile::kSide; ++column) {
      // Within a row, values are joined by tight commas and column 15 ends the line, so each board
      // row takes one line of its own.
      out.Lenient(
          "the square in row " + std::to_string(row) + ", column " +
              std::to_string(column),
          board.Square(row, column),
          column < BoardFile::kSide ? Then::kTightComma : Then::kLineEnd);
    }
  }
}

}  // namespace

std::string BoardFile::Write(const std::string& file_name) const {
  DataWriter out(file_name, &spelling);
  WriteBoardItems(*this, out);
  return out.Finish();
}

BoardFile BoardFile::Read(DataReader& reader) {
  BoardFile board;
  board.name = reader.ReadText("the board name");
  board.heading = reader.ReadText("the heading of the square types");
  // ReadCount takes any 16-bit value; a negative count passes here, and the loop below then reads
  // no entries.
  board.square_count =
      reader.ReadCount("the number of square types", INT16_MIN, INT16_MAX);
  if (board.square_count > kMaxTypes) {
    reader.Fail("expected at most 30 square types, found " +
                std::to_string(board.square_count));
  }
  // Entries are numbered by their place in the file, and the index item is kept without being
  // used.
  for (int j = 1; j <= board.square_count; ++j) {
    TypeEntry entry;
    entry.index =
        ReadLenient16(reader, "the index of square type " + std::to_string(j));
    entry.file = reader.ReadFileName("the square file of square type " +
                                     std::to_string(j));
    // The line is taken after the file name is read, so it is the line of the square file's name.
    entry.line = reader.line();
    board.types.push_back(std::move(entry));
  }
  for (int row = 1; row <= kSide; ++row) {
    for (int column = 1; column <= kSide; ++column) {
      board.squares[row - 1][column - 1] =
          ReadLenient16(reader, "the square in row " + std::to_string(row) +
                                    ", column " + std::to_string(column));
      board.square_lines[row - 1][column - 1] = reader.line();
    }
  }
  // This runs only after every item has been read, because the writer passed to Settle writes from
  // the finished board.
  if (reader.keeps_spelling()) {
    board.spelling = reader.TakeSpelling();
    DataWriter::Settle(&board.spelling, reader.name(),
                       [&](DataWriter& out) { WriteBoardItems(board, out); });
  }
  return board;
}

}  // namespace korvane
