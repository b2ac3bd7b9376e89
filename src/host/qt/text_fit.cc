// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/qt/text_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <cmath>

namespace korvane {

namespace {

// The shrink loop's floor and step: a text that never fits ends at 6 points whether it fits there
// or not, and a starting size of 6 or less is set as given, unchecked.
constexpr double kSmallestPoints = 6;
constexpr double kStep = 0.25;
// A button's frame and the room a text needs beside it.
constexpr int kButtonMargin = 8;

// An AutoText label counts as rich only when Qt's markup guess says so, as the label itself
// decides.
bool RichText(const QLabel& label) {
  return label.textFormat() == Qt::RichText ||
         (label.textFormat() == Qt::AutoText &&
          Qt::mightBeRichText(label.text()));
}

// Rich text laid out as the label lays it out: no margin around the
// document, wrapped at the label's width where the label wraps.
bool RichFits(const QFont& font, const QLabel& label) {
  // The ideal width is the widest line, unbounded when the label does not wrap; both sizes round
  // up, so a fraction of a pixel over the box fails.
  const QRect box = label.contentsRect();
  QTextDocument document;
  document.setDefaultFont(font);
  document.setDocumentMargin(0);
  document.setHtml(label.text());
  if (label.wordWrap()) document.setTextWidth(box.width());
  return std::ceil(document.idealWidth()) <= box.width() &&
         std::ceil(document.size().height()) <= box.height();
}

// boundingRect lays the text out in the contents rect with the label's alignment and wrap flags,
// and comes back larger than the box where the text overflows.
bool Fits(const QFont& font, const QLabel& label) {
  if (RichText(label)) return RichFits(font, label);
  const QRect box = label.contentsRect();
  const int flags = static_cast<int>(label.alignment()) |
                    (label.wordWrap() ? Qt::TextWordWrap : 0);
  const QRect needed =
      QFontMetrics(font).boundingRect(box, flags, label.text());
  return needed.width() <= box.width() && needed.height() <= box.height();
}

// One line plus 8 pixels each side across and 8 over its height: text 84 pixels wide needs a
// button at least 100 wide.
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

// A hidden text always fits; a shown one is measured as one line against the contents rect, and
// nothing here shrinks it.
bool TextFits(const QProgressBar& bar) {
  if (!bar.isTextVisible()) return true;
  const QFontMetrics metrics(bar.font());
  const QRect box = bar.contentsRect();
  return metrics.horizontalAdvance(bar.text()) <= box.width() &&
         metrics.height() <= box.height();
}

void FitText(QLabel& label, double points) { Fit(label, points); }

void FitText(QPushButton& button, double points) { Fit(button, points); }

}  // namespace korvane
