// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/text_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace korvane {

namespace {

// The shrink loop's floor and step: a text that never fits ends at 6 points, and a start at or
// below 6 is set unchecked.
constexpr double kSmallestPoints = 6;
constexpr double kStep = 0.25;
// A button's frame and the room a text needs beside it.
constexpr int kButtonMargin = 8;

// The label's text is measured as plain characters whatever its text format, with its alignment
// and wrap flags inside its contents rect.
bool Fits(const QFont& font, const QLabel& label) {
  const QRect box = label.contentsRect();
  const int flags = static_cast<int>(label.alignment()) |
                    (label.wordWrap() ? Qt::TextWordWrap : 0);
  const QRect needed =
      QFontMetrics(font).boundingRect(box, flags, label.text());
  return needed.width() <= box.width() && needed.height() <= box.height();
}

// A button needs its one line of text plus 8 pixels each side across, and 8 more than the line's
// height.
bool Fits(const QFont& font, const QPushButton& button) {
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(button.text()) + 2 * kButtonMargin <=
             button.width() &&
         metrics.height() + kButtonMargin <= button.height();
}

template <typename Widget>
void Fit(Widget& widget, double points) {
  QFont font = widget.font();
  font.setPointSizeF(points);
  while (font.pointSizeF() > kSmallestPoints && !Fits(font, widget)) {
    font.setPointSizeF(font.pointSizeF() - kStep);
  }
  widget.setFont(font);
}

}  // namespace

bool TextFits(const QLabel& label) { return Fits(label.font(), label); }

bool TextFits(const QPushButton& button) { return Fits(button.font(), button); }

void FitText(QLabel& label, double points) { Fit(label, points); }

void FitText(QPushButton& button, double points) { Fit(button, points); }

}  // namespace korvane
