// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the studio keeps the unsaved edits of a data folder while it runs:
// the text of every file that would change on saving. Should the studio be
// killed, the next start that opens the folder offers them back. The file
// lies in the studio's own data folder, named after the data folder's path;
// it holds the texts byte for byte, whatever their encoding.
#ifndef KORVANE_STUDIO_RECOVERY_FILE_H_
#define KORVANE_STUDIO_RECOVERY_FILE_H_

#include <QString>
#include <map>
#include <optional>
#include <string>

namespace korvane {

class RecoveryFile {
 public:
  explicit RecoveryFile(const QString& folder);

  // Keeps `files` (name as the data writes it, and text); forgets them
  // when there are none.
  void Keep(const std::map<std::string, std::string>& files) const;
  // The files kept for the folder, if any (and readable).
  std::optional<std::map<std::string, std::string>> Read() const;
  void Forget() const;
  const QString& path() const { return path_; }

 private:
  QString folder_;
  QString path_;
};

}  // namespace korvane

#endif  // KORVANE_STUDIO_RECOVERY_FILE_H_
