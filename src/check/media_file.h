// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a picture or sound file that the game loads is there and is of a
// kind it can use, judged by the file's first bytes; and, for a picture,
// whether the file is whole: as long as its own header says, and ending as
// its format ends (a cut-short picture shows as nothing in the game).
#ifndef KORVANE_CHECK_MEDIA_FILE_H_
#define KORVANE_CHECK_MEDIA_FILE_H_

#include <string_view>

namespace korvane {

class DataFolder;

enum class MediaState { kFine, kMissing, kWrongKind, kCutShort };

// A picture: BMP, GIF, PNG, JPEG or Windows icon.
MediaState CheckPicture(const DataFolder& folder, std::string_view name);
// A sound: a RIFF wave file.
MediaState CheckSound(const DataFolder& folder, std::string_view name);

// Whether `bytes`, a picture of a kind CheckPicture knows by its first
// bytes, is whole.
bool WholePicture(std::string_view bytes);

}  // namespace korvane

#endif  // KORVANE_CHECK_MEDIA_FILE_H_
