// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the game writes a save, the kept level and the player's own alike,
// and a replay: through a QSaveFile, so the text goes to a temporary file
// of a name of its own beside the save, is flushed to the disk, and only
// then takes the save's name. A kill or a full disk at any moment leaves either
// the old save or the new one, whole. Only a regular file is replaced; a link
// to one is followed and stays a link; a folder, a device or any other special
// file is refused.
#ifndef KORVANE_APP_SAVE_WRITER_H_
#define KORVANE_APP_SAVE_WRITER_H_

#include <filesystem>
#include <functional>
#include <string>

#include "game/saved_level.h"

namespace korvane {

// The moments of a write, for tests that stop a game there.
enum class SaveStep {
  kWritten,   // the text is in the temporary file; the old save is as it was
  kReplaced,  // the temporary has taken the save's name
};

// Raises SaveError naming the file and the reason when it cannot be
// written; the save that was there is then unchanged. `at` is called at
// each step.
void WriteSave(const std::filesystem::path& path, const SavedLevel& save,
               const std::function<void(SaveStep)>& at = {});

// Writes any file of the player's (a replay) the same way; SaveError
// "PATH: the WHAT cannot be saved there: ..." when it cannot.
void WriteTextFile(const std::filesystem::path& path, const std::string& text,
                   const std::string& what,
                   const std::function<void(SaveStep)>& at = {});

}  // namespace korvane

#endif  // KORVANE_APP_SAVE_WRITER_H_
