// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/view/dialog_parts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "host/twips.h"

namespace korvane {

// The label is centred and word-wrapped. Its font starts from the label's own, so only the size
// and the weight change.
QLabel* AddDialogLabel(QWidget* parent, const char* name, const char* text,
                       int left, int top, int width, int height, int points,
                       bool bold) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  PlaceTwips(*label, left, top, width, height);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  QFont font = label->font();
  font.setPointSizeF(points);
  font.setBold(bold);
  label->setFont(font);
  return label;
}

QPushButton* AddDialogButton(QWidget* parent, const char* name,
                             const char* text, int left, int top, int width,
                             int height) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setObjectName(name);
  PlaceTwips(*button, left, top, width, height);
  // With autoDefault off, a focused button does not become the dialog's default, so Return does
  // not press it on its own. Each dialog decides what Return does.
  button->setAutoDefault(false);
  return button;
}

QFrame* AddDialogFrame(QWidget* parent, int left, int top, int width,
                       int height) {
  auto* frame = new QFrame(parent);
  // Every frame gets the same object name. lower() puts it at the bottom of its siblings, so
  // labels and buttons are drawn over it.
  frame->setObjectName("Shape1");
  frame->setFrameShape(QFrame::Box);
  PlaceTwips(*frame, left, top, width, height);
  frame->lower();
  return frame;
}

}  // namespace korvane
