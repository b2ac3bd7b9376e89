// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the data reader: the first byte picks the order of
// field kinds to read, the rest is the file. Any input may fail with a
// DataError; none may crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/data_error.h"
#include "host/data_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  unsigned plan = data[0];
  try {
    korvane::DataReader reader(
        "fuzz.txt",
        std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    for (int i = 0; i < 64 && !reader.AtEnd(); ++i) {
      switch ((plan + i) % 5) {
        case 0:
          reader.ReadText("a text");
          break;
        case 1:
          reader.ReadInt16("a count");
          break;
        case 2:
          reader.ReadInt32("a budget");
          break;
        case 3:
          reader.ReadDouble("a weight");
          break;
        default:
          reader.ReadLine("a formula");
          break;
      }
    }
  } catch (const korvane::DataError&) {
  }
  return 0;
}
