// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/level_catalogue.h"

#include "host/data_folder.h"
#include "host/numbers.h"

namespace korvane {

std::string LevelCatalogue::LevelFilePath(int16_t n) const {
  // Summed wide: a level number near the 16-bit limit plus an offset must
  // not wrap into another level's file.
  return LevelFolder + "\\" + LevelPrefix +
         PlainText(static_cast<int64_t>(n) + LevelOffset) + ".lts";
}

LevelCatalogue ReadCatalogue(DataReader& reader) {
  LevelCatalogue catalogue;
  catalogue.LevelFolder = reader.ReadFileName("the folder of the level files");
  catalogue.LevelPrefix = reader.ReadText("the prefix of the level files");
  // The prefix is part of every level file's name, which must stay inside
  // the data folder too.
  if (std::string why = DataFolder::Outside(catalogue.LevelFilePath(1));
      !why.empty()) {
    reader.Fail("the level files' names, such as " +
                catalogue.LevelFilePath(1) + ", " + why);
  }
  catalogue.LevelCount = reader.ReadInt16("the number of levels");
  catalogue.level_count_line = reader.line();
  catalogue.LevelOffset = reader.ReadInt16("the level number offset");
  int16_t items =
      reader.ReadCount("the number of end text items", 0, kMaxEndTextItems);
  for (int i = 1; i <= items; ++i) {
    catalogue.EndText += reader.ReadText("end text item " + std::to_string(i));
  }
  return catalogue;
}

}  // namespace korvane
