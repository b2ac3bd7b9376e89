// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// DoneLevelDialog, the DoneLevel window: a level won, raided or out of time.
// `Label5` holds "A" when the player goes on (`Command1`, "Play Next Level"
// or "Retry Level") and "B" when the player quits (`Command2`).
//
// Made once and hidden between showings, it keeps the player's choice for
// its caller, and shows it in the hidden label as the game always has. It
// cannot be closed except by its buttons: Escape and the window manager's
// close do nothing. It opens with its buttons inactive for half a second
// (OpeningGuard), so that a click or key meant for the board is not taken
// as the player's answer; of the keys, only a fresh Return after that
// presses a button, the first.
#ifndef KORVANE_GAME_VIEW_DONE_LEVEL_DIALOG_H_
#define KORVANE_GAME_VIEW_DONE_LEVEL_DIALOG_H_

#include <QDialog>
#include <memory>

#include "game/view/opening_guard.h"

class QLabel;
class QPushButton;

namespace korvane {

class Host;

class DoneLevelDialog : public QDialog {
  Q_OBJECT

 public:
  explicit DoneLevelDialog(Host& host, QWidget* parent = nullptr);
  ~DoneLevelDialog() override;

  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QLabel* Label3() const { return label3_; }
  QLabel* Label4() const { return label4_; }
  QLabel* Label5() const { return label5_; }
  QPushButton* Command1() const { return command1_; }
  QPushButton* Command2() const { return command2_; }
  // Fits every text to its place, after the texts were set.
  void FitTexts();
  // What the player pressed last: go on (true) or quit (false).
  bool GoOn() const { return go_on_; }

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
  QLabel* label4_;
  QLabel* label5_;
  QPushButton* command1_;
  QPushButton* command2_;
  bool go_on_ = true;
  std::unique_ptr<OpeningGuard> guard_;
};

}  // namespace korvane

#endif  // KORVANE_GAME_VIEW_DONE_LEVEL_DIALOG_H_
