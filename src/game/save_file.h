// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A saved level on disk, without Qt: read whole, and written so that a
// crash or a full disk during the write never damages the save that was
// there (the text goes to a file of a name of its own beside it, is flushed
// to the disk, and then takes the save's name). Only a regular file is
// read or replaced; a link to one is followed, so it stays a link.
#ifndef KORVANE_GAME_SAVE_FILE_H_
#define KORVANE_GAME_SAVE_FILE_H_

#include <string>

#include "game/saved_level.h"

namespace korvane {

// Raises SaveError naming the file when it cannot be written; the file that
// was there is then unchanged.
void WriteSaveFile(const std::string& path, const SavedLevel& save);

// Reads and checks the text (ReadSaveText); SaveError when the file cannot
// be read or is not a good save.
SavedLevel ReadSaveFile(const std::string& path);

}  // namespace korvane

#endif  // KORVANE_GAME_SAVE_FILE_H_
