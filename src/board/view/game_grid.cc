// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/view/game_grid.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "host/control_error.h"
#include "host/property_bag.h"
#include "host/qt/host.h"
#include "host/qt/image_element.h"
#include "host/twips.h"

namespace korvane {

namespace {

// A stored width that the tables cannot hold is brought back into them
// rather than refused: a damaged store must not stop the control loading.
int16_t ClampWidth(int16_t value) {
  // For example, 0 becomes 1 and 45 becomes 30.
  return static_cast<int16_t>(std::clamp<int>(value, 1, GameGrid::kMaxWidth));
}

}  // namespace

GameGrid::GameGrid(Host& host, QWidget* parent)
    : QWidget(parent),
      host_(host),
      base_(new ImageElement(this)),
      cells_(this, QStringLiteral("Cell")) {
  setObjectName(QStringLiteral("GameGrid"));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, WorkspaceColour());
  setPalette(colours);
  setAutoFillBackground(true);
  setMouseTracking(true);

  base_->setObjectName(QStringLiteral("Base"));
  // Base only holds the base picture for the cells to share; it is never shown.
  base_->hide();

  // Cell(0) exists from the start, sits at the origin and is connected once here; LayoutCells
  // reuses it.
  ImageElement* first = cells_.At(0);
  first->MoveTwips(0, 0);
  first->ResizeTwips(square_size_, square_size_);
  first->show();
  ConnectCell(0);

  BuildProperties();
  ApplySize();
}

void GameGrid::BuildProperties() {
  properties_.Add(
      "SquareWidth", int16_t{1},
      [this] { return PropertyValue(square_width_); },
      [this](const PropertyValue& v) {
        // A stored width is clamped, while SetSquareWidth raises an error for the same value.
        square_width_ = ClampWidth(PropertyAsInt16(v));
        ApplySize();
      });
  properties_.Add(
      "SquareSize", int16_t{495},
      [this] { return PropertyValue(square_size_); },
      [this](const PropertyValue& v) {
        // SquareSize is taken as stored; ApplySize keeps a negative product from giving a negative
        // side.
        square_size_ = PropertyAsInt16(v);
        ApplySize();
      });
  // Three keys carry the same background picture; reading them in order
  // leaves the last one's value.
  for (const char* key : {"SquarePict", "IndexPicture", "PieceIndexPict"}) {
    properties_.Add(
        key, std::string(), [this] { return PropertyValue(background_file_); },
        [this](const PropertyValue& v) {
          SetBackgroundPicture(PropertyAsText(v));
        });
  }
  properties_.Add(
      "SquarePicture", std::string(),
      [this] { return PropertyValue(square_picture_); },
      [this](const PropertyValue& v) { square_picture_ = PropertyAsText(v); });
  properties_.Add(
      "OldWidth", int16_t{1}, [this] { return PropertyValue(old_width_); },
      [this](const PropertyValue& v) {
        old_width_ = ClampWidth(PropertyAsInt16(v));
      });
}

void GameGrid::SetSquareWidth(int16_t value) {
  // Raises ControlError 9 outside 1 to 30 before anything changes; the cells are not laid out
  // again and keep the old layout until DrawBoard.
  BoardTable::CheckRange(value);
  square_width_ = value;
  ApplySize();
  host_.site().NotifyChanged("SquareWidth");
}

void GameGrid::SetSquareSize(int16_t value) {
  square_size_ = value;
  ApplySize();
  host_.site().NotifyChanged("SquareSize");
}

void GameGrid::SetSquarePicture(const std::string& value) {
  square_picture_ = value;
  host_.site().NotifyChanged("SquarePicture");
}

int16_t GameGrid::OldWidth() const {
  // Outside design mode this raises instead of answering.
  RequireDesignMode(host_.site().mode());
  return old_width_;
}

void GameGrid::SetOldWidth(int16_t) {
  RefuseSet(host_.site().mode(), ControlError::kSetNotSupportedAtDesign);
}

void GameGrid::SetBackgroundPicture(const std::string& file) {
  background_file_ = file;
  // The picture is loaded once here; paintEvent draws the stored pixmap.
  background_ = host_.Picture(file);
  update();
}

void GameGrid::DrawBoard() {
  LayoutCells();
  // LayoutCells has also set old_board_ to 0, so the board and the shown indices agree and a later
  // SetSquare to 0 loads nothing.
  board_.Fill(0);
}

void GameGrid::LayoutCells() {
  // Only the cells of the board's own layout go; Cell(0) is the template.
  cells_.DestroyAllButFirst();
  // Every cell is about to show the base picture, which is recorded as index 0.
  old_board_.Fill(0);

  // The base picture is loaded once per layout, not once per square.
  QPixmap base = host_.Picture(square_picture_);
  base_->SetPicture(base, square_picture_);

  const int width = square_width_;
  for (int k = 0; k < width * width; ++k) {
    // Create may give nullptr; such a cell is skipped, and RefreshSquares later finds it missing
    // as well.
    ImageElement* cell = k == 0 ? cells_.At(0) : cells_.Create(k);
    if (cell == nullptr) continue;
    // Cell(0) was connected in the constructor; connecting it again would raise each of its events
    // twice.
    if (k > 0) ConnectCell(k);
    cell->ResizeTwips(square_size_, square_size_);
    cell->SetPicture(base_->picture(), square_picture_);
    // Example: with width 3 and size 495, k = 5 goes to column 2, row 1, at (990, 495) twips.
    cell->MoveTwips((k % width) * square_size_, (k / width) * square_size_);
    cell->show();
  }
  // Cells go under every other element of the board, in the order of their
  // numbers, so that the user's buildings and highlight stay on top.
  for (int k = width * width - 1; k >= 0; --k) {
    if (ImageElement* cell = cells_.At(k)) cell->lower();
  }

  // OldWidth records the side of the layout that now exists, and the host is told.
  old_width_ = square_width_;
  host_.site().NotifyChanged("OldWidth");
}

