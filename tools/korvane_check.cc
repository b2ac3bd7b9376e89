// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// korvane-check: checks a data folder the way the game reads it and lists
// what it would trip over, one line per finding.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "check/data_checker.h"

namespace {

constexpr char kUsage[] =
    "Usage: korvane-check DIR\n"
    "\n"
    "Reads the level catalogue of the data folder DIR, every level file it\n"
    "lists and every component, board and square file they name, as the game\n"
    "reads them, and checks the pictures and sounds the game loads.\n"
    "Each finding is one line: FILE:LINE: error|warning: message, or\n"
    "FILE: error|warning: message for a finding about a whole file.\n"
    "An error is something the game refuses or cannot show; a warning is\n"
    "something it plays through, but surely not as meant (a misspelt name\n"
    "reads 0, a request nobody answers is never served).\n"
    "\n"
    "Exit status: 0 without errors, 1 with errors, 2 for bad arguments.\n";

}  // namespace

int main(int argc, char** argv) {
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if ((arg.size() > 1 && arg[0] == '-') || !dir.empty()) {
      std::fprintf(stderr, "korvane-check: unexpected argument '%s'\n\n%s",
                   arg.c_str(), kUsage);
      return 2;
    }
    dir = arg;
  }
  if (dir.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    std::fprintf(stderr, "korvane-check: %s is not a folder\n", dir.c_str());
    return 2;
  }
  // Whatever goes wrong is told; nothing ends the program unexplained.
  try {
    return korvane::ReportCheck(korvane::DataFolder(dir), stdout);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvane-check: %s\n", e.what());
    return 2;
  }
}
