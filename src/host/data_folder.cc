// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/data_folder.h"

#include <system_error>
#include <utility>

namespace korvane {

namespace fs = std::filesystem;

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

DataFolder::DataFolder(fs::path root) : root_(std::move(root)) {}

fs::path DataFolder::Resolve(std::string_view name) const {
  std::string portable(name);
  for (char& c : portable) {
    if (c == '\\') c = '/';
  }
  fs::path relative(portable);
  fs::path exact = relative.is_absolute() ? relative : root_ / relative;
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;

  // Walk the parts, taking a case-insensitive match where the exact part is
  // missing.
  fs::path current = relative.is_absolute() ? relative.root_path() : root_;
  for (const fs::path& part : relative.relative_path()) {
    std::string piece = part.string();
    if (piece.empty() || piece == ".") continue;
    fs::path candidate = current / part;
    if (piece == ".." || fs::exists(candidate, ec)) {
      current = candidate;
      continue;
    }
    bool found = false;
    for (fs::directory_iterator it(current, ec), end; !ec && it != end;
         it.increment(ec)) {
      std::string entry = it->path().filename().string();
      if (EqualsIgnoringCase(entry, piece)) {
        current = it->path();
        found = true;
        break;
      }
    }
    if (!found) return exact;
  }
  return current;
}

bool DataFolder::Exists(std::string_view name) const {
  std::error_code ec;
  return fs::is_regular_file(Resolve(name), ec);
}

}  // namespace korvane
