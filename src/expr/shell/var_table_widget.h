// The VarTable shown to a host that places it: the control's icon at its fixed
// size of 525 x 495 twips. It raises Paint and Resize and then takes its
// own size back, whatever size the host gave it.
#ifndef KORVANE_EXPR_SHELL_VAR_TABLE_WIDGET_H_
#define KORVANE_EXPR_SHELL_VAR_TABLE_WIDGET_H_

#include <QWidget>

#include "expr/var_table.h"

namespace korvane {

class VarTableWidget : public QWidget {
  Q_OBJECT

 public:
  explicit VarTableWidget(QWidget* parent = nullptr);

  VarTable& var_table() { return var_table_; }

 signals:
  void Paint();
  void Resize();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void KeepSize();

  VarTable var_table_;
};

}  // namespace korvane

#endif  // KORVANE_EXPR_SHELL_VAR_TABLE_WIDGET_H_
