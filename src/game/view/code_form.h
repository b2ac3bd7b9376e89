// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CodeForm: takes a passcode and turns it into the level at which the game
// starts. The caller sets `Levels` (the highest level a code can reach) and
// empties `CodeText`, shows the dialog, and once it is hidden reads `LNum`:
// "-1" when the player cancelled, else the level to start (" 4"; "1" after
// an invalid code). "Enter" and the Return key run CheckCode; "Cancel",
// Escape and the window manager's close cancel.
#ifndef KORVANE_GAME_VIEW_CODE_FORM_H_
#define KORVANE_GAME_VIEW_CODE_FORM_H_

#include <QDialog>

#include "host/qt/host.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace korvane {

class Host;

class CodeForm : public QDialog {
  Q_OBJECT

 public:
  explicit CodeForm(Host& host, QWidget* parent = nullptr);

  QLabel* Label1() const { return label1_; }
  QLineEdit* CodeText() const { return code_text_; }
  QPushButton* Command1() const { return command1_; }
  QPushButton* Command2() const { return command2_; }
  QLabel* LNum() const { return lnum_; }
  QLabel* Levels() const { return levels_; }
  // The highest level that a code can reach, shown in `Levels` as well.
  void SetLevels(int16_t levels);
  // The level the dialog chose when it closed: the code's level, 1 for an
  // invalid code, -1 when cancelled.
  int16_t ChosenLevel() const { return chosen_level_; }

  // Checks the typed code, tells the player the outcome, sets `LNum` and
  // hides the dialog. While a level is in progress an invalid code keeps
  // the dialog open for another try: nothing of the level is thrown away.
  void CheckCode();
  void SetLevelInProgress(bool in_progress) {
    level_in_progress_ = in_progress;
  }
  // Whether the clock holds still while the box's messages are open.
  void set_window_clock(WindowClock clock) { clock_ = clock; }

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Host& host_;
  int16_t chosen_level_ = -1;
  int16_t levels_count_ = 0;
  bool level_in_progress_ = false;
  WindowClock clock_ = WindowClock::kRuns;
  QLabel* label1_;
  QLineEdit* code_text_;
  QPushButton* command1_;
  QPushButton* command2_;
  QLabel* lnum_;
  QLabel* levels_;
};

}  // namespace korvane

#endif  // KORVANE_GAME_VIEW_CODE_FORM_H_
