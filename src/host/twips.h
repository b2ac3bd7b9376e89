// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lengths of the game's layout are twips: 1/1440 inch, 15 to a pixel at 96
// dots per inch. Qt's high-density scaling takes care of larger screens, so
// the conversion is fixed.
#ifndef KORVANE_HOST_TWIPS_H_
#define KORVANE_HOST_TWIPS_H_

namespace korvane {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) { return twips / kTwipsPerPixel; }
constexpr int Twips(int pixels) { return pixels * kTwipsPerPixel; }

// Places a widget (any type with Qt's setGeometry) at a position and size
// given in twips: the one place where the layout turns twips into pixels.
template <typename Widget>
void PlaceTwips(Widget& widget, int left, int top, int width, int height) {
  widget.setGeometry(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace korvane

#endif  // KORVANE_HOST_TWIPS_H_
