// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "level_option.h"

#include <charconv>
#include <exception>

#include "game/level_catalogue.h"
#include "host/data_reader.h"

namespace korvane {

std::variant<int16_t, std::string> LevelOption(const DataFolder& folder,
                                               const std::string& text) {
  int n = 0;
  const char* end = text.data() + text.size();
  // from_chars takes no leading space or plus sign and fails on values beyond int. The check on
  // `rest` rejects trailing text: for "3x", `rest` stops at 'x', not at `end`.
  const auto [rest, error] = std::from_chars(text.data(), end, n);
  if (error != std::errc() || rest != end || n < 1) {
    return "--level takes a level number from 1, not \"" + text + "\"";
  }
  LevelCatalogue catalogue;
  // Any failure in opening or reading "levinfo" becomes one message, so main never sees an
  // exception from here.
  try {
    DataReader reader = DataReader::Open(folder, "levinfo");
    catalogue = ReadCatalogue(reader);
  } catch (const std::exception& e) {
    return std::string("the level catalogue cannot be read: ") + e.what();
  }
  // An empty catalogue is told apart here, before the range check, which would otherwise name "1
  // to 0".
  if (catalogue.LevelCount < 1) {
    return "the data folder's catalogue lists no levels";
  }
  if (n > catalogue.LevelCount) {
    return "the data folder has " + std::to_string(catalogue.LevelCount) +
           (catalogue.LevelCount == 1 ? " level" : " levels") +
           ": --level takes 1 to " + std::to_string(catalogue.LevelCount);
  }
  return static_cast<int16_t>(n);
}

}  // namespace korvane
