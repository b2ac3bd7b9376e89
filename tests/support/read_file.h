// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tests' one way to read a whole file (a plan, a table the simulator
// printed, a save): its bytes as they are, "" for a file that cannot be
// read.
#ifndef KORVANE_TESTS_SUPPORT_READ_FILE_H_
#define KORVANE_TESTS_SUPPORT_READ_FILE_H_

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace korvane {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
}

}  // namespace korvane

#endif  // KORVANE_TESTS_SUPPORT_READ_FILE_H_
