// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/qt/image_element.h"

#include <QMouseEvent>
#include <QPainter>

#include "host/twips.h"

namespace korvane {

// Each flag sets its own bit, so Left plus Middle gives 1 | 4 = 5; press and release pass the
// single button that changed, while a move passes every button held.
int MouseButtonCode(Qt::MouseButtons buttons) {
  int code = 0;
  if (buttons & Qt::LeftButton) code |= 1;
  if (buttons & Qt::RightButton) code |= 2;
  if (buttons & Qt::MiddleButton) code |= 4;
  return code;
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
  int code = 0;
  if (modifiers & Qt::ShiftModifier) code |= 1;
  if (modifiers & Qt::ControlModifier) code |= 2;
  if (modifiers & Qt::AltModifier) code |= 4;
  return code;
}

// Tracking makes move events arrive with no button held too, so MouseMove also reports button code
// 0.
ImageElement::ImageElement(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
}

void ImageElement::SetPicture(const QPixmap& picture, const std::string& file) {
  picture_ = picture;
  picture_file_ = file;
  if (!picture_.isNull()) {
    // Dividing by the device pixel ratio sizes the element in logical pixels: a 64×64 pixmap at
    // ratio 2 takes 32×32.
    resize(picture_.size() / picture_.devicePixelRatio());
  }
  update();
}

void ImageElement::SetBorderStyle(int style) {
  if (style == border_style_) return;
  border_style_ = style;
  update();
}

void ImageElement::MoveTwips(int left, int top) { move(Px(left), Px(top)); }

void ImageElement::ResizeTwips(int width, int height) {
  resize(Px(width), Px(height));
}

void ImageElement::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
  if (border_style_ == 1) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // Shrinking the rectangle by one pixel keeps the right and bottom lines inside the widget,
    // since a one-pixel pen draws at the rectangle's far edges.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void ImageElement::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  QPointF p = event->position();
  emit MouseDown(MouseButtonCode(event->button()),
                 ShiftCode(event->modifiers()),
                 static_cast<float>(Twips(1) * p.x()),
                 static_cast<float>(Twips(1) * p.y()));
}

void ImageElement::mouseReleaseEvent(QMouseEvent* event) {
  QPointF p = event->position();
  emit MouseUp(MouseButtonCode(event->button()), ShiftCode(event->modifiers()),
               static_cast<float>(Twips(1) * p.x()),
               static_cast<float>(Twips(1) * p.y()));
  // MouseUp goes out before Click, and Click needs both a press on this element and a release
  // inside its rectangle, so dragging out before releasing gives no Click.
  bool was_pressed = pressed_;
  pressed_ = false;
  if (was_pressed && rect().contains(p.toPoint())) emit Click();
}

void ImageElement::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(); }

void ImageElement::mouseMoveEvent(QMouseEvent* event) {
  QPointF p = event->position();
  emit MouseMove(MouseButtonCode(event->buttons()),
                 ShiftCode(event->modifiers()),
                 static_cast<float>(Twips(1) * p.x()),
                 static_cast<float>(Twips(1) * p.y()));
}

}  // namespace korvane
