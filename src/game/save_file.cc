// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/save_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "game/save_text.h"

namespace korvane {

void WriteSaveFile(const std::string& path, const SavedLevel& save) {
  const std::string text = WriteSaveText(save);
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
      out.close();
      std::remove(temporary.c_str());
      throw SaveError(path + ": the level cannot be saved there");
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::remove(temporary.c_str());
    throw SaveError(path + ": the level cannot be saved there (" +
                    error.message() + ")");
  }
}

SavedLevel ReadSaveFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SaveError(path + " cannot be read");
  const std::string text((std::istreambuf_iterator<char>(in)),
                         std::istreambuf_iterator<char>());
  if (in.bad()) throw SaveError(path + " cannot be read");
  return ReadSaveText(text, path);
}

}  // namespace korvane
