// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen_placement.h"

#include <algorithm>

namespace korvane {

QRect KeepInside(const QRect& frame, const QRect& room) {
  if (room.isEmpty()) return frame;
  QRect placed(frame.topLeft(), frame.size().boundedTo(room.size()));
  placed.moveLeft(std::clamp(placed.left(), room.left(),
                             room.right() - placed.width() + 1));
  placed.moveTop(std::clamp(placed.top(), room.top(),
                            room.bottom() - placed.height() + 1));
  return placed;
}

QRect BesideWindow(const QRect& anchor, const QSize& size, const QRect& room) {
  const QSize fits = size.boundedTo(room.size());
  const int gap = 8;
  const QRect candidates[] = {
      // Right, left, below, above: each level with the anchor where it can.
      QRect(QPoint(anchor.right() + 1 + gap, anchor.top()), fits),
      QRect(QPoint(anchor.left() - gap - fits.width(), anchor.top()), fits),
      QRect(QPoint(anchor.left(), anchor.bottom() + 1 + gap), fits),
      QRect(QPoint(anchor.left(), anchor.top() - gap - fits.height()), fits),
  };
  for (const QRect& c : candidates) {
    // Beside the anchor means clear of it: slide along its side only.
    const QRect placed = KeepInside(c, room);
    if (!placed.intersects(anchor)) return placed;
  }
  // No side has room: the side with most room, overlapping as little as
  // the screen allows.
  const int right_room = room.right() - anchor.right();
  const int left_room = anchor.left() - room.left();
  const QPoint at = right_room >= left_room
                        ? QPoint(room.right() + 1 - fits.width(), anchor.top())
                        : QPoint(room.left(), anchor.top());
  return KeepInside(QRect(at, fits), room);
}

}  // namespace korvane
