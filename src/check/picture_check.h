// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reports a picture or sound that the game would load and cannot: an error
// for a picture (something would show blank), a warning for a sound (the
// game stays silent).
#ifndef KORVANE_CHECK_PICTURE_CHECK_H_
#define KORVANE_CHECK_PICTURE_CHECK_H_

#include <string>

namespace korvane {

class DataFolder;
class FindingList;

// `what` says which picture ("the board picture"); the finding goes to
// `file` at `line`, the place that names the picture (for the game's fixed
// pictures, the picture itself at line 0).
void CheckPictureFile(const DataFolder& folder, const std::string& picture,
                      const std::string& what, const std::string& file,
                      int line, FindingList& out);
void CheckSoundFile(const DataFolder& folder, const std::string& sound,
                    FindingList& out);

}  // namespace korvane

#endif  // KORVANE_CHECK_PICTURE_CHECK_H_
