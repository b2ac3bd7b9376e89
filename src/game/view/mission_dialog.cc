// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/view/mission_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include "host/qt/text_fit.h"
#include "host/twips.h"

namespace korvane {

namespace {

// Builds one of the dialog's texts: word-wrapped, centred across its width, green on a transparent
// background so the painted picture shows through. It is placed in twips and set at `points`, its
// design size. Callers that want left-aligned body text change the alignment afterwards.
QLabel* GreenLabel(QWidget* parent, const char* name, QRect twips, int points,
                   bool bold) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  PlaceTwips(*label, twips.x(), twips.y(), twips.width(), twips.height());
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setStyleSheet("color: rgb(64, 232, 96); background: transparent;");
  QFont font = label->font();
  font.setPointSizeF(points);
  font.setBold(bold);
  label->setFont(font);
  return label;
}

}  // namespace

MissionDialog::MissionDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("Mission");
  setFixedSize(Px(5280), Px(5850));
  setModal(true);
  level_ = GreenLabel(this, "Level", QRect(240, 240, 4800, 480), 14, true);
  super_ = GreenLabel(this, "Super", QRect(360, 840, 4560, 3120), 10, false);
  super_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  goals_ = GreenLabel(this, "Goals", QRect(360, 4080, 4560, 1080), 10, true);
  goals_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ok_ = new QPushButton("Ok", this);
  ok_->setObjectName("Command1");
  PlaceTwips(*ok_, 2040, 5280, 1200, 375);
  // "Ok" hides the dialog rather than accepting it, so the dialog hands back no result to read.
  connect(ok_, &QPushButton::clicked, this, &QDialog::hide);
}

MissionDialog::MissionDialog(Host& host, QWidget* parent)
    : MissionDialog(parent) {
  // Only this constructor makes a guard. The parentless constructor leaves `guard_` null, so that
  // dialog keeps QDialog's own key handling.
  guard_ = std::make_unique<OpeningGuard>(host, std::vector<QPushButton*>{ok_});
}

MissionDialog::~MissionDialog() = default;

void MissionDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The guard's wait starts only after the base show has run. Each showing restarts the half
  // second.
  if (guard_) guard_->Opened();
}

void MissionDialog::keyPressEvent(QKeyEvent* event) {
  if (!guard_) {
    QDialog::keyPressEvent(event);
    return;
  }
  // Every other key stops here: none of them is the player's "Ok".
  if (guard_->AnswersReturn(*event)) ok_->click();
}

void MissionDialog::SetTexts(const QString& title, const QString& briefing,
                             const QString& goals) {
  level_->setText(title);
  super_->setText(briefing);
  goals_->setText(goals);
  // The fit sizes are the labels' creation sizes (14 and 10), so a text is only ever shrunk.
  FitText(*level_, 14);
  FitText(*super_, 10);
  FitText(*goals_, 10);
}

void MissionDialog::SetBackground(const QPixmap& picture) {
  background_ = picture;
  // Repaints at once, so a new picture shows even while the dialog is open.
  update();
}

void MissionDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The dark fill goes first, so a missing picture, or one smaller than the dialog, leaves no area
  // unpainted.
  painter.fillRect(rect(), QColor(16, 24, 32));
  if (!background_.isNull()) painter.drawPixmap(0, 0, background_);
}

}  // namespace korvane
