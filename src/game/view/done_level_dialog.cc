// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/view/done_level_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "game/view/dialog_parts.h"
#include "host/qt/text_fit.h"
#include "host/twips.h"

namespace korvane {

// Only the title-bar hints are asked for; `host` is used only by the guard.
DoneLevelDialog::DoneLevelDialog(Host& host, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("DoneLevel");
  setWindowTitle("Korvane 5");
  setFixedSize(Px(5400), Px(3600));
  setModal(true);
  // The frame is inset 120 twips on every side: 5400 − 2 × 120 = 5160 wide, 3600 − 240 = 3360
  // high.
  AddDialogFrame(this, 120, 120, 5160, 3360);
  label1_ = AddDialogLabel(this, "Label1", "Congratulations!", 240, 240, 4920,
                           600, 18, true);
  label2_ = AddDialogLabel(this, "Label2", "You have completed Level 1", 240,
                           960, 4920, 360, 10, false);
  label3_ = AddDialogLabel(this, "Label3",
                           "Your passcode for the next level is:", 240, 1440,
                           4920, 360, 10, false);
  label4_ =
      AddDialogLabel(this, "Label4", "0000000", 240, 1860, 4920, 480, 16, true);
  // The hidden label starts as "A", which matches go_on_ starting true.
  label5_ = AddDialogLabel(this, "Label5", "A", 0, 0, 300, 300, 8, false);
  label5_->hide();
  command1_ = AddDialogButton(this, "Command1", "Play Next Level", 480, 2760,
                              2040, 450);
  command2_ = AddDialogButton(this, "Command2", "Quit Korvane 5", 2880, 2760,
                              2040, 450);
  // Each button writes both the hidden label and go_on_ before hiding, so a caller may read either
  // one.
  connect(command1_, &QPushButton::clicked, this, [this] {
    label5_->setText("A");
    go_on_ = true;
    hide();
  });
  connect(command2_, &QPushButton::clicked, this, [this] {
    label5_->setText("B");
    go_on_ = false;
    hide();
  });
  // The guard is given both buttons, so it can only be made once they exist.
  guard_ = std::make_unique<OpeningGuard>(
      host, std::vector<QPushButton*>{command1_, command2_});
}

DoneLevelDialog::~DoneLevelDialog() = default;

// The point sizes are the ones the labels were made with. Label5 is hidden and is not fitted.
void DoneLevelDialog::FitTexts() {
  FitText(*label1_, 18);
  FitText(*label2_, 10);
  FitText(*label3_, 10);
  FitText(*label4_, 16);
  FitText(*command1_, 9);
  FitText(*command2_, 9);
}

// Ignoring the event keeps the window open; only the buttons hide it.
void DoneLevelDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

// The dialog is reused, so the guard starts its wait again at every showing, after the base class
// has shown the window.
void DoneLevelDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  guard_->Opened();
}

// QDialog::keyPressEvent is never reached, so its own Escape and Return handling never runs here.
void DoneLevelDialog::keyPressEvent(QKeyEvent* event) {
  // Every other key stops here: none of them answers the window.
  if (guard_->AnswersReturn(*event)) command1_->click();
}

}  // namespace korvane
