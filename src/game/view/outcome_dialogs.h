// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialogs that end a level or the game. Each is made once, hidden
// between showings, and hands its result back in a hidden label that the
// caller reads once the dialog has been hidden. Neither can be closed except
// by its buttons: Escape and the window manager's close do nothing. Each
// opens with its buttons inactive for half a second (OpeningGuard), so that
// a click or key meant for the board is not taken as the player's answer.
#ifndef KORVANE_GAME_VIEW_OUTCOME_DIALOGS_H_
#define KORVANE_GAME_VIEW_OUTCOME_DIALOGS_H_

#include <QDialog>
#include <memory>

#include "game/view/opening_guard.h"

class QFrame;
class QLabel;
class QPushButton;

namespace korvane {

class Host;

// DoneLevel: a level won, raided or out of time. `Label5` holds "A" when
// the player goes on (`Command1`, "Play Next Level" or "Retry Level") and
// "B" when the player quits (`Command2`).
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

// EndGame: the level number has passed the last level. `Label3` holds "1"
// when the player quits (`Command1`) and "2" to start over (`Command2`).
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

 private:
  QLabel* label1_;
  QLabel* label2_;
  QLabel* label3_;
  QPushButton* command1_;
  QPushButton* command2_;
  bool quit_chosen_ = false;
  std::unique_ptr<OpeningGuard> guard_;
};

// A heading, centred label or frame of the outcome dialogs, placed in twips.
QLabel* AddDialogLabel(QWidget* parent, const char* name, const char* text,
                       int left, int top, int width, int height, int points,
                       bool bold);
QPushButton* AddDialogButton(QWidget* parent, const char* name,
                             const char* text, int left, int top, int width,
                             int height);
QFrame* AddDialogFrame(QWidget* parent, int left, int top, int width,
                       int height);

}  // namespace korvane

#endif  // KORVANE_GAME_VIEW_OUTCOME_DIALOGS_H_
