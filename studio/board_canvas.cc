// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "board/board_side.h"
#include "board/view/game_grid.h"

namespace korvane {

namespace {

// The ring of wrapped squares is one square wide.
constexpr int kRing = 1;
// The ring adds kRing squares on each side, so a row or column of cells holds kBoardSide + 2
// squares.
constexpr int kCells = kBoardSide + 2 * kRing;

}  // namespace

BoardCanvas::BoardCanvas(QWidget* parent) : QWidget(parent) {
  // The widget never gets smaller than the whole grid of kCells by kCells cells of kCell pixels.
  setMinimumSize(sizeHint());
  setMouseTracking(false);
}

QSize BoardCanvas::sizeHint() const {
  return QSize(kCells * kCell, kCells * kCell);
}

void BoardCanvas::Show(const std::optional<BoardFile>& board,
                       std::map<int16_t, QPixmap> pictures) {
  board_ = board;
  pictures_ = std::move(pictures);
  update();
}

std::optional<std::pair<int, int>> BoardCanvas::SquareAt(QPoint point) const {
  // Negative points are refused before dividing, since the division truncates toward zero.
  if (point.x() < 0 || point.y() < 0) return std::nullopt;
  // With kCell 33 and kRing 1, y 40 falls in cell 1 and gives row 1, while y 10 falls in ring cell
  // 0, gives row 0 and is refused by OnBoard.
  int row = point.y() / kCell - kRing + 1;
  int column = point.x() / kCell - kRing + 1;
  if (!OnBoard(row, column)) return std::nullopt;
  return std::make_pair(row, column);
}

// This is the inverse of SquareAt: square (1, 1) gives (49, 49), the middle of cell 1.
QPoint BoardCanvas::CentreOf(int row, int column) const {
  return QPoint((column - 1 + kRing) * kCell + kCell / 2,
                (row - 1 + kRing) * kCell + kCell / 2);
}

void BoardCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The background is filled before board_ is checked, so with no board the widget shows only the
  // workspace colour.
  painter.fillRect(rect(), GameGrid::WorkspaceColour());
  if (!board_) return;
  for (int y = 0; y < kCells; ++y) {
    for (int x = 0; x < kCells; ++x) {
      // A ring cell such as x 0 gives column 0, and WrapOnBoard turns it into the board's square
      // across that edge.
      int row = WrapOnBoard(y - kRing + 1);
      int column = WrapOnBoard(x - kRing + 1);
      QRect cell(x * kCell, y * kCell, kCell, kCell);
      auto picture = pictures_.find(board_->Square(row, column));
      // A value with no picture, or with a null one, leaves the background showing.
      if (picture != pictures_.end() && !picture->second.isNull()) {
        // Unscaled at the square's top-left, as the game shows it.
        painter.drawPixmap(cell.topLeft(), picture->second);
      }
      // Only ring cells are faded, with translucent white drawn over their picture.
      if (!OnBoard(y - kRing + 1, x - kRing + 1)) {
        painter.fillRect(cell, QColor(255, 255, 255, 150));
      }
    }
  }
  // The frame is drawn after the squares so that it lies over them, around the board proper.
  painter.setPen(QPen(Qt::black, 2));
  painter.drawRect(kRing * kCell, kRing * kCell, kBoardSide * kCell,
                   kBoardSide * kCell);
}

void BoardCanvas::mousePressEvent(QMouseEvent* event) {
  // Only a left press on the board starts a stroke; anywhere else, no signal follows.
  if (event->button() != Qt::LeftButton) return;
  auto square = SquareAt(event->position().toPoint());
  if (!square) return;
  pressed_ = true;
  last_ = *square;
  emit Pressed(square->first, square->second);
}

void BoardCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) return;
  auto square = SquareAt(event->position().toPoint());
  // A drag is raised once for each new square; moves off the board keep last_ at the last board
  // square reached.
  if (!square || *square == last_) return;
  last_ = *square;
  emit Dragged(square->first, square->second);
}

void BoardCanvas::mouseReleaseEvent(QMouseEvent* event) {
  // A release off the board reports the last square reached, so every Released follows a Pressed
  // on a board square.
  if (!pressed_ || event->button() != Qt::LeftButton) return;
  pressed_ = false;
  auto square = SquareAt(event->position().toPoint());
  if (square) last_ = *square;
  emit Released(last_.first, last_.second);
}

}  // namespace korvane
