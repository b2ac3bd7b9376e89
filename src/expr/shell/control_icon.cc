// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "expr/shell/control_icon.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRect>

namespace korvane {

namespace {

// The classic desktop colour of scroll bar tracks.
const QColor kScrollBarColour(0xC8, 0xC8, 0xC8);

}  // namespace

void PaintControlIcon(QPainter& painter, QSize size, ControlIconKind kind) {
  painter.fillRect(QRect(QPoint(0, 0), size), kScrollBarColour);
  QRect face(3, 3, size.width() - 7, size.height() - 7);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  painter.drawRect(face);
  if (kind == ControlIconKind::kEquator) {
    // A tiny calculator display: "x=" in bold.
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(face.height() * 2 / 3);
    painter.setFont(font);
    painter.setPen(QColor(0x20, 0x40, 0x90));
    painter.drawText(face, Qt::AlignCenter, QStringLiteral("x="));
  } else {
    // A table of three rows and two columns.
    painter.setPen(QPen(QColor(0x20, 0x70, 0x30), 1));
    for (int row = 1; row < 3; ++row) {
      int y = face.top() + face.height() * row / 3;
      painter.drawLine(face.left(), y, face.right(), y);
    }
    int x = face.left() + face.width() / 3;
    painter.drawLine(x, face.top(), x, face.bottom());
  }
}

}  // namespace korvane
