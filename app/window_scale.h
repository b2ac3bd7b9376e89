// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's scale: the whole window, the control and its dialogs drawn
// larger by the platform's device scale, so that mouse positions and
// pictures scale with them (whole multiples draw pictures without blur).
// The application takes its scale when it starts: from --scale, else from
// the kept setting, else the screen's own density decides. A scale chosen
// later applies at once: the program starts its application again at the
// new scale and the window hands the level in play to its successor.
#ifndef KORVANE_APP_WINDOW_SCALE_H_
#define KORVANE_APP_WINDOW_SCALE_H_

#include <optional>
#include <string>

namespace korvane {

// The choices of the View menu; kScaleFit fits the window, kScaleScreen
// (nothing chosen) leaves the screen's density in charge.
inline constexpr int kScaleChoices[] = {100, 150, 200};
inline constexpr int kScaleFit = 0;
inline constexpr int kScaleScreen = -1;
// The scales fitting may choose, in steps from the smallest to the largest.
inline constexpr int kFitSmallest = 100;
inline constexpr int kFitLargest = 400;
inline constexpr int kFitStep = 50;

// The percent of "--scale PERCENT" text: 50 to 400, else nothing.
std::optional<int> ParseScalePercent(const std::string& text);

// Sets the device scale for the application about to start, in percent;
// kScaleScreen (or any other number below 50) leaves the screen's density
// in charge. A scale the user's environment set before the game started
// (QT_SCALE_FACTOR) is left alone.
void ApplyScale(int percent);

// Whether the user's environment sets the scale (then the game's choices
// do not apply).
bool ScaleSetByEnvironment();

// The scale the application runs at, in percent of the screen's density.
int ScaleInUse();

// The largest scale, from kFitSmallest to kFitLargest in kFitStep steps,
// at which something `width` × `height` pixels at 100 % fits into `room_width`
// × `room_height` pixels; kFitSmallest when none does.
int FitScale(int width, int height, int room_width, int room_height);

}  // namespace korvane

#endif  // KORVANE_APP_WINDOW_SCALE_H_