void GameGrid::SetSquare(int16_t y, int16_t x, int16_t thindex) {
  board_.Set(y, x, thindex);
  RefreshSquares();
}

void GameGrid::SetBoard(const BoardTable& theBoard) {
  // Only the top-left SquareWidth x SquareWidth part of theBoard is copied; other squares of
  // board_ keep their values.
  for (int row = 1; row <= square_width_; ++row) {
    for (int column = 1; column <= square_width_; ++column) {
      board_.Set(row, column, theBoard.At(row, column));
    }
  }
  RefreshSquares();
}

void GameGrid::RefreshSquares() {
  // k follows the row-major order of LayoutCells, which matches the cells only while SquareWidth
  // equals the layout's width.
  int k = 0;
  for (int row = 1; row <= square_width_; ++row) {
    for (int column = 1; column <= square_width_; ++column, ++k) {
      int16_t index = board_.At(row, column);
      // An unchanged index is skipped, so no picture is looked up.
      if (index == old_board_.At(row, column)) continue;
      // With SquareWidth changed since the layout, squares may lie beyond the
      // cells that exist; they stay undrawn (and unshown) until the next
      // DrawBoard.
      ImageElement* cell = cells_.At(k);
      if (cell == nullptr) continue;
      std::string file = GetPiece(index);
      cell->SetPicture(host_.Picture(file), file);
      // old_board_ changes only for a cell that was drawn, so it always tells what each cell
      // shows.
      old_board_.Set(row, column, index);
    }
  }
}

int16_t GameGrid::GetIndex(int16_t y, int16_t x) const {
  // Answers from old_board_, the index a cell shows, not one set beyond the existing cells.
  return old_board_.At(y, x);
}

std::string GameGrid::GetPict(int16_t y, int16_t x) const {
  int16_t index = old_board_.At(y, x);
  // A square showing index 0 answers with SquarePicture directly, without a piece lookup.
  return index != 0 ? GetPiece(index) : square_picture_;
}

void GameGrid::AddPiece(int16_t pindex, const std::string& ppict) {
  pieces_.Add(pindex, ppict);
}

std::string GameGrid::GetPiece(int16_t pindex) const {
  if (const std::string* picture = pieces_.Find(pindex)) return *picture;
  // An unregistered nonzero index gives an empty file name.
  return pindex == 0 ? square_picture_ : std::string();
}

void GameGrid::ConnectCell(int k) {
  ImageElement* cell = cells_.At(k);
  connect(cell, &ImageElement::MouseMove, this,
          [this, k](int button, int shift, float x, float y) {
            ImageElementSet::EventScope scope(cells_);
            // Column and row come from the current SquareWidth when the event arrives; for width
            // 4, k = 6 gives column 3, row 2.
            emit SquareMouseMove(SquareXOf(k), SquareYOf(k), button, shift, x,
                                 y);
          });
  connect(cell, &ImageElement::MouseDown, this,
          [this, k](int button, int shift, float x, float y) {
            ImageElementSet::EventScope scope(cells_);
            emit SquareMouseDown(SquareXOf(k), SquareYOf(k), button, shift, x,
                                 y);
          });
  connect(cell, &ImageElement::MouseUp, this,
          [this, k](int button, int shift, float x, float y) {
            ImageElementSet::EventScope scope(cells_);
            emit SquareMouseUp(SquareXOf(k), SquareYOf(k), button, shift, x, y);
          });
  connect(cell, &ImageElement::Click, this, [this, k] {
    ImageElementSet::EventScope scope(cells_);
    emit SquareMouseClick(SquareXOf(k), SquareYOf(k));
  });
  connect(cell, &ImageElement::DblClick, this, [this, k] {
    ImageElementSet::EventScope scope(cells_);
    emit SquareDblClick(SquareXOf(k), SquareYOf(k));
  });
}

void GameGrid::ApplySize() {
  // Example: size 495 and width 3 make a side of 1485 twips, turned into pixels by Px.
  int side = std::max(0, Px(square_size_ * square_width_));
  if (width() != side || height() != side) resize(side, side);
}

void GameGrid::paintEvent(QPaintEvent*) {
  // The background is drawn before Paint is raised, so anything drawn in response to Paint lies
  // over it.
  if (!background_.isNull()) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
  }
  emit Paint();
  ApplySize();
}

void GameGrid::resizeEvent(QResizeEvent*) {
  emit Resize();
  ApplySize();
}

}  // namespace korvane
