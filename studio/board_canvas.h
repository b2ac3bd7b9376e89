// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A board drawn for painting: every square with its ground's picture, and
// around the board a ring of the squares that lie across each edge, faded,
// since the board wraps and a square on its edge lies beside them. Presses,
// drags and releases over the board are raised with the square under the
// mouse, (row, column) from 1.
#ifndef KORVANE_STUDIO_BOARD_CANVAS_H_
#define KORVANE_STUDIO_BOARD_CANVAS_H_

#include <QPixmap>
#include <QWidget>
#include <map>
#include <optional>

#include "board/board_file.h"

namespace korvane {

class BoardCanvas : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kCell = 33;  // the ground pictures' size

  explicit BoardCanvas(QWidget* parent = nullptr);

  // Shows `board` (or nothing), each value with its picture in `pictures`.
  void Show(const std::optional<BoardFile>& board,
            std::map<int16_t, QPixmap> pictures);

  // The square at a point of the widget, when it lies on the board.
  std::optional<std::pair<int, int>> SquareAt(QPoint point) const;
  // The centre of square (row, column), for a test's mouse.
  QPoint CentreOf(int row, int column) const;

  QSize sizeHint() const override;

 signals:
  void Pressed(int row, int column);
  void Dragged(int row, int column);
  void Released(int row, int column);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::optional<BoardFile> board_;
  std::map<int16_t, QPixmap> pictures_;
  bool pressed_ = false;
  std::pair<int, int> last_{0, 0};
};

}  // namespace korvane

#endif  // KORVANE_STUDIO_BOARD_CANVAS_H_
