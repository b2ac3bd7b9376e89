// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts that fit their place: a label's or a button's font steps down, a
// quarter point at a time and never below 6 points, until its text fits
// inside it (word-wrapped where the label wraps). The fonts a desktop has
// differ from the ones the layout was drawn with; this keeps every word
// visible whichever sans-serif face stands in. A label's rich text is
// measured as the label lays it out, without its markup.
#ifndef KORVANE_HOST_QT_TEXT_FIT_H_
#define KORVANE_HOST_QT_TEXT_FIT_H_

class QLabel;
class QProgressBar;
class QPushButton;

namespace korvane {

// Whether the label's text fits its contents with the label's own font.
bool TextFits(const QLabel& label);
bool TextFits(const QPushButton& button);
// Whether the text a progress bar shows over its bar fits inside it.
bool TextFits(const QProgressBar& bar);

// Sets the label's text at `points` (or the largest size below it that
// fits).
void FitText(QLabel& label, double points);
void FitText(QPushButton& button, double points);

}  // namespace korvane

#endif  // KORVANE_HOST_QT_TEXT_FIT_H_
