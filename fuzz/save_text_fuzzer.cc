// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the reader of saved levels. Any input may fail
// with a SaveError; none may crash. A text it accepts must write back to a
// text that reads as the same save, and its buildings and random state go
// through the checks that a restore makes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/building_table.h"
#include "game/save_text.h"
#include "host/random_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  korvane::SavedLevel save;
  try {
    save = korvane::ReadSaveText(text, "fuzz.sav");
  } catch (const korvane::SaveError&) {
    return 0;
  }
  const std::string written = korvane::WriteSaveText(save);
  if (korvane::WriteSaveText(korvane::ReadSaveText(written, "again.sav")) !=
      written) {
    std::abort();
  }
  korvane::BuildingTable table;
  table.Restore(save.buildings);
  korvane::RandomSource random(1);
  if (random.SetState(save.random)) random.Next();
  return 0;
}
