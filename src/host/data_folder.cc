// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/data_folder.h"

#include <system_error>
#include <utility>

#include "host/data_error.h"

namespace korvane {

namespace fs = std::filesystem;

namespace {

// Only ASCII A to Z are folded; every other byte, including those of UTF-8 letters, must match
// exactly.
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

std::string DataFolder::Outside(std::string_view name) {
  for (char c : name) {
    // Any byte below 0x20 refuses the name; the cast keeps bytes above 0x7F, which are negative
    // where char is signed, from counting as control characters.
    if (static_cast<unsigned char>(c) < 0x20) {
      return "holds a control character; it names no file";
    }
  }
  // A letter and a colon at the front is a drive name, as in "C:x" or "c:\x", and is refused on
  // every platform.
  const bool drive = name.size() >= 2 && name[1] == ':' &&
                     ((name[0] >= 'A' && name[0] <= 'Z') ||
                      (name[0] >= 'a' && name[0] <= 'z'));
  if (drive || (!name.empty() && (name[0] == '\\' || name[0] == '/'))) {
    return "is an absolute name; data files name files inside the data "
           "folder";
  }
  // Count the depth part by part: a\..\b stays inside, a\..\..\b does
  // not.
  int depth = 0;
  std::size_t start = 0;
  // The bound is <= so that a trailing separator or an empty name still yields one last, empty
  // part, which counts for nothing. Trace "x/./..": x gives 1, "." is passed over, ".." gives 0,
  // so the name is kept and names the folder itself.
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    if (part == "..") {
      if (--depth < 0) return "climbs out of the data folder with \"..\"";
    } else if (!part.empty() && part != ".") {
      ++depth;
    }
    start = end + 1;
  }
  return "";
}

fs::path DataFolder::Resolve(std::string_view name) const {
  if (std::string why = Outside(name); !why.empty()) {
    throw DataError(std::string(name), 0, "the name " + why);
  }
  std::string portable(name);
  for (char& c : portable) {
    if (c == '\\') c = '/';
  }
  fs::path relative(portable);
  // The exact name is tried first, so an exact match always wins over a case-insensitive one.
  fs::path exact = root_ / relative;
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;

  // Walk the parts, taking a case-insensitive match where the exact part is
  // missing.
  fs::path current = root_;
  for (const fs::path& part : relative.relative_path()) {
    std::string piece = part.string();
    if (piece.empty() || piece == ".") continue;
    fs::path candidate = current / part;
    if (piece == ".." || fs::exists(candidate, ec)) {
      current = candidate;
      continue;
    }
    bool found = false;
    // Among entries that differ only in case, the first the listing yields is taken, in an order
    // the file system decides; a folder that cannot be listed ends the search with the exact path.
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
  // Checked first so that a refused name gives false instead of letting Resolve raise.
  if (!Outside(name).empty()) return false;
  std::error_code ec;
  return fs::is_regular_file(Resolve(name), ec);
}

}  // namespace korvane
