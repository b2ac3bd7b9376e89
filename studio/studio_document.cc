// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "studio_document.h"

#include <QFile>
#include <QSaveFile>
#include <filesystem>
#include <map>

#include "campaign_edit.h"
#include "host/data_error.h"
#include "host/data_reader.h"
#include "host/file_access.h"
#include "recovery_file.h"

namespace korvane {

namespace {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> OnDisk(const DataFolder& folder,
                                  const std::string& name) {
  // A file that is missing, unreadable or over the size limit gives nothing, and nothing never
  // equals a text, so even an empty text counts as differing from a missing file.
  try {
    return ReadWholeFile(folder.Resolve(name), DataReader::kMaxFileSize);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

}  // namespace

StudioDocument::StudioDocument(QObject* parent) : QObject(parent) {}

DataFolder StudioDocument::data_folder() const {
  return DataFolder(std::filesystem::path(folder_.toStdString()));
}

void StudioDocument::Open(const QString& folder) {
  // The undo stack is emptied before the campaign is replaced, so no edit made to the previous
  // folder can be undone into this one.
  undo_.clear();
  folder_ = folder;
  campaign_ = ReadCampaign(data_folder());
  left_.clear();
  // left_ is filled here, before any edit runs Set, because KeepUnsavedEdits leaves the recovery
  // file alone while left_ holds anything.
  if (auto left = RecoveryFile(folder_).Read()) {
    // Only what still differs from the disk is worth offering.
    for (const auto& [name, text] : *left) {
      if (OnDisk(data_folder(), name) != text) left_[name] = text;
    }
  }
  // With nothing worth offering, the recovery file is removed at once so it is not offered again.
  if (left_.empty()) RecoveryFile(folder_).Forget();
  level_files_.clear();
  // Every name but the catalogue's is remembered as a level file, so Save and ChangedFiles can
  // find the files of levels removed later.
  for (const auto& [name, text] : campaign_.Files()) {
    if (name != Campaign::kCatalogueName) level_files_.insert(name);
  }
  undo_.setClean();
  emit Changed();
}

// Set is how each CampaignEdit applies its campaign, so every edit, undo and redo rewrites the
// recovery file before listeners hear of it.
void StudioDocument::Set(const Campaign& campaign) {
  campaign_ = campaign;
  KeepUnsavedEdits();
  emit Changed();
}

std::map<std::string, std::string> StudioDocument::Unsaved() const {
  std::map<std::string, std::string> unsaved;
  DataFolder folder = data_folder();
  std::map<std::string, std::string> files;
  // Files can raise DataError; then the whole unsaved set is empty, which makes Keep remove the
  // recovery file.
  try {
    files = campaign_.Files();
  } catch (const DataError&) {
    return unsaved;  // the form lets no such text in
  }
  for (const auto& [name, text] : files) {
    if (OnDisk(folder, name) != text) unsaved[name] = text;
  }
  return unsaved;
}

void StudioDocument::KeepUnsavedEdits() {
  // While edits left by a killed studio wait for an answer, they stay.
  if (!left_.empty()) return;
  // Each call rewrites every differing file, not just the one last edited.
  RecoveryFile(folder_).Keep(Unsaved());
}

QStringList StudioDocument::UnsavedEditsLeft() const {
  QStringList names;
  for (const auto& [name, text] : left_) {
    names << QString::fromStdString(name);
  }
  return names;
}

void StudioDocument::RestoreUnsavedEdits() {
  if (left_.empty()) return;
  // The restored campaign is the folder's files with the left texts laid over them.
  Campaign restored = ReadCampaign(data_folder(), left_);
  // left_ is cleared before the edit, so the Set the edit runs is not skipped by KeepUnsavedEdits
  // and the restored edits are kept again.
  left_.clear();
  Edit(restored, "Restore Unsaved Edits");
}

void StudioDocument::DiscardUnsavedEdits() {
  left_.clear();
  // The recovery file is removed only when a folder is open.
  if (IsOpen()) RecoveryFile(folder_).Forget();
}

void StudioDocument::ForgetUnsavedEdits() {
  left_.clear();
  // With left_ empty, the file is rewritten from what the campaign now differs by, which removes
  // it when nothing differs.
  KeepUnsavedEdits();
}

void StudioDocument::Edit(const Campaign& after, const QString& text,
                          int merge_key) {
  undo_.push(new CampaignEdit([this](const Campaign& c) { Set(c); }, campaign_,
                              after, text, merge_key));
}

QStringList StudioDocument::ChangedFiles() const {
  QStringList changed;
  DataFolder folder = data_folder();
  std::map<std::string, std::string> files = campaign_.Files();
  for (const auto& [name, text] : files) {
    if (OnDisk(folder, name) != text) changed << QString::fromStdString(name);
  }
  // A level file listed when read but gone from the campaign counts as changed only while it still
  // exists, since saving would remove it.
  for (const std::string& name : level_files_) {
    if (!files.contains(name) && folder.Exists(name)) {
      changed << QString::fromStdString(name);
    }
  }
  return changed;
}

QStringList StudioDocument::Save() {
  QStringList written;
  DataFolder folder = data_folder();
  std::map<std::string, std::string> files = campaign_.Files();
  for (const auto& [name, text] : files) {
    // Files whose text already matches are not rewritten, so they keep their times and bytes.
    if (OnDisk(folder, name) == text) continue;
    std::filesystem::path path = folder.Resolve(name);
    std::filesystem::create_directories(path.parent_path());
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
      // Throwing stops partway: files written before stay written, while level_files_ and the
      // clean state stay as they were, so ChangedFiles still lists what remains.
      throw FileError(path,
                      "cannot be written: " + file.errorString().toStdString());
    }
    written << QString::fromStdString(name);
  }
  // The files of levels that were removed.
  for (const std::string& name : level_files_) {
    if (files.contains(name) || !folder.Exists(name)) continue;
    if (!QFile::remove(QString::fromStdString(folder.Resolve(name).string()))) {
      throw FileError(folder.Resolve(name), "cannot be removed");
    }
    written << QString::fromStdString(name);
  }
  // Only after every write and removal succeeds is the recovery file removed and level_files_
  // reset to what is now on disk.
  left_.clear();
  RecoveryFile(folder_).Forget();
  level_files_.clear();
  for (const auto& [name, text] : files) {
    if (name != Campaign::kCatalogueName) level_files_.insert(name);
  }
  undo_.setClean();
  return written;
}

}  // namespace korvane
