// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hover_line.h"

#include <QFontMetrics>

namespace korvane {

QString HoverLineText(const SquareReading& reading, const QFontMetrics& metrics,
                      int width) {
  const QString square = QString::fromStdString(reading.square);
  QString after;
  // Empty parts are skipped, so a reading with only a warning gets no leading dash inside `after`,
  // and the dash goes between the two only when both are present.
  for (const std::string* part : {&reading.forecast, &reading.warning}) {
    if (part->empty()) continue;
    if (!after.isEmpty()) after += " \u2014 ";
    after += QString::fromStdString(*part);
  }
  if (after.isEmpty()) return square;
  const QString tail = QString(" \u2014 ") + after;
  // When the whole reading fits, it is returned as built, with nothing cut.
  if (metrics.horizontalAdvance(square + tail) <= width) return square + tail;
  // This is the width left for the square once the tail keeps its full width; it can be zero or
  // negative when the tail alone overflows.
  const int room = width - metrics.horizontalAdvance(tail);
  // Too narrow for any of the list: what one more would do matters more.
  if (metrics.horizontalAdvance(QString(u'\u2026')) > room) {
    // The square and its dash are dropped, and the forecast and warning text is cut at the end to
    // the full width.
    return metrics.elidedText(after, Qt::ElideRight, width);
  }
  // Only the square's list is shortened, so the tail after it shows whole.
  return metrics.elidedText(square, Qt::ElideRight, room) + tail;
}

QString KeysLineText(const QFontMetrics& metrics, int width) {
  const char16_t* const wordings[] = {
      u"Keys: arrows move the cursor, Return builds, Delete destroys, "
      u"I inspects, 1\u20130 or Tab pick, Esc puts down, Space pauses",
      u"Keys: arrows move, Return builds, Delete destroys, I inspects, "
      u"1\u20130/Tab pick, Esc drops, Space pauses",
      u"Keys: arrows, Return, Delete, I, 1\u20130, Tab, Esc, Space",
  };
  // The wordings run from fullest to tersest, and the first that fits is returned; when none fits,
  // the line is left empty.
  for (const char16_t* wording : wordings) {
    const QString text = QString::fromUtf16(wording);
    if (metrics.horizontalAdvance(text) <= width) return text;
  }
  return QString();
}

}  // namespace korvane
