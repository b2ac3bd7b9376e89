// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts of the data files are 8-bit. They are shown as UTF-8 where they are
// valid UTF-8 and as Latin-1 otherwise, so files written with either show
// their accents.
#ifndef KORVANE_HOST_QT_QT_TEXT_H_
#define KORVANE_HOST_QT_QT_TEXT_H_

#include <QString>
#include <string>
#include <string_view>

namespace korvane {

QString ToQString(std::string_view text);
std::string FromQString(const QString& text);

}  // namespace korvane

#endif  // KORVANE_HOST_QT_QT_TEXT_H_
