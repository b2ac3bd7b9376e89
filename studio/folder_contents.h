// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a data folder offers a level: its boards, its ground types and its
// facilities, each read by the game's reader. A file that cannot be read is
// listed with the reader's message.
#ifndef KORVANE_STUDIO_FOLDER_CONTENTS_H_
#define KORVANE_STUDIO_FOLDER_CONTENTS_H_

#include <string>
#include <vector>

#include "host/data_folder.h"

namespace korvane {

struct FolderEntry {
  std::string file;     // as the data names it: "boards\layby.brd"
  std::string name;     // the name the file gives itself
  std::string details;  // a line about what it holds
  std::string error;    // the reader's message when it cannot be read
};

struct FolderContents {
  std::vector<FolderEntry> boards;      // boards\*.brd
  std::vector<FolderEntry> ground;      // squares\*.sq
  std::vector<FolderEntry> facilities;  // comps\*.cmp
};

FolderContents ReadFolderContents(const DataFolder& folder);

}  // namespace korvane

#endif  // KORVANE_STUDIO_FOLDER_CONTENTS_H_
