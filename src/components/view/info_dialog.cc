// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/view/info_dialog.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStringList>

#include "host/qt/image_element.h"
#include "host/twips.h"

namespace korvane {

namespace {

// The dialog's colours: the teal background, the amber headings and values, and the light yellow
// row labels.
const QColor kTeal(0, 134, 134);
const QColor kAmber(249, 197, 60);
const QColor kLightYellow(255, 255, 192);

// The dialog was laid out for two classic faces. Where a machine lacks one,
// the nearest face of the same build stands in, and where even that is too
// tall for its label the size steps down until the text fits the box the
// layout gives it.
QFont FittedFont(const QStringList& families, double points, bool bold,
                 int box_height_px) {
  // Only installed faces are kept, in the given order, so the font tries them by preference. If
  // none is present, the default family with a sans-serif hint is used.
  QFont font;
  const QStringList installed = QFontDatabase::families();
  QStringList present;
  for (const QString& family : families) {
    if (installed.contains(family, Qt::CaseInsensitive)) present << family;
  }
  if (!present.isEmpty()) font.setFamilies(present);
  font.setStyleHint(QFont::SansSerif);
  font.setBold(bold);
  font.setPointSizeF(points);
  // The size drops in 0.25-point steps while a line is taller than the box, but never below 6
  // points. For example, 9.75 goes to 9.5, then 9.25, and stops at 6 even if the line is still too
  // tall.
  while (font.pointSizeF() > 6 && QFontMetrics(font).height() > box_height_px) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
  }
  return font;
}

QStringList SansSerifFaces() {
  return {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans",
          "DejaVu Sans"};
}

QStringList RoundedFaces() {
  return {"Arial Rounded MT Bold",
          "Nunito",
          "Varela Round",
          "M PLUS Rounded 1c",
          "Arial",
          "Liberation Sans",
          "DejaVu Sans"};
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top,
                  int width, int height, Qt::Alignment align, const QFont& font,
                  const QColor& colour) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  PlaceTwips(*label, left, top, width, height);
  // Vertical centring is added to whatever horizontal alignment the caller asks for.
  label->setAlignment(align | Qt::AlignVCenter);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->setAutoFillBackground(false);  // transparent on the teal
  return label;
}

}  // namespace

InfoDialog::InfoDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("Info");
  setModal(true);
  setFixedSize(Px(4815), Px(3060));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kTeal);
  setPalette(palette);
  setAutoFillBackground(true);

  // The box frames the 735-twip top band that holds the picture, name and number.
  shape1_ = new QFrame(this);
  shape1_->setObjectName("Shape1");
  shape1_->setFrameShape(QFrame::Box);
  shape1_->setGeometry(0, 0, Px(4815), Px(735));

  image1_ = new ImageElement(this);
  image1_->setObjectName("Image1");
  image1_->MoveTwips(120, 120);
  image1_->ResizeTwips(495, 495);

  const QFont heading = FittedFont(SansSerifFaces(), 9.75, true, Px(255));
  cname_ = MakeLabel(this, "CName", 720, 240, 2775, 255, Qt::AlignRight,
                     heading, kAmber);
  cnum_ = MakeLabel(this, "CNum", 3600, 240, 735, 255, Qt::AlignLeft, heading,
                    kAmber);

  // Labels and values share one size so that a row reads as a line.
  const QFont rows = FittedFont(RoundedFaces(), 12, true, Px(255));
  for (int k = 0; k < kRows; ++k) {
    // Rows are 300 twips apart: row 0 at 840, row 5 at 2340. With its 305-twip height, row 5 ends
    // at 2645, above the Close button at 2760.
    int top = 840 + 300 * k;
    slabel_[k] = MakeLabel(this, "SLabel", 660, top, 2835, 305, Qt::AlignRight,
                           rows, kLightYellow);
    // Each label records its row number, as the Index of a control array.
    slabel_[k]->setProperty("Index", k);
    stat_[k] = MakeLabel(this, "Stat", 3600, top, 855, 255, Qt::AlignRight,
                         rows, kAmber);
    stat_[k]->setProperty("Index", k);
  }

  command1_ = new QPushButton("Close", this);
  command1_->setObjectName("Command1");
  PlaceTwips(*command1_, 1200, 2760, 2415, 255);
  command1_->setFont(FittedFont(SansSerifFaces(), 8.25, true, Px(255)));
  // accept() hides the dialog and ends the modal showing; the dialog itself is kept.
  connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* InfoDialog::SLabel(int k) const {
  // Rows outside 0 to 5 give nullptr rather than an out-of-range read.
  return k >= 0 && k < kRows ? slabel_[k] : nullptr;
}

QLabel* InfoDialog::Stat(int k) const {
  return k >= 0 && k < kRows ? stat_[k] : nullptr;
}

void InfoDialog::showEvent(QShowEvent* event) {
  // The dialog is centred on the whole screen it is on, or on the primary screen when it has none,
  // each time it is shown. With no screen at all, its position is left as it was.
  QScreen* screen = this->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    QRect area = screen->geometry();
    move(area.center() - rect().center());
  }
  QDialog::showEvent(event);
}

}  // namespace korvane
