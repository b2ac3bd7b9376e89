// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Resolves file names as the data files write them ("comps\erase.bmp",
// "levels\lev3.lts") against the folder that holds the game's data.
//
// Backslashes become the platform's separator. Where the exact name does not
// exist, each part of the path is matched without regard to ASCII letter
// case in its folder: data written on other systems often differs in case.
//
// A name always stays inside the folder: an absolute name ("/etc/x",
// "\x", "C:\x"), one that climbs above the folder with "..", and one with
// a control character in it are refused, whether or not such a file
// exists. The game, the checker and the save checks all resolve through
// here, so they agree on every name.
#ifndef KORVANE_HOST_DATA_FOLDER_H_
#define KORVANE_HOST_DATA_FOLDER_H_

#include <filesystem>
#include <string>
#include <string_view>

namespace korvane {

class DataFolder {
 public:
  DataFolder() = default;
  explicit DataFolder(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  // Why `name` cannot name a file inside a data folder, as the end of a
  // sentence that starts with the name ("climbs out of the data folder");
  // "" when it can.
  static std::string Outside(std::string_view name);

  // The file that `name` designates. When no file matches, the path that the
  // exact name would have, so that a message can name it. A name that
  // Outside refuses raises DataError naming it.
  std::filesystem::path Resolve(std::string_view name) const;

  // True when `name` designates an existing regular file inside the folder.
  bool Exists(std::string_view name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace korvane

#endif  // KORVANE_HOST_DATA_FOLDER_H_
