// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/qt/qt_text.h"

#include <QStringDecoder>

namespace korvane {

// Decodes the whole text as UTF-8; one invalid byte makes the whole text fall back to Latin-1,
// which maps every byte to one character.
QString ToQString(std::string_view text) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  QString result = decoder.decode(QByteArrayView(text.data(), text.size()));
  if (decoder.hasError()) {
    return QString::fromLatin1(text.data(),
                               static_cast<qsizetype>(text.size()));
  }
  return result;
}

std::string FromQString(const QString& text) { return text.toStdString(); }

}  // namespace korvane
