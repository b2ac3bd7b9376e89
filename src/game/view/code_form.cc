// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/view/code_form.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "game/passcode.h"
#include "game/view/dialog_parts.h"
#include "host/numbers.h"
#include "host/qt/host.h"
#include "host/qt/qt_text.h"
#include "host/qt/text_fit.h"
#include "host/twips.h"

namespace korvane {

CodeForm::CodeForm(Host& host, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      host_(host) {
  setObjectName("CodeForm");
  setWindowTitle("Enter Code");
  // Sizes and places in this dialog are in twips; Px turns a twips length into pixels, so 4200 ×
  // 1800 twips is the fixed window.
  setFixedSize(Px(4200), Px(1800));
  setModal(true);
  label1_ = AddDialogLabel(this, "Label1", "Enter Level Code:", 240, 240, 3720,
                           360, 10, true);
  code_text_ = new QLineEdit(this);
  code_text_->setObjectName("CodeText");
  PlaceTwips(*code_text_, 840, 660, 2520, 375);
  command1_ = AddDialogButton(this, "Command1", "Enter", 600, 1200, 1320, 420);
  command2_ =
      AddDialogButton(this, "Command2", "Cancel", 2280, 1200, 1320, 420);
  // LNum and Levels are never shown to the player. LNum stays empty until a check or a cancel
  // writes it.
  lnum_ = AddDialogLabel(this, "LNum", "", 0, 0, 300, 300, 8, false);
  lnum_->hide();
  levels_ = AddDialogLabel(this, "Levels", "0", 0, 0, 300, 300, 8, false);
  levels_->hide();
  FitText(*command1_, 9);
  FitText(*command2_, 9);
  // The Return key in the field runs the same check as the Enter button, so the typed code is
  // judged the same way either way.
  connect(command1_, &QPushButton::clicked, this, &CodeForm::CheckCode);
  connect(code_text_, &QLineEdit::returnPressed, this, &CodeForm::CheckCode);
  connect(command2_, &QPushButton::clicked, this, &CodeForm::reject);
}

void CodeForm::CheckCode() {
  // A typed number beyond the 32-bit range is no code at all.
  std::optional<int32_t> code =
      ToInt32(LenientNumber(FromQString(code_text_->text())));
  // Text that is no 32-bit number gives level -1, the same as a code FindLevelForCode rejects. For
  // example, "abc" gives no value, then -1, and so the "Invalid code" branch. Only a level above 0
  // is accepted.
  int16_t level = code ? FindLevelForCode(*code, levels_count_) : -1;
  if (level > 0) {
    host_.MessageBox("  Starting at Level " + PlainText(level) + ".  ",
                     "Code Accepted!", MessageButtons::kOk, MessageIcon::kNone,
                     clock_);
    // A level that ended meanwhile closed the box: nothing more is done.
    if (!isVisible()) return;
    // LNum takes the signed form (" 4"), while Levels below takes the plain form.
    lnum_->setText(ToQString(SignedText(level)));
    chosen_level_ = level;
  } else {
    host_.MessageBox("  Invalid code.  ", "Sorry!", MessageButtons::kOk,
                     MessageIcon::kNone, clock_);
    if (!isVisible()) return;
    // The earlier choice stays in chosen_level_ and the dialog stays open with the text selected,
    // ready for retyping.
    if (level_in_progress_) {
      code_text_->selectAll();
      code_text_->setFocus();
      return;
    }
    // With no level to keep, an invalid code still starts the game, at level 1.
    lnum_->setText("1");
    chosen_level_ = 1;
  }
  // The dialog is only hidden, not destroyed, so the same object serves the next showing.
  hide();
}

void CodeForm::SetLevels(int16_t levels) {
  levels_count_ = levels;
  levels_->setText(ToQString(PlainText(levels)));
}

// Cancelling only records -1 and hides; QDialog::reject is not called.
void CodeForm::reject() {
  lnum_->setText("-1");
  chosen_level_ = -1;
  hide();
}

// The close is refused, so the window is not closed by the system; it is hidden through reject
// instead, with -1 as the answer.
void CodeForm::closeEvent(QCloseEvent* event) {
  event->ignore();
  reject();
}

}  // namespace korvane
