// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Equator shown to a host that places it: its icon at its fixed size.
#ifndef KORVANE_EXPR_SHELL_EQUATOR_WIDGET_H_
#define KORVANE_EXPR_SHELL_EQUATOR_WIDGET_H_

#include "expr/equator.h"
#include "expr/shell/control_shell.h"

namespace korvane {

class EquatorWidget : public ControlShell {
  Q_OBJECT

 public:
  explicit EquatorWidget(QWidget* parent = nullptr)
      : ControlShell(ControlIconKind::kEquator, QStringLiteral("Equator"),
                     parent) {}

  Equator& equator() { return equator_; }

 private:
  Equator equator_;
};

}  // namespace korvane

#endif  // KORVANE_EXPR_SHELL_EQUATOR_WIDGET_H_
