// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level catalogue `levinfo`: where the level files lie, how many levels
// there are and what the end-of-game dialog says.
//
// Format, item by item (field reads):
//   folder of the level files      text     levels
//   file-name prefix               text     lev
//   number of levels               whole    8
//   number offset                  whole    0    (added to the level number)
//   number of end text items, E    whole    2
//   E text items                   text     joined with nothing between them
#ifndef KORVANE_GAME_LEVEL_CATALOGUE_H_
#define KORVANE_GAME_LEVEL_CATALOGUE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "host/data_reader.h"
#include "host/data_spelling.h"

namespace korvane {

struct LevelCatalogue {
  std::string LevelFolder;
  std::string LevelPrefix;
  int16_t LevelCount = 0;
  int level_count_line = 0;  // where the number of levels stands
  int16_t LevelOffset = 0;
  std::string EndText;
  std::vector<std::string> end_text_items;  // EndText item by item
  DataSpelling spelling;

  // The level file of level n: folder, a backslash, prefix, the digits of
  // n + offset and ".lts" (levels\lev3.lts).
  std::string LevelFilePath(int16_t n) const;
};

// The most end text items a catalogue may hold.
inline constexpr int kMaxEndTextItems = 100;

// Reads a whole catalogue; raises DataError on any fault.
LevelCatalogue ReadCatalogue(DataReader& reader);

// The text of the catalogue `name` holding `catalogue` (its end text item by
// item), spelt as `catalogue.spelling` keeps it. Raises DataError for a text
// that no item can hold.
std::string WriteCatalogue(const LevelCatalogue& catalogue,
                           const std::string& name);

}  // namespace korvane

#endif  // KORVANE_GAME_LEVEL_CATALOGUE_H_
