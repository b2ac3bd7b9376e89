// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/data_error.h"

#include <utility>

namespace korvane {

namespace {

std::string Compose(const std::string& file, int line,
                    const std::string& message) {
  if (line > 0) return file + ", line " + std::to_string(line) + ": " + message;
  return file + ": " + message;
}

}  // namespace

// The joined text goes to runtime_error for what(), while the three parts are also kept apart, so
// file(), line() and message() need no parsing.
DataError::DataError(std::string file, int line, std::string message)
    : std::runtime_error(Compose(file, line, message)),
      file_(std::move(file)),
      line_(line),
      message_(std::move(message)) {}

}  // namespace korvane
