// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and writing whole files when the path may be anything a player or
// a level writer typed: every reader and writer of the game and its tools
// goes through here, so that none of them can be made to eat memory, hang
// on a pipe or a device, or lose a file to a full disk without a word.
//
// Readers take regular files only (after symbolic links): a folder, a
// device, a pipe or a socket is refused by its kind before a byte is read,
// and a file larger than the reader's bound is refused unread. Writers
// check every step up to the close. Every refusal is a FileError whose
// reason follows the file's name in a message: "is a folder, not a file",
// "cannot be read: permission denied", "cannot be written: no space left on
// device".
#ifndef KORVANE_HOST_FILE_ACCESS_H_
#define KORVANE_HOST_FILE_ACCESS_H_

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane {

class FileError : public std::runtime_error {
 public:
  // what() is "PATH: REASON".
  FileError(const std::filesystem::path& path, std::string reason);
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

// "" when `path` names a regular file, after symbolic links; otherwise why
// it cannot be read as one ("is missing", "is a device, not a file").
std::string WhyNotAFile(const std::filesystem::path& path);

// The whole of the regular file `path`, of at most `max_bytes`.
std::string ReadWholeFile(const std::filesystem::path& path,
                          std::size_t max_bytes);

// Writes `bytes` to `path` in place and checks every write and the close.
// For tools' outputs, which may as well go to a terminal or a pipe.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

// The file that replacing `path` writes: `path` itself when it is a
// regular file or names nothing yet, the regular file a symbolic link
// leads to (so the link stays a link). A folder, a device, a pipe, a
// socket or a link to none of these is refused.
std::filesystem::path ReplaceTarget(const std::filesystem::path& path);

// Replaces the file `path` (see ReplaceTarget) with `bytes` so that no
// moment leaves it half written: the bytes go to a temporary file of a
// name of its own beside it, are flushed to the disk, and only then does
// the temporary take the file's name. On any failure the old file stays
// as it was and the temporary is removed.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace korvane

#endif  // KORVANE_HOST_FILE_ACCESS_H_
