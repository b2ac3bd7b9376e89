// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window goes so that the player sees all of it: inside the free
// area of its screen (the desktop's panels left out), and a second window
// beside the first rather than over it. Rectangles are a window's frame,
// title bar and borders included, in the screen's coordinates.
#ifndef KORVANE_APP_SCREEN_PLACEMENT_H_
#define KORVANE_APP_SCREEN_PLACEMENT_H_

#include <QMargins>
#include <QRect>
#include <QSize>

namespace korvane {

// The desktop's frame around a window before the desktop has drawn it: a
// title bar and thin borders, generous so that an estimate never cuts.
inline constexpr QMargins kFrameAllowance{8, 40, 8, 8};

// `frame` moved the least distance that puts it whole inside `room`, and
// made smaller first where it is larger than `room`. An empty `room` (no
// screen known) leaves it as it is.
QRect KeepInside(const QRect& frame, const QRect& room);

// A frame of `size` beside `anchor`: to its right where there is room, else
// to its left, else below or above it, else as far from its middle as
// `room` allows; always whole inside `room`.
QRect BesideWindow(const QRect& anchor, const QSize& size, const QRect& room);

}  // namespace korvane

#endif  // KORVANE_APP_SCREEN_PLACEMENT_H_
