// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/data_counts.h"

#include <string>

namespace korvane {

int16_t ReadCount(DataReader& reader, std::string_view what, int max) {
  int16_t count = reader.ReadInt16(what);
  if (count < 0 || count > max) {
    reader.Fail("expected " + std::string(what) + " from 0 to " +
                std::to_string(max) + ", found " + std::to_string(count));
  }
  return count;
}

}  // namespace korvane
