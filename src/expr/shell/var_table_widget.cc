/*
 * Shows the VarTable icon at a fixed 525 x 495 twips: each paint or resize first raises its
 * signal, then resizes the widget back to that size, after any painter has ended.
 */
#include "expr/shell/var_table_widget.h"

#include <QPainter>

#include "expr/shell/control_icon.h"
#include "host/twips.h"

namespace korvane {

VarTableWidget::VarTableWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VarTable"));
  KeepSize();
}

void VarTableWidget::KeepSize() {
  resize(Px(kControlWidthTwips), Px(kControlHeightTwips));
}

void VarTableWidget::paintEvent(QPaintEvent*) {
  emit Paint();
  {
    QPainter painter(this);
    PaintControlIcon(painter, size(), ControlIconKind::kVarTable);
  }
  KeepSize();
}

void VarTableWidget::resizeEvent(QResizeEvent*) {
  emit Resize();
  KeepSize();
}

}  // namespace korvane
