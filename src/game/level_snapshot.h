// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Taking a saved level from a session and putting one back.
//
// CaptureLevel takes what a SavedLevel holds from a session between two
// turns of its run loop (no pass and no tick half done). RestoreLevel
// loads the save's level again from its data folder into a session, checks
// the save against what the level's data makes (the fingerprints of the
// data files, the components and their units, the buildings, the names and
// sizes of the variable table) and only then writes the saved values; the
// session then plays on exactly as the saved one would have. A save that
// does not fit raises SaveError naming the file; the session is then left
// emptied, as after a failed level load. RestoreLevelBeside does the same
// for a session made beside the level in play on the same host, which
// takes that level's place only when the save fits (OpenSavedLevel and
// LevelController::Adopt). CheckSavedLevel makes the same checks on a session
// of its own and keeps nothing of it.
#ifndef KORVANE_GAME_LEVEL_SNAPSHOT_H_
#define KORVANE_GAME_LEVEL_SNAPSHOT_H_

#include <string>

#include "game/opened_level.h"
#include "game/saved_level.h"
#include "host/random_source.h"

namespace korvane {

class CoreHost;
class LevelSession;

// `folder` is written as the save's data folder. With `generator`, the
// random generator is copied there instead of written into the save as
// text: a save kept in memory for RewindLevel, never written to a file.
SavedLevel CaptureLevel(const LevelSession& session, const std::string& folder,
                        RandomSource* generator = nullptr);

// The session's host must serve the save's data folder. `file_name` names
// the save in messages.
void RestoreLevel(LevelSession& session, const SavedLevel& save,
                  const std::string& file_name);

// RestoreLevel that leaves the host's random generator as it is and
// returns the save's: the session is made beside the level in play on the
// same host, and the host takes the save's generator only when the session
// takes that level's place.
RandomSource RestoreLevelBeside(LevelSession& session, const SavedLevel& save,
                                const std::string& file_name);

// Puts the session back as `save` has it, where RestoreLevel has loaded
// the save's level before (from this save or another of the same level and
// data): the data files are neither read nor fingerprinted again, the other
// checks are made. SaveError when the session holds another level. With
// `generator`, the random generator is taken from there (as CaptureLevel
// copied it) instead of from the save's text.
void RewindLevel(LevelSession& session, const SavedLevel& save,
                 const std::string& file_name,
                 const RandomSource* generator = nullptr);

// RestoreLevelBeside into a game of its own on `host`, which must serve the
// save's data folder: nothing of the level in play changes, fitting or not.
// SaveError when the save does not fit.
OpenedLevel OpenSavedLevel(CoreHost& host, const SavedLevel& save,
                           const std::string& file_name);

// RestoreLevel on a session of its own over the save's data folder.
void CheckSavedLevel(const SavedLevel& save, const std::string& file_name);

}  // namespace korvane

#endif  // KORVANE_GAME_LEVEL_SNAPSHOT_H_
