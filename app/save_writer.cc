// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save_writer.h"

#include <QSaveFile>
#include <QString>
#include <string>

#include "game/save_text.h"
#include "host/file_access.h"

namespace korvane {

void WriteTextFile(const std::filesystem::path& path, const std::string& text,
                   const std::string& what,
                   const std::function<void(SaveStep)>& at) {
  const std::string cannot =
      path.string() + ": the " + what + " cannot be saved there: ";
  std::filesystem::path target;
  try {
    target = ReplaceTarget(path);
  } catch (const FileError& e) {
    throw SaveError(cannot + "it " + e.reason());
  }
  QSaveFile file(QString::fromStdString(target.string()));
  // Never write into the file in place, even where its folder refuses a
  // temporary file.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !file.flush()) {
    const std::string why = file.errorString().toStdString();
    file.cancelWriting();
    throw SaveError(cannot + why);
  }
  if (at) at(SaveStep::kWritten);
  // commit() syncs the temporary to the disk before it renames it.
  if (!file.commit())
    throw SaveError(cannot + file.errorString().toStdString());
  if (at) at(SaveStep::kReplaced);
}

void WriteSave(const std::filesystem::path& path, const SavedLevel& save,
               const std::function<void(SaveStep)>& at) {
  WriteTextFile(path, WriteSaveText(save), "level", at);
}

}  // namespace korvane
