// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "welcome_screen.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "host/qt/text_fit.h"
#include "welcome_picture.h"

namespace korvane {

namespace {

// Sizes in the board's pixels at 100 %; the window's scale enlarges them
// with everything else.
constexpr int kButtonWidth = 280;
constexpr int kButtonHeight = 40;
constexpr int kButtonGap = 10;
constexpr double kButtonPoints = 13;

// Makes one of the welcome's buttons, owned by parent and findable by its object name; all of them
// share this one style sheet, so a look changed here changes every button.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* text) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setObjectName(name);
  button->setCursor(Qt::PointingHandCursor);
  button->setStyleSheet(
      "QPushButton { background-color: rgba(16, 22, 40, 215); color: "
      "rgb(236, 234, 226); border: 2px solid rgb(236, 196, 52); "
      "border-radius: 6px; font-weight: bold; padding: 2px 8px; }"
      "QPushButton:hover { background-color: rgba(48, 150, 150, 230); }"
      "QPushButton:focus { border-color: rgb(236, 234, 226); }"
      "QPushButton:pressed { background-color: rgba(30, 118, 64, 240); }");
  return button;
}

}  // namespace

// The picture is drawn once, here; paintEvent only stretches this copy. Arrange runs at the end so
// the labels and buttons have places before the first resize arrives.
WelcomeScreen::WelcomeScreen(QWidget* parent)
    : QWidget(parent), picture_(ServiceAreaAtNight()) {
  setObjectName("Welcome");
  setAutoFillBackground(false);
  title_ = new QLabel("Korvane 5", this);
  title_->setObjectName("WelcomeTitle");
  title_->setAlignment(Qt::AlignCenter);
  title_->setStyleSheet("color: rgb(236, 196, 52); font-weight: bold;");
  tagline_ = new QLabel(
      "Turn a roadside stop into a thriving service area, week by week.", this);
  tagline_->setObjectName("WelcomeTagline");
  tagline_->setAlignment(Qt::AlignCenter);
  tagline_->setWordWrap(true);
  // A band of the night behind it: the stars and the lamps stay behind.
  tagline_->setStyleSheet(
      "color: rgb(236, 234, 226); background-color: rgba(16, 22, 40, 200); "
      "border-radius: 4px; padding: 2px 6px;");
  continue_ = MakeButton(this, "WelcomeContinue", "Continue Level 1");
  new_game_ = MakeButton(this, "WelcomeNewGame", "New Game");
  choose_level_ = MakeButton(this, "WelcomeChooseLevel", "Choose Level");
  how_to_play_ = MakeButton(this, "WelcomeHowToPlay", "How to Play");
  connect(continue_, &QPushButton::clicked, this,
          &WelcomeScreen::ContinueLevel);
  connect(new_game_, &QPushButton::clicked, this, &WelcomeScreen::NewGame);
  connect(choose_level_, &QPushButton::clicked, this,
          &WelcomeScreen::ChooseLevel);
  connect(how_to_play_, &QPushButton::clicked, this, &WelcomeScreen::HowToPlay);
  // Hidden until SetKeptLevel gives it a level above 0, so a fresh welcome shows three buttons.
  continue_->hide();
  Arrange();
}

// The text changes even when the level is 0 or below and the button hides. Arrange runs again
// because the count of shown buttons sets the column's height and where it starts.
void WelcomeScreen::SetKeptLevel(int level) {
  continue_->setText(QString("Continue Level %1").arg(level));
  continue_->setVisible(level > 0);
  Arrange();
}

// isHidden, unlike isVisible, ignores whether the welcome itself is shown, so this works before
// the welcome appears.
void WelcomeScreen::FocusFirst() {
  (continue_->isHidden() ? new_game_ : continue_)->setFocus();
}

void WelcomeScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
}

void WelcomeScreen::Arrange() {
  const int w = width(), h = height();
  // The name and the line under it over the sky.
  const int sky = h * kWelcomeSkyRows / kWelcomePictureSide;
  title_->setGeometry(0, h / 40, w, sky / 2);
  tagline_->setGeometry(w / 12, h / 40 + sky / 2, w - w / 6, sky / 3);
  FitText(*title_, 34);
  FitText(*tagline_, 10.5);
  // The buttons over the forecourt, centred in it.
  std::vector<QPushButton*> shown;
  // isHidden again, so the column counts the right buttons even while the welcome is not yet on
  // screen.
  for (QPushButton* b : {continue_, new_game_, choose_level_, how_to_play_}) {
    if (!b->isHidden()) shown.push_back(b);
  }
  const int count = static_cast<int>(shown.size());
  // A narrow window shrinks the buttons to leave 10 pixels on each side.
  const int bw = std::min(kButtonWidth, w - 20);
  const int column = count * kButtonHeight + (count - 1) * kButtonGap;
  const int forecourt = h * kWelcomeForecourtRow / kWelcomePictureSide;
  // With three buttons the column is 3 * 40 + 2 * 10 = 140; at a height of 498 the forecourt
  // starts at 300, leaving 198, so the column starts at 300 + 29 = 329. A column taller than that
  // room starts at the forecourt and runs past the bottom.
  int y = forecourt + std::max(0, (h - forecourt - column) / 2);
  for (QPushButton* b : shown) {
    b->setGeometry((w - bw) / 2, y, bw, kButtonHeight);
    FitText(*b, kButtonPoints);
    y += kButtonHeight + kButtonGap;
  }
}

void WelcomeScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Square pixels, enlarged as the board enlarges its squares.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // Stretches the square picture over the whole widget, so its pixels widen or lengthen with the
  // widget's shape; Arrange maps rows by the same height, which keeps the title over the sky.
  painter.drawImage(rect(), picture_);
}

}  // namespace korvane
