// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The data folder the studio has open: its campaign, the edits made to it
// (each one undoable) and the writing of its files.
//
// Every edit replaces the campaign with an edited copy, so undoing an edit
// gives back exactly the files there were before it. Saving writes, each
// through a QSaveFile, only the files whose text differs from the file on
// disk, and removes the level files of levels that were removed: a campaign
// opened and saved without edits leaves every file as it was.
#ifndef KORVANE_STUDIO_STUDIO_DOCUMENT_H_
#define KORVANE_STUDIO_STUDIO_DOCUMENT_H_

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>
#include <map>
#include <set>
#include <string>

#include "campaign.h"
#include "host/data_folder.h"

namespace korvane {

class StudioDocument : public QObject {
  Q_OBJECT

 public:
  explicit StudioDocument(QObject* parent = nullptr);

  // Reads the campaign of `folder`, forgetting every edit.
  void Open(const QString& folder);
  bool IsOpen() const { return !folder_.isEmpty(); }
  const QString& folder() const { return folder_; }
  DataFolder data_folder() const;
  const Campaign& campaign() const { return campaign_; }
  QUndoStack* undo_stack() { return &undo_; }

  // Makes `after` the campaign, as one edit called `text`. Edits in a row
  // with the same `merge_key` (not 0) undo as one: typing into one field.
  void Edit(const Campaign& after, const QString& text, int merge_key = 0);

  // Writes the changed files; gives the names written, or raises DataError
  // (a text no item can hold) or FileError (a file that cannot be written).
  QStringList Save();
  // The names of the files whose text now differs from the file on disk.
  QStringList ChangedFiles() const;

  // The unsaved edits a studio that was killed left for this folder, as the
  // names of the files they change; empty when there are none.
  QStringList UnsavedEditsLeft() const;
  // Takes the edits left back, as one edit; or forgets them.
  void RestoreUnsavedEdits();
  void ForgetUnsavedEdits();
  // Forgets the edits kept for the next start: the user threw them away.
  void DiscardUnsavedEdits();

 signals:
  // The campaign changed: opened, edited, undone or redone.
  void Changed();

 private:
  void Set(const Campaign& campaign);

  QString folder_;
  Campaign campaign_;
  QUndoStack undo_;
  // Keeps the unsaved edits where the next start finds them, or forgets
  // them when there are none.
  void KeepUnsavedEdits();
  // The files that would change on saving, and their texts.
  std::map<std::string, std::string> Unsaved() const;

  // Level files the folder had when it was read or last saved.
  std::set<std::string> level_files_;
  // The unsaved edits left by a studio that was killed, while not taken.
  std::map<std::string, std::string> left_;
};

}  // namespace korvane

#endif  // KORVANE_STUDIO_STUDIO_DOCUMENT_H_
