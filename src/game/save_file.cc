// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/save_file.h"

#include "game/save_text.h"
#include "host/file_access.h"

namespace korvane {

// The whole text is built before ReplaceFile touches the disk; a FileError from it becomes a
// SaveError that names the path.
void WriteSaveFile(const std::string& path, const SavedLevel& save) {
  try {
    ReplaceFile(path, WriteSaveText(save));
  } catch (const FileError& e) {
    throw SaveError(path + ": the level cannot be saved there: it " +
                    e.reason());
  }
}

// Reading stops at kMaxSaveSize; ReadSaveText gets the path so it can name it in its own errors.
SavedLevel ReadSaveFile(const std::string& path) {
  std::string text;
  try {
    text = ReadWholeFile(path, kMaxSaveSize);
  } catch (const FileError& e) {
    throw SaveError(path + " " + e.reason());
  }
  return ReadSaveText(text, path);
}

}  // namespace korvane
