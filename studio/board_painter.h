// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board painter: one of the folder's boards drawn with its ground's own
// pictures, the folder's ground types to paint with, and four tools. The
// brush paints the squares the mouse goes over while pressed, the rectangle
// paints from the square pressed to the square released, the fill paints
// the ground of one kind that the square pressed belongs to, and the pick
// takes the ground of the square pressed as the ground to paint with. Each
// stroke, rectangle or fill is one edit of the document, undone as one.
#ifndef KORVANE_STUDIO_BOARD_PAINTER_H_
#define KORVANE_STUDIO_BOARD_PAINTER_H_

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "board/board_file.h"
#include "board/board_side.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;

namespace korvane {

class BoardCanvas;
class QtHost;
class StudioDocument;

class BoardPainter : public QWidget {
  Q_OBJECT

 public:
  enum class Tool { kBrush, kRectangle, kFill, kPick };

  explicit BoardPainter(StudioDocument* document, QWidget* parent = nullptr);
  ~BoardPainter() override;

  // Shows the document's boards as they now stand.
  void Refresh();

  // The board painted on, as the data names it; empty when there is none.
  std::string board() const;
  void SelectBoard(const std::string& name);
  Tool tool() const;
  void SetTool(Tool tool);
  // The ground painted with: its square file, "" for bare ground.
  std::string ground() const;
  void SetGround(const std::string& ground);

  BoardCanvas* canvas() const { return canvas_; }
  QComboBox* board_box() const { return board_box_; }
  QListWidget* ground_list() const { return ground_list_; }
  QLabel* message() const { return message_; }

 private:
  void FillGroundList();
  void ShowBoard();
  const BoardFile* CurrentBoard() const;
  // Paints `squares` on the stroke's board; false when the board can list
  // no more ground types.
  bool PaintStroke(const std::vector<BoardSquare>& squares);
  void Commit(const QString& text);
  void Pressed(int row, int column);
  void Dragged(int row, int column);
  void Released(int row, int column);

  StudioDocument* document_;
  std::unique_ptr<QtHost> host_;
  QString folder_;
  QStringList ground_shown_;  // file, name and picture of each ground type
  QComboBox* board_box_;
  QButtonGroup* tools_;
  QListWidget* ground_list_;
  BoardCanvas* canvas_;
  QLabel* message_;
  // The board as the stroke under way leaves it, where it began and where
  // the mouse was last.
  std::optional<BoardFile> stroke_;
  BoardSquare anchor_{1, 1};
  BoardSquare last_{1, 1};  // the square the brush is on
};

}  // namespace korvane

#endif  // KORVANE_STUDIO_BOARD_PAINTER_H_
