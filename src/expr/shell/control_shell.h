// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A control without a function on the screen, shown to a host that places
// it: its icon at the fixed size of 525 x 495 twips. It raises Paint and
// Resize and then takes its own size back, whatever size the host gave it.
#ifndef KORVANE_EXPR_SHELL_CONTROL_SHELL_H_
#define KORVANE_EXPR_SHELL_CONTROL_SHELL_H_

#include <QWidget>

#include "expr/shell/control_icon.h"

namespace korvane {

class ControlShell : public QWidget {
  Q_OBJECT

 public:
  ControlShell(ControlIconKind kind, const QString& name, QWidget* parent);

 signals:
  void Paint();
  void Resize();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void KeepSize();

  ControlIconKind kind_;
};

}  // namespace korvane

#endif  // KORVANE_EXPR_SHELL_CONTROL_SHELL_H_
