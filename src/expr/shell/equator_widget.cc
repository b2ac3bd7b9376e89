/*
 * Shows the Equator icon at a fixed 525 x 495 twips: each paint or resize first raises its signal,
 * then resizes the widget back to that size, after any painter has ended.
 */
#include "expr/shell/equator_widget.h"

#include <QPainter>

#include "expr/shell/control_icon.h"
#include "host/twips.h"

namespace korvane {

EquatorWidget::EquatorWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Equator"));
  KeepSize();
}

void EquatorWidget::KeepSize() {
  resize(Px(kControlWidthTwips), Px(kControlHeightTwips));
}

void EquatorWidget::paintEvent(QPaintEvent*) {
  emit Paint();
  {
    QPainter painter(this);
    PaintControlIcon(painter, size(), ControlIconKind::kEquator);
  }
  KeepSize();
}

void EquatorWidget::resizeEvent(QResizeEvent*) {
  emit Resize();
  KeepSize();
}

}  // namespace korvane
