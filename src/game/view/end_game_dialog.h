// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// EndGameDialog, the EndGame window: the level number has passed the last
// level. `Label3` holds "1" when the player quits (`Command1`) and "2" to
// start over (`Command2`).
//
// Made once and hidden between showings, it keeps the player's choice for
// its caller, and shows it in the hidden label as the game always has. It
// cannot be closed except by its buttons: Escape and the window manager's
// close do nothing. It opens with its buttons inactive for half a second
// (OpeningGuard), so that a click or key meant for the board is not taken
// as the player's answer; of the keys, only a fresh Return after that
// presses a button, the first.
#ifndef KORVANE_GAME_VIEW_END_GAME_DIALOG_H_
#define KORVANE_GAME_VIEW_END_GAME_DIALOG_H_

#include <QDialog>
#include <memory>

#include "game/view/opening_guard.h"

class QLabel;
class QPushButton;

namespace korvane {

class Host;

class EndGameDialog : public QDialog {
  Q_OBJECT

 public:
  explicit EndGameDialog(Host& host, QWidget* parent = nullptr);
  ~EndGameDialog() override;

  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QLabel* Label3() const { return label3_; }
  QPushButton* Command1() const { return command1_; }
  QPushButton* Command2() const { return command2_; }
  void FitTexts();
  // Whether the player chose to quit (Command1) rather than start over.
  bool QuitChosen() const { return quit_chosen_; }

 public slots:
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* label1_;
  QLabel* label2_;
  QLabel* label3_;
  QPushButton* command1_;
  QPushButton* command2_;
  bool quit_chosen_ = false;
  std::unique_ptr<OpeningGuard> guard_;
};

}  // namespace korvane

#endif  // KORVANE_GAME_VIEW_END_GAME_DIALOG_H_
