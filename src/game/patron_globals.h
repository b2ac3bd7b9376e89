// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The globals through which the level tells every formula how many patrons
// of each kind come by. Families, Businesses, Truckers and Singles carry the
// level's weights; Travellers are everyone who is not a trucker: families,
// businesses and singles together.
#ifndef KORVANE_GAME_PATRON_GLOBALS_H_
#define KORVANE_GAME_PATRON_GLOBALS_H_

#include <array>

namespace korvane {

inline constexpr std::array<const char*, 5> kPatronGlobals = {
    "Families", "Businesses", "Truckers", "Singles", "Travellers"};

// The clock's global: the tick count.
inline constexpr const char* kTimeGlobal = "Time";

// The five globals' values from the four weights.
inline constexpr std::array<double, 5> PatronGlobalValues(
    const std::array<double, 4>& w) {
  return {w[0], w[1], w[2], w[3], w[0] + w[1] + w[3]};
}

}  // namespace korvane

#endif  // KORVANE_GAME_PATRON_GLOBALS_H_
