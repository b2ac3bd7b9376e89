// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The form of a ground type: its name, its picture and the facilities it
// takes, in the two lists of its square file. Ground Types > Add makes a new
// square file the boards can be painted with. Each change is an edit of the
// document; typing into one field undoes as one edit.
#ifndef KORVANE_STUDIO_GROUND_FORM_H_
#define KORVANE_STUDIO_GROUND_FORM_H_

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "board/square_file.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace korvane {

class StudioDocument;

class GroundForm : public QWidget {
  Q_OBJECT

 public:
  explicit GroundForm(StudioDocument* document, QWidget* parent = nullptr);

  // Shows the document's ground types as they now stand.
  void Refresh();
  // Adds a ground type, "squares\groundN.sq", and shows it.
  void AddGround();

  std::string ground() const;
  void SelectGround(const std::string& file);

  QLineEdit* name_edit() const { return name_; }
  QLineEdit* picture_edit() const { return picture_; }
  QComboBox* holds_box() const { return holds_[0].box; }
  QLineEdit* holds_edit() const { return holds_[0].names; }

 private:
  // One of the two lists of facilities a ground takes.
  struct TakesRow {
    QComboBox* box;
    QLineEdit* names;
  };
  void ShowGround();
  void Change(const std::function<void(SquareFile&)>& change,
              const QString& text, int field);
  // A list's choice or names changed; `naming` when it was the names.
  void TakesChanged(int list, bool naming);

  StudioDocument* document_;
  QComboBox* ground_box_;
  QLineEdit* name_;
  QLineEdit* picture_;
  QLabel* preview_;
  QLabel* message_;  // why a change was not taken
  TakesRow holds_[2];
  bool showing_ = false;
};

}  // namespace korvane

#endif  // KORVANE_STUDIO_GROUND_FORM_H_
