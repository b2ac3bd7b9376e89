// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "refusal_notice.h"

#include <algorithm>

namespace korvane {

RefusalNotice::RefusalNotice(QWidget* parent) : QLabel(parent) {
  setObjectName("RefusalNotice");
  setStyleSheet(
      "background-color: rgba(120, 0, 0, 215); color: white; "
      "border-radius: 5px; padding: 4px 8px; font-weight: bold;");
  // Clicks pass through the note to the board under it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setWordWrap(false);
  hide();
  hide_timer_.setSingleShot(true);
  connect(&hide_timer_, &QTimer::timeout, this, &QWidget::hide);
}

void RefusalNotice::Tell(const QString& text, QPoint where) {
  setText(text);
  // The note is sized to the new text before placing, because the clamps below use its width and
  // height.
  adjustSize();
  const QWidget* area = parentWidget();
  int x = where.x() + 16;
  int y = where.y() + 16;
  if (area != nullptr) {
    // Where the note is wider than its parent, max(0, ...) pins it at 0 instead of giving clamp a
    // reversed range.
    x = std::clamp(x, 0, std::max(0, area->width() - width()));
    y = std::clamp(y, 0, std::max(0, area->height() - height()));
  }
  move(x, y);
  show();
  raise();
  // start() on a running timer restarts it, so the note stays 3.5 s after the latest Tell.
  hide_timer_.start(kShownMilliseconds);
}

}  // namespace korvane
