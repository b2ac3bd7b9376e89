// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `korvane --level N`: a level writer starts the game at level N of the
// data folder, without a passcode. The number is checked against the
// folder's catalogue before a window opens, so a wrong one is told on the
// command line.
#ifndef KORVANE_APP_LEVEL_OPTION_H_
#define KORVANE_APP_LEVEL_OPTION_H_

#include <cstdint>
#include <string>
#include <variant>

namespace korvane {

class DataFolder;

// The level `text` names in `folder`, or what is wrong in words for the
// command line ("the data folder has 8 levels: --level takes 1 to 8").
std::variant<int16_t, std::string> LevelOption(const DataFolder& folder,
                                               const std::string& text);

}  // namespace korvane

#endif  // KORVANE_APP_LEVEL_OPTION_H_
