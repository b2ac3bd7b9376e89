// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Passcodes: every level end shows one, and entering it later starts the
// game at that level. A level's code is computed from its number alone.
#ifndef KORVANE_GAME_PASSCODE_H_
#define KORVANE_GAME_PASSCODE_H_

#include <cstdint>

namespace korvane {

// The fixed multiplier of the codes; it gives every level from 2 to 50 a
// code of its own, none equal to level 1's.
inline constexpr double kPasscodeMultiplier = 743.29;

// The passcode of level `n`: the sum of j times the multiplier for j from 1
// to 8n, divided by 10 while above 1,000,000, fraction dropped.
int32_t LevelCode(int16_t n);

// The lowest level from 2 to `bound` whose passcode is `code`, or -1. Level
// 1 is never found: a game starts there without a code.
int16_t FindLevelForCode(int32_t code, int16_t bound);

}  // namespace korvane

#endif  // KORVANE_GAME_PASSCODE_H_
