// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the square file and board file readers: the first
// byte picks the reader, the rest is the file. Any input may fail with a
// DataError; none may crash, and what is read always fits its tables.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "board/board_file.h"
#include "board/square_file.h"
#include "host/data_error.h"
#include "host/data_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  try {
    korvane::DataReader reader(
        "fuzz.txt",
        std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (data[0] % 2 == 0) {
      korvane::SquareFile file = korvane::SquareFile::Read(reader);
      if (file.can_list.size() > korvane::SquareFile::kMaxNames ||
          file.cnc_list.size() > korvane::SquareFile::kMaxNames) {
        std::abort();
      }
      korvane::CountAndListAccept(file.can_count, file.can_list, file.name);
    } else {
      korvane::BoardFile board = korvane::BoardFile::Read(reader);
      if (board.types.size() > korvane::BoardFile::kMaxTypes) std::abort();
    }
  } catch (const korvane::DataError&) {
  }
  return 0;
}
