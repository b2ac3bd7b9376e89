// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/view/end_game_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "game/view/dialog_parts.h"
#include "host/qt/text_fit.h"
#include "host/twips.h"

namespace korvane {

// Frameless, the window has no title bar and no close button; unlike DoneLevel it sets no title.
EndGameDialog::EndGameDialog(Host& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("EndGame");
  setFixedSize(Px(6000), Px(4200));
  setModal(true);
  // The frame is inset 120 twips on each side: 6000 − 240 = 5760, 4200 − 240 = 3960.
  AddDialogFrame(this, 120, 120, 5760, 3960);
  label1_ = AddDialogLabel(this, "Label1", "Congratulations!", 240, 240, 5520,
                           600, 18, true);
  // Label2 is tall because it holds the catalogue's end text, which the main control sets and then
  // fits.
  label2_ = AddDialogLabel(this, "Label2", "You have completed", 360, 960, 5280,
                           2280, 10, false);
  // Label3 is hidden and stays empty until a button is pressed.
  label3_ = AddDialogLabel(this, "Label3", "", 0, 0, 300, 300, 8, false);
  label3_->hide();
  command1_ =
      AddDialogButton(this, "Command1", "Quit Korvane 5", 600, 3420, 2160, 450);
  command2_ =
      AddDialogButton(this, "Command2", "Start Over", 3240, 3420, 2160, 450);
  // Command1 is the quit button, and it is also the one a fresh Return presses.
  connect(command1_, &QPushButton::clicked, this, [this] {
    label3_->setText("1");
    quit_chosen_ = true;
    hide();
  });
  connect(command2_, &QPushButton::clicked, this, [this] {
    label3_->setText("2");
    quit_chosen_ = false;
    hide();
  });
  guard_ = std::make_unique<OpeningGuard>(
      host, std::vector<QPushButton*>{command1_, command2_});
}

EndGameDialog::~EndGameDialog() = default;

// The hidden Label3 is not fitted.
void EndGameDialog::FitTexts() {
  FitText(*label1_, 18);
  FitText(*label2_, 10);
  FitText(*command1_, 9);
  FitText(*command2_, 9);
}

// The close is refused; only the buttons hide this window.
void EndGameDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

// The dialog is made once, so the guard's wait starts anew at each showing.
void EndGameDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  guard_->Opened();
}

// Not passing the key on means QDialog's Escape handling never runs.
void EndGameDialog::keyPressEvent(QKeyEvent* event) {
  // Every other key stops here: none of them answers the window.
  if (guard_->AnswersReturn(*event)) command1_->click();
}

}  // namespace korvane
