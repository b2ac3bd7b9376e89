// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The small pictures that the evaluator and the variable table show in
// place of a face of their own, drawn at run time so that no picture file
// is needed.
#ifndef KORVANE_EXPR_SHELL_CONTROL_ICON_H_
#define KORVANE_EXPR_SHELL_CONTROL_ICON_H_

#include <QPainter>
#include <QSize>

namespace korvane {

// Both controls hold themselves at 525 x 495 twips.
inline constexpr int kControlWidthTwips = 525;
inline constexpr int kControlHeightTwips = 495;

enum class ControlIconKind { kEquator, kVarTable };

// Paints the icon over the whole of `size`, on the colour of scroll bars.
void PaintControlIcon(QPainter& painter, QSize size, ControlIconKind kind);

}  // namespace korvane

#endif  // KORVANE_EXPR_SHELL_CONTROL_ICON_H_
