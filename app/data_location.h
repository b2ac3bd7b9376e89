// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the game finds its data folder when it is not told.
#ifndef KORVANE_APP_DATA_LOCATION_H_
#define KORVANE_APP_DATA_LOCATION_H_

#include <filesystem>
#include <functional>
#include <vector>

namespace korvane {

// Reads an environment variable; nullptr when it is not set.
using EnvReader = std::function<const char*(const char*)>;

// The folders that may hold the game's data, in the order they are tried:
// the installed data beside the program ("../share/korvane" from its
// folder), then "korvane" in each XDG data folder ($XDG_DATA_HOME, by
// default ~/.local/share, then each entry of $XDG_DATA_DIRS, by default
// /usr/local/share and /usr/share), and last the data folder of the source
// tree the program was built from, unless the build leaves it out
// (KORVANE_SOURCE_DATA_FALLBACK off, as the Debian package does, so that no
// build path is written into the program).
std::vector<std::filesystem::path> DataFolderCandidates(
    const std::filesystem::path& program, const EnvReader& env);

// The first candidate that holds a level catalogue, else the source tree's
// data folder (so that the message about it names a real place), or where
// the build leaves that out, the first candidate.
std::filesystem::path DefaultDataFolder(const std::filesystem::path& program,
                                        const EnvReader& env);

// The running program's own file: /proc/self/exe where there is one, else
// `argv0` (which may be a bare name found through PATH).
std::filesystem::path ProgramFile(const char* argv0);

}  // namespace korvane

#endif  // KORVANE_APP_DATA_LOCATION_H_
