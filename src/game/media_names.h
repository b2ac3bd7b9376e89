// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures and sounds the game loads whatever its data says, by their
// data file names.
#ifndef KORVANE_GAME_MEDIA_NAMES_H_
#define KORVANE_GAME_MEDIA_NAMES_H_

#include <array>

namespace korvane::media {

inline constexpr const char* kBoardBase = "base1.bmp";
inline constexpr const char* kHighlight = "select.ico";
inline constexpr const char* kEraseTool = "comps\\erase.bmp";
inline constexpr const char* kInfoTool = "comps\\info.bmp";
inline constexpr const char* kPauseButton = "comps\\pause.bmp";
inline constexpr const char* kSoundButton = "comps\\sound.bmp";
inline constexpr const char* kBriefing = "comps\\mission.gif";

inline constexpr const char* kPickSound = "comps\\bleep7.wav";
inline constexpr const char* kBuildSound = "comps\\build.wav";
inline constexpr std::array<const char*, 3> kEngineSounds = {
    "comps\\engine.wav", "comps\\engined.wav", "comps\\scan1.wav"};

inline constexpr std::array<const char*, 7> kPictures = {
    kBoardBase,   kHighlight,   kEraseTool, kInfoTool,
    kPauseButton, kSoundButton, kBriefing};
inline constexpr std::array<const char*, 5> kSounds = {
    kPickSound, kBuildSound, kEngineSounds[0], kEngineSounds[1],
    kEngineSounds[2]};

}  // namespace korvane::media

#endif  // KORVANE_GAME_MEDIA_NAMES_H_
