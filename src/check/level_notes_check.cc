// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/level_notes_check.h"

#include <algorithm>
#include <string>

#include "check/finding_list.h"
#include "game/level_file.h"
#include "host/data_error.h"
#include "host/data_reader.h"

namespace korvane {

namespace {

// How many lines at the top of `text` hold nothing but blanks.
int EmptyLinesAtTop(const std::string& text) {
  int lines = 0;
  std::size_t pos = 0;
  for (;;) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos || text.find_first_not_of(" \t", pos) < end) {
      return lines;
    }
    ++lines;
    pos = end + 1;
  }
}

// Whether the level file reads further when its first `notes` lines are
// written as empty notes, each on its own line so that no line moves.
bool ReadsFurtherWithNotes(const DataReader& start, int notes,
                           const DataError& failure) {
  const std::string& text = start.text();
  std::size_t rest = 0;
  for (int i = 0; i < notes; ++i) rest = text.find('\n', rest) + 1;
  std::string fixed;
  for (int i = 0; i < notes; ++i) fixed += "\"\"\n";
  fixed += text.substr(rest);
  DataReader retry(start.name(), fixed);
  try {
    ReadLevelFile(retry);
  } catch (const DataError& e) {
    return e.line() > failure.line();
  }
  return true;
}

}  // namespace

void CheckEmptyNotes(const DataReader& start, const DataError& failure,
                     FindingList& out) {
  const int empty = EmptyLinesAtTop(start.text());
  if (empty == 0) return;
  if (!ReadsFurtherWithNotes(start, std::min(empty, 2), failure)) return;
  std::string message =
      empty == 1
          ? "the file begins with an empty line, but the game passes "
            "over empty lines: it does not stand for the first note, "
            "so every later item is read one place early"
          : "the file begins with " +
                (empty == 2 ? std::string("two") : std::to_string(empty)) +
                " empty lines, but the game passes over empty lines: "
                "they do not stand for the two notes at the top, so "
                "every later item is read two places early";
  out.Error(start.name(), 1, message + "; write \"\" for an empty note");
}

}  // namespace korvane
