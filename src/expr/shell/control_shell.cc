// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "expr/shell/control_shell.h"

#include <QPainter>

#include "host/twips.h"

namespace korvane {

ControlShell::ControlShell(ControlIconKind kind, const QString& name,
                           QWidget* parent)
    : QWidget(parent), kind_(kind) {
  setObjectName(name);
  // Sizing happens here too, so the control has its fixed size before the host first resizes it.
  KeepSize();
}

void ControlShell::KeepSize() {
  resize(Px(kControlWidthTwips), Px(kControlHeightTwips));
}

void ControlShell::paintEvent(QPaintEvent*) {
  emit Paint();
  {
    // The painter is scoped so that it ends before KeepSize resizes the widget.
    QPainter painter(this);
    PaintControlIcon(painter, size(), kind_);
  }
  KeepSize();
}

void ControlShell::resizeEvent(QResizeEvent*) {
  emit Resize();
  KeepSize();
}

}  // namespace korvane
