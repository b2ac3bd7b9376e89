// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/media_file.h"

#include <fstream>
#include <string>

#include "host/data_folder.h"

namespace korvane {

namespace {

// Reads the first bytes of the file into `head`; false when it is not there.
bool ReadHead(const DataFolder& folder, std::string_view name,
              std::string* head) {
  if (name.empty() || !folder.Exists(name)) return false;
  std::ifstream in(folder.Resolve(name), std::ios::binary);
  if (!in) return false;
  char buffer[12] = {};
  in.read(buffer, sizeof buffer);
  head->assign(buffer, static_cast<std::size_t>(in.gcount()));
  return true;
}

bool StartsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

MediaState CheckPicture(const DataFolder& folder, std::string_view name) {
  std::string head;
  if (!ReadHead(folder, name, &head)) return MediaState::kMissing;
  using namespace std::string_view_literals;
  for (std::string_view magic :
       {"BM"sv, "GIF87a"sv, "GIF89a"sv, "\x89PNG\r\n\x1a\n"sv, "\xff\xd8\xff"sv,
        "\0\0\1\0"sv}) {
    if (StartsWith(head, magic)) return MediaState::kFine;
  }
  return MediaState::kWrongKind;
}

MediaState CheckSound(const DataFolder& folder, std::string_view name) {
  std::string head;
  if (!ReadHead(folder, name, &head)) return MediaState::kMissing;
  if (head.size() == 12 && StartsWith(head, "RIFF") &&
      head.compare(8, 4, "WAVE") == 0) {
    return MediaState::kFine;
  }
  return MediaState::kWrongKind;
}

}  // namespace korvane
