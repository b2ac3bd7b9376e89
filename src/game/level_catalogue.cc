// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/level_catalogue.h"

#include "host/data_folder.h"
#include "host/data_writer.h"
#include "host/numbers.h"

namespace korvane {

std::string LevelCatalogue::LevelFilePath(int16_t n) const {
  // Summed wide: a level number near the 16-bit limit plus an offset must
  // not wrap into another level's file.
  return LevelFolder + "\\" + LevelPrefix +
         PlainText(static_cast<int64_t>(n) + LevelOffset) + ".lts";
}

namespace {

using Quote = DataWriter::Quote;

// The items in the order ReadCatalogue takes them, under the same names.
void WriteCatalogueItems(const LevelCatalogue& catalogue, DataWriter& out) {
  out.Text("the folder of the level files", catalogue.LevelFolder,
           Quote::kWhenNeeded);
  out.Text("the prefix of the level files", catalogue.LevelPrefix,
           Quote::kWhenNeeded);
  out.Whole("the number of levels", catalogue.LevelCount);
  out.Whole("the level number offset", catalogue.LevelOffset);
  out.Whole("the number of end text items", catalogue.end_text_items.size());
  for (std::size_t i = 0; i < catalogue.end_text_items.size(); ++i) {
    out.Text("end text item " + std::to_string(i + 1),
             catalogue.end_text_items[i], Quote::kAlways);
  }
}

}  // namespace

std::string WriteCatalogue(const LevelCatalogue& catalogue,
                           const std::string& name) {
  DataWriter out(name, &catalogue.spelling);
  WriteCatalogueItems(catalogue, out);
  return out.Finish();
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
    catalogue.end_text_items.push_back(
        reader.ReadText("end text item " + std::to_string(i)));
    catalogue.EndText += catalogue.end_text_items.back();
  }
  if (reader.keeps_spelling()) {
    catalogue.spelling = reader.TakeSpelling();
    DataWriter::Settle(
        &catalogue.spelling, reader.name(),
        [&](DataWriter& out) { WriteCatalogueItems(catalogue, out); });
  }
  return catalogue;
}

}  // namespace korvane
