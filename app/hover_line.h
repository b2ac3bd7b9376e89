// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The status line's reading of the square under the pointer, fitted to the
// line's width. A ground that takes many kinds makes a long list, and the
// forecast and the warning after it would fall off the end of the line:
// where the whole does not fit, the list is cut short with "…" so that they
// show whole ("Lot: Snack Cart, Fuel Pumps, Picnic… — Market Garden: $400,
// earns about $20 a week after upkeep — a 4th Market Garden would cost you
// about 9 patrons").
#ifndef KORVANE_APP_HOVER_LINE_H_
#define KORVANE_APP_HOVER_LINE_H_

#include <QString>

#include "game/readouts.h"

class QFontMetrics;

namespace korvane {

// The reading in at most `width` pixels of `metrics`' font, where the
// forecast and the warning alone fit (else they alone, cut short at the
// end); a reading with neither is left as it is.
QString HoverLineText(const SquareReading& reading, const QFontMetrics& metrics,
                      int width);

// What the line says when the pointer is over nothing to read: the keys
// that play the game, in the fullest wording that fits `width`.
QString KeysLineText(const QFontMetrics& metrics, int width);

}  // namespace korvane

#endif  // KORVANE_APP_HOVER_LINE_H_
