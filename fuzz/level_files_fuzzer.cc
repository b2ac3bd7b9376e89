// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the level catalogue and level file readers: the
// first byte picks the reader. Any input may fail with a DataError; none may
// crash or read past a table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/level_catalogue.h"
#include "game/level_file.h"
#include "host/data_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  try {
    korvane::DataReader reader(
        "fuzz.lts",
        std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (data[0] % 2 == 0) {
      korvane::LevelCatalogue catalogue = korvane::ReadCatalogue(reader);
      catalogue.LevelFilePath(32767);
    } else {
      korvane::ReadLevelFile(reader);
    }
  } catch (const korvane::DataError&) {
  }
  return 0;
}
