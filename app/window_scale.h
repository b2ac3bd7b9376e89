// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's scale: the whole window, the control and its dialogs drawn
// larger by the platform's device scale, so that mouse positions and
// pictures scale with them (whole multiples draw pictures without blur).
// It is chosen before the application starts: from --scale, else from the
// kept setting, else the screen's own density decides.
#ifndef KORVANE_APP_WINDOW_SCALE_H_
#define KORVANE_APP_WINDOW_SCALE_H_

#include <optional>
#include <string>

namespace korvane {

inline constexpr int kScaleChoices[] = {100, 150, 200};

// The percent of "--scale PERCENT" text: 50 to 400, else nothing.
std::optional<int> ParseScalePercent(const std::string& text);

// Sets the device scale for the application about to start; a scale the
// user's environment already sets (QT_SCALE_FACTOR) is left alone, and 0
// leaves the screen's density in charge.
void ApplyScale(int percent);

}  // namespace korvane

#endif  // KORVANE_APP_WINDOW_SCALE_H_
