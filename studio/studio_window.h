// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Korvane Studio's main window: the campaign's levels in order, the boards,
// ground types and facilities of the folder, the form of the chosen level
// and the checker's findings on the folder as saved.
#ifndef KORVANE_STUDIO_STUDIO_WINDOW_H_
#define KORVANE_STUDIO_STUDIO_WINDOW_H_

#include <QMainWindow>
#include <QStringList>
#include <functional>

#include "folder_contents.h"

class QAction;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QTableWidget;
class QTabWidget;

namespace korvane {

class BoardPainter;
class GroundForm;
class LevelForm;
class StudioDocument;

class StudioWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit StudioWindow(QWidget* parent = nullptr);

  // Opens the data folder `folder`, after asking about unsaved edits; false
  // when it has no campaign the studio can read or the user cancelled.
  bool OpenFolder(const QString& folder);
  // Writes the changed files; false (after telling) when one cannot be.
  bool Save();

  StudioDocument* document() const { return document_; }
  // Asks whether to take back the unsaved edits that a studio that was
  // killed left for the files `names`; a message box unless set otherwise.
  void SetRestoreQuestion(std::function<bool(const QStringList&)> ask) {
    ask_restore_ = std::move(ask);
  }
  LevelForm* form() const { return form_; }
  QTableWidget* levels() const { return levels_; }
  QPlainTextEdit* ending() const { return ending_; }
  QListWidget* findings() const { return findings_; }
  QTabWidget* tabs() const { return tabs_; }
  BoardPainter* painter() const { return painter_; }
  GroundForm* ground_form() const { return ground_form_; }

  // Level > Add, Duplicate, Remove, Move Up, Move Down.
  void AddLevel();
  void DuplicateLevel();
  void RemoveLevel();
  void MoveLevel(int by);
  void SelectLevel(int index);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void ChooseFolder();
  // Asks what to do with unsaved edits; false when the user cancels.
  bool SettleUnsaved();
  void RefreshCampaign();
  void EndingEdited();
  void RefreshContents();
  void RunChecker();
  void RememberFolder(const QString& folder);
  void RefreshRecent();
  int CurrentLevel() const;

  StudioDocument* document_;
  FolderContents contents_;
  QTabWidget* tabs_;
  QTableWidget* levels_;
  QPlainTextEdit* ending_;
  QTableWidget* boards_;
  QTableWidget* ground_;
  QTableWidget* facilities_;
  LevelForm* form_;
  BoardPainter* painter_;
  GroundForm* ground_form_;
  QListWidget* findings_;
  QMenu* recent_;
  QList<QAction*> level_actions_;
  QAction* save_;
  std::function<bool(const QStringList&)> ask_restore_;
};

}  // namespace korvane

#endif  // KORVANE_STUDIO_STUDIO_WINDOW_H_
