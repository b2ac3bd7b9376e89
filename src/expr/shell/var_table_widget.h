// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The VarTable shown to a host that places it: its icon at its fixed size.
#ifndef KORVANE_EXPR_SHELL_VAR_TABLE_WIDGET_H_
#define KORVANE_EXPR_SHELL_VAR_TABLE_WIDGET_H_

#include "expr/shell/control_shell.h"
#include "expr/var_table.h"

namespace korvane {

class VarTableWidget : public ControlShell {
  Q_OBJECT

 public:
  explicit VarTableWidget(QWidget* parent = nullptr)
      : ControlShell(ControlIconKind::kVarTable, QStringLiteral("VarTable"),
                     parent) {}

  VarTable& var_table() { return var_table_; }

 private:
  VarTable var_table_;
};

}  // namespace korvane

#endif  // KORVANE_EXPR_SHELL_VAR_TABLE_WIDGET_H_
