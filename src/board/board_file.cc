// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board_file.h"

#include <cstdint>
#include <optional>
#include <string>

#include "host/data_reader.h"
#include "host/numbers.h"
#include "host/text_excerpt.h"

namespace korvane {

namespace {

// A number held as text, read leniently and rounded into 16 bits.
int16_t ReadLenient16(DataReader& reader, const std::string& what) {
  std::string text = reader.ReadText(what);
  double value = LenientNumber(text);
  std::optional<int16_t> result = ToInt16(value);
  if (!result) {
    reader.Fault("expected a whole number from -32768 to 32767 for " + what +
                 ", found " + Excerpt(text));
  }
  return result.value_or(0);
}

}  // namespace

BoardFile BoardFile::Read(DataReader& reader) {
  BoardFile board;
  board.name = reader.ReadText("the board name");
  reader.ReadText("the heading of the square types");
  board.square_count =
      reader.ReadCount("the number of square types", INT16_MIN, INT16_MAX);
  if (board.square_count > kMaxTypes) {
    reader.Fail("expected at most 30 square types, found " +
                std::to_string(board.square_count));
  }
  for (int j = 1; j <= board.square_count; ++j) {
    TypeEntry entry;
    entry.index =
        ReadLenient16(reader, "the index of square type " + std::to_string(j));
    entry.file = reader.ReadFileName("the square file of square type " +
                                     std::to_string(j));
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
  return board;
}

}  // namespace korvane
