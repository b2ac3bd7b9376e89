// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The passcodes a player has been shown, to be read again: every level end
// shows one and a player who missed it, or lost the note, finds it in
// Game > Passcodes. A level's code follows from its number, so the list is
// every level from 1 to the highest reached or whose code was shown.
#ifndef KORVANE_APP_PASSCODE_LIST_H_
#define KORVANE_APP_PASSCODE_LIST_H_

#include <string>

namespace korvane {

// One line a level, "Level 3: 1234567", from level 1 (which needs no code)
// to `highest`; a sentence saying where codes come from when it is 0.
std::string PasscodeListText(int highest);

}  // namespace korvane

#endif  // KORVANE_APP_PASSCODE_LIST_H_
