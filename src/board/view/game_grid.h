// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board: a square of SquareWidth x SquareWidth squares, each showing the
// picture of its square index.
//
// Protocol:
//   1. Register pictures with AddPiece(index, file); the latest registration
//      of an index wins (see PieceTable). Index 0 shows SquarePicture unless
//      a piece with index 0 was registered.
//   2. DrawBoard() lays out the cells Cell(0) .. Cell(W*W - 1), every one
//      showing the base picture, and sets every square to index 0.
//   3. SetSquare / SetBoard set squares; only cells whose index changed are
//      given a picture again, and pictures come through the host's cache, so
//      setting a square to the index it shows reads nothing.
//   4. Mouse activity on cell k is raised as the Square* events with the
//      square's column k mod W + 1 and row k div W + 1.
//
// Pictures show unscaled at the top-left of their square; the workspace
// colour shows where a picture is smaller or missing. The control's user may
// place its own elements inside the board (buildings, a highlight): the
// cells always lie below them, and the board never touches children it did
// not create. Rows, columns and SquareWidth run from 1 to 30; anything else
// raises ControlError 9.
#ifndef KORVANE_BOARD_VIEW_GAME_GRID_H_
#define KORVANE_BOARD_VIEW_GAME_GRID_H_

#include <QColor>
#include <QWidget>
#include <cstdint>
#include <string>

#include "board/board_table.h"
#include "board/piece_table.h"
#include "board/view/image_element_set.h"
#include "host/control_properties.h"

namespace korvane {

class Host;
class ImageElement;

class GameGrid : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMaxWidth = BoardTable::kSide;
  // The workspace colour that shows where no picture covers the board.
  static QColor WorkspaceColour() { return QColor(171, 171, 171); }

  explicit GameGrid(Host& host, QWidget* parent = nullptr);

  // Properties.
  int16_t SquareWidth() const { return square_width_; }
  void SetSquareWidth(int16_t value);
  int16_t SquareSize() const { return square_size_; }
  void SetSquareSize(int16_t value);
  const std::string& SquarePicture() const { return square_picture_; }
  void SetSquarePicture(const std::string& value);
  // The host may read OldWidth only in design mode (393 otherwise) and may
  // never set it (382 in design mode, 393 in user mode).
  int16_t OldWidth() const;
  [[noreturn]] void SetOldWidth(int16_t value);
  // The control's background picture (a data file name), drawn under the
  // cells; stored under three keys.
  const std::string& BackgroundPicture() const { return background_file_; }
  void SetBackgroundPicture(const std::string& file);

  // Methods.
  void DrawBoard();
  void SetSquare(int16_t y, int16_t x, int16_t thindex);
  void SetBoard(const BoardTable& theBoard);
  int16_t GetIndex(int16_t y, int16_t x) const;
  std::string GetPict(int16_t y, int16_t x) const;
  void AddPiece(int16_t pindex, const std::string& ppict);
  std::string GetPiece(int16_t pindex) const;

  // Cell k, or nullptr when it does not exist.
  ImageElement* Cell(int k) const { return cells_.At(k); }
  int CellCount() const { return cells_.Count(); }

  // The stored keys, in order.
  const PropertyList& properties() const { return properties_; }
  // First creation: the defaults of every stored key.
  void InitProperties() { properties_.InitDefaults(); }

  // The side of the cell layout that exists, whatever the host's mode.
  int16_t layout_width() const { return old_width_; }
  const PieceTable& pieces() const { return pieces_; }

 signals:
  void SquareMouseMove(int SquareX, int SquareY, int Button, int Shift, float x,
                       float y);
  void SquareMouseDown(int SquareX, int SquareY, int Button, int Shift, float x,
                       float y);
  void SquareMouseUp(int SquareX, int SquareY, int Button, int Shift, float x,
                     float y);
  void SquareMouseClick(int SquareX, int SquareY);
  void SquareDblClick(int SquareX, int SquareY);
  void Paint();
  void Resize();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayoutCells();
  void RefreshSquares();
  void ConnectCell(int k);
  int SquareXOf(int k) const { return k % square_width_ + 1; }
  int SquareYOf(int k) const {
    return (k - k % square_width_) / square_width_ + 1;
  }
  // Takes SquareSize x SquareWidth twips, whatever the container said.
  void ApplySize();
  void BuildProperties();

  Host& host_;
  int16_t square_width_ = 1;
  int16_t square_size_ = 495;
  std::string square_picture_;
  int16_t old_width_ = 1;
  std::string background_file_;
  QPixmap background_;
  BoardTable board_;
  BoardTable old_board_;
  PieceTable pieces_;
  ImageElement* base_;
  ImageElementSet cells_;
  PropertyList properties_;
};

}  // namespace korvane

#endif  // KORVANE_BOARD_VIEW_GAME_GRID_H_
