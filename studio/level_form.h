// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The form of one level file: every item the file holds, each with what it
// means beside it, and the briefing as the Mission window shows it. Each
// change is one edit of the document (typing into one field undoes as one).
#ifndef KORVANE_STUDIO_LEVEL_FORM_H_
#define KORVANE_STUDIO_LEVEL_FORM_H_

#include <QWidget>
#include <array>
#include <functional>

#include "game/level_file.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace korvane {

class MissionDialog;
class StudioDocument;

class LevelForm : public QWidget {
  Q_OBJECT

 public:
  explicit LevelForm(StudioDocument* document, QWidget* parent = nullptr);

  // Shows level `index` (0 for the first; -1 for none).
  void SetLevel(int index);
  int level() const { return index_; }
  // The boards and facilities the folder offers, for the choices.
  void SetChoices(const QStringList& boards, const QStringList& facilities);

  QLineEdit* title_edit() const { return title_; }
  QPlainTextEdit* briefing_edit() const { return briefing_; }
  QSpinBox* budget_box() const { return budget_; }
  QTableWidget* goals_table() const { return goals_; }
  QTableWidget* facilities_table() const { return facilities_; }
  QLabel* preview() const { return preview_; }
  QComboBox* board_box() const { return board_; }
  QLabel* damaged_note() const { return damaged_; }
  QWidget* fields() const { return fields_; }

  // The buttons under the goals and the facilities; they act on the
  // table's current row.
  void AddGoal();
  void RemoveGoal();
  void AddFacility();
  void RemoveFacility();
  void MoveFacility(int by);

 private:
  // Refreshes every field from the document, leaving alone the fields that
  // already show their value.
  void Refresh();
  void RefreshPreview(const LevelData& level);
  // Applies `edit` to the level as one edit named `what`.
  void Change(const QString& what, int field,
              const std::function<void(LevelData&)>& edit);
  void ChangeText(const QString& what, int field, QLineEdit* edit,
                  std::string LevelData::*member, bool quoted);
  void ChangeLines(const QString& what, int field, QPlainTextEdit* edit,
                   bool briefing);
  void GoalCellChanged(int row, int column);
  void FacilityCellChanged(int row, int column);
  const LevelData* Level() const;
  void ShowProblem(QWidget* field, const QString& problem);

  StudioDocument* document_;
  int index_ = -1;
  QStringList facility_choices_;

  QLabel* damaged_;
  QWidget* fields_;
  std::array<QLineEdit*, 2> notes_;
  QLineEdit* title_;
  QPlainTextEdit* briefing_;
  QPlainTextEdit* goal_text_;
  QComboBox* board_;
  std::array<QDoubleSpinBox*, 4> weights_;
  QSpinBox* budget_;
  QSpinBox* week_limit_;
  QSpinBox* raid_limit_;
  QTableWidget* goals_;
  QTableWidget* facilities_;
  QLabel* problem_;
  QLabel* preview_;
  MissionDialog* mission_;
};

}  // namespace korvane

#endif  // KORVANE_STUDIO_LEVEL_FORM_H_
