// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one home of the tests' temporary folders: a folder of its own under
// the temporary folder (TMPDIR, else /tmp), made afresh with a name that no
// other test, program or checkout testing at the same time has, and removed
// with everything in it at the end. Tests never write to a fixed path.
#ifndef KORVANE_TESTS_SUPPORT_TEMP_FOLDER_H_
#define KORVANE_TESTS_SUPPORT_TEMP_FOLDER_H_

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace korvane {

class TempFolder {
 public:
  // The folder's name starts with `prefix`, to tell whose it is.
  explicit TempFolder(const std::string& prefix = "korvane") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX"))
            .string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::system_error(errno, std::generic_category(),
                              "no temporary folder " + pattern);
    }
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace korvane

#endif  // KORVANE_TESTS_SUPPORT_TEMP_FOLDER_H_
