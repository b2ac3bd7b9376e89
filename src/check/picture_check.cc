// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/picture_check.h"

#include "check/finding_list.h"
#include "check/media_file.h"

namespace korvane {

void CheckPictureFile(const DataFolder& folder, const std::string& picture,
                      const std::string& what, const std::string& file,
                      int line, FindingList& out) {
  // Tested here because ReadMedia would report an empty name as kMissing; this gives it its own
  // message.
  if (picture.empty()) {
    out.Error(file, line, what + " names no file");
    return;
  }
  // Each of the four states has its case, and each reports at most one error.
  switch (CheckPicture(folder, picture)) {
    case MediaState::kFine:
      return;
    case MediaState::kMissing:
      out.Error(file, line, what + " " + picture + " is missing");
      return;
    case MediaState::kWrongKind:
      out.Error(file, line,
                what + " " + picture +
                    " is not a BMP, GIF, PNG, JPEG or icon picture");
      return;
    case MediaState::kCutShort:
      out.Error(file, line,
                what + " " + picture +
                    " is not a whole picture: it is cut short or damaged, "
                    "and the game shows nothing");
      return;
  }
}

void CheckSoundFile(const DataFolder& folder, const std::string& sound,
                    FindingList& out) {
  // An empty name is not caught first here, so it comes back as kMissing.
  switch (CheckSound(folder, sound)) {
    case MediaState::kFine:
      return;
    case MediaState::kMissing:
      out.Warning(sound, 0, "the sound is missing; the game plays nothing");
      return;
    case MediaState::kWrongKind:
    // CheckSound returns only kFine, kMissing or kWrongKind; kCutShort shares the wrong-kind
    // message.
    case MediaState::kCutShort:
      out.Warning(sound, 0,
                  "the sound is not a wave file; the game plays nothing");
      return;
  }
}

}  // namespace korvane
