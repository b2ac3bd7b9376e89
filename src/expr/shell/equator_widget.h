// The Equator shown to a host that places it: the control's icon at its fixed
// size of 525 x 495 twips. It raises Paint and Resize and then takes its
// own size back, whatever size the host gave it.
#ifndef KORVANE_EXPR_SHELL_EQUATOR_WIDGET_H_
#define KORVANE_EXPR_SHELL_EQUATOR_WIDGET_H_

#include <QWidget>

#include "expr/equator.h"

namespace korvane {

class EquatorWidget : public QWidget {
  Q_OBJECT

 public:
  explicit EquatorWidget(QWidget* parent = nullptr);

  Equator& equator() { return equator_; }

 signals:
  void Paint();
  void Resize();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void KeepSize();

  Equator equator_;
};

}  // namespace korvane

#endif  // KORVANE_EXPR_SHELL_EQUATOR_WIDGET_H_
