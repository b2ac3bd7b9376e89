// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The welcome's picture: the service area at night, drawn square by square
// in the campaign's palette and its pixel style (the light of the lamps,
// the canopy and the windows at full strength, everything else in the
// dark). Deterministic: every call draws the same pixels.
#ifndef KORVANE_APP_WELCOME_PICTURE_H_
#define KORVANE_APP_WELCOME_PICTURE_H_

#include <QImage>

namespace korvane {

// The picture's own pixels: shown enlarged without smoothing, as the board
// shows its squares.
inline constexpr int kWelcomePictureSide = 166;

// Rows of the picture by what stands there, for the welcome's layout: the
// title stands over the sky, the buttons over the forecourt.
inline constexpr int kWelcomeSkyRows = 40;
inline constexpr int kWelcomeForecourtRow = 100;

QImage ServiceAreaAtNight();

}  // namespace korvane

#endif  // KORVANE_APP_WELCOME_PICTURE_H_
