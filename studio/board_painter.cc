// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_painter.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>
#include <map>

#include "board/view/game_grid.h"
#include "board_canvas.h"
#include "board_paint.h"
#include "host/qt/qt_host.h"
#include "studio_document.h"

namespace korvane {

namespace {

// Lets the user paint ground on one of the document's boards. A combo box picks the board by name,
// a list picks the ground type, and four exclusive tool buttons pick the tool, while a BoardCanvas
// draws the board and reports mouse presses, drags and releases. A press copies the current board
// into stroke_, and drags paint more squares into that copy and redraw it. A release, or for the
// fill the press itself, hands the copy to Commit, which makes it one document edit. Refresh must
// run after each change of the document: it rebuilds the picture host when the folder changes and
// refills the lists only when their contents differ.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The picture of bare ground, as the game's board shows it.
constexpr const char* kBarePicture = "base1.bmp";

}  // namespace

BoardPainter::BoardPainter(StudioDocument* document, QWidget* parent)
    : QWidget(parent), document_(document) {
  board_box_ = new QComboBox;
  board_box_->setObjectName("board_box");
  // Switching boards drops any stroke under way, so a half-painted copy of the old board is never
  // drawn or committed on the new one.
  connect(board_box_, &QComboBox::currentIndexChanged, this, [this] {
    stroke_.reset();
    ShowBoard();
  });

  tools_ = new QButtonGroup(this);
  auto* tool_row = new QHBoxLayout;
  tool_row->addWidget(new QLabel("&Board:"));
  // The label is item 0 of the row, just added; making the box its buddy lets its mnemonic focus
  // the box.
  static_cast<QLabel*>(tool_row->itemAt(0)->widget())->setBuddy(board_box_);
  tool_row->addWidget(board_box_, 1);
  const std::pair<Tool, const char*> kTools[] = {
      {Tool::kBrush, "Br&ush"},
      {Tool::kRectangle, "Rec&tangle"},
      {Tool::kFill, "F&ill"},
      {Tool::kPick, "Pic&k"}};
  for (const auto& [tool, text] : kTools) {
    auto* button = new QToolButton;
    button->setText(text);
    button->setCheckable(true);
    // Each button's id is its Tool value, so tool() can cast checkedId() straight back; the group
    // is exclusive, so one tool is checked at a time.
    tools_->addButton(button, static_cast<int>(tool));
    tool_row->addWidget(button);
  }
  // The brush starts checked, so checkedId() names a tool from the start.
  tools_->button(static_cast<int>(Tool::kBrush))->setChecked(true);

  ground_list_ = new QListWidget;
  ground_list_->setObjectName("ground_list");
  ground_list_->setIconSize(QSize(BoardCanvas::kCell, BoardCanvas::kCell));
  ground_list_->setMaximumWidth(220);

  canvas_ = new BoardCanvas;
  connect(canvas_, &BoardCanvas::Pressed, this, &BoardPainter::Pressed);
  connect(canvas_, &BoardCanvas::Dragged, this, &BoardPainter::Dragged);
  connect(canvas_, &BoardCanvas::Released, this, &BoardPainter::Released);

  message_ = new QLabel;
  message_->setWordWrap(true);

  auto* canvas_column = new QVBoxLayout;
  canvas_column->addWidget(canvas_, 0, Qt::AlignLeft | Qt::AlignTop);
  canvas_column->addWidget(
      new QLabel("The faded ring shows the squares across each edge: the "
                 "board wraps, so an edge square lies beside them."));
  canvas_column->addWidget(message_);
  canvas_column->addStretch(1);

  auto* body = new QHBoxLayout;
  body->addWidget(ground_list_);
  body->addLayout(canvas_column, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tool_row);
  layout->addLayout(body, 1);
}

BoardPainter::~BoardPainter() = default;

std::string BoardPainter::board() const {
  // Empty when the box has no items.
  return board_box_->currentText().toStdString();
}

void BoardPainter::SelectBoard(const std::string& name) {
  board_box_->setCurrentText(Q(name));
}

BoardPainter::Tool BoardPainter::tool() const {
  return static_cast<Tool>(tools_->checkedId());
}

void BoardPainter::SetTool(Tool tool) {
  tools_->button(static_cast<int>(tool))->setChecked(true);
}

std::string BoardPainter::ground() const {
  QListWidgetItem* item = ground_list_->currentItem();
  // Each item keeps its square file under Qt::UserRole; the bare-ground item keeps an empty one.
  return item ? item->data(Qt::UserRole).toString().toStdString() : "";
}

void BoardPainter::SetGround(const std::string& ground) {
  // A file not in the list leaves the selection as it is.
  for (int i = 0; i < ground_list_->count(); ++i) {
    if (ground_list_->item(i)->data(Qt::UserRole).toString() == Q(ground)) {
      ground_list_->setCurrentRow(i);
      return;
    }
  }
}

void BoardPainter::Refresh() {
  // A new folder needs a host that loads pictures from its data folder; clearing ground_shown_
  // forces the ground list to be refilled with that host's pictures.
  if (document_->folder() != folder_) {
    folder_ = document_->folder();
    host_ = std::make_unique<QtHost>(document_->data_folder());
    ground_shown_.clear();
  }
  // The ground types are flattened to file, name and picture triples, so a change in any of them
  // refills the list, while an unchanged list keeps its selection.
  QStringList ground;
  for (const auto& [file, square] : document_->campaign().ground) {
    ground << Q(file) << Q(square.name) << Q(square.picture);
  }
  if (ground != ground_shown_) {
    ground_shown_ = ground;
    FillGroundList();
  }
  const Campaign& campaign = document_->campaign();
  QStringList names;
  for (const auto& [name, board] : campaign.boards) names << Q(name);
  QStringList shown;
  for (int i = 0; i < board_box_->count(); ++i) {
    shown << board_box_->itemText(i);
  }
  // Rebuilt only when the names differ. Signals are blocked so the clear and refill do not run
  // ShowBoard halfway; if the board shown is gone, the box stays on the first name, which Qt makes
  // current when items go into an empty box.
  if (shown != names) {
    QString current = board_box_->currentText();
    QSignalBlocker block(board_box_);
    board_box_->clear();
    board_box_->addItems(names);
    if (names.contains(current)) board_box_->setCurrentText(current);
  }
  // The document may have changed under a stroke, so any stroke is dropped before redrawing.
  stroke_.reset();
  ShowBoard();
}

void BoardPainter::FillGroundList() {
  // Remembered before clearing and restored below only when the list had items, so the first fill
  // keeps the default row.
  std::string chosen = this->ground();
  bool any = ground_list_->count() > 0;
  ground_list_->clear();
  auto add = [this](const std::string& file, const std::string& name,
                    const std::string& picture) {
    auto* item =
        new QListWidgetItem(QIcon(host_->Picture(picture)),
                            file.empty() ? Q(name) : Q(name + "\n" + file));
    item->setData(Qt::UserRole, Q(file));
    ground_list_->addItem(item);
  };
  add("", "Bare ground", kBarePicture);
  for (const auto& [file, square] : document_->campaign().ground) {
    add(file, square.name, square.picture);
  }
  // Row 1 is the folder's first ground type, since row 0 is always bare ground; with no ground
  // types the bare row is chosen.
  ground_list_->setCurrentRow(ground_list_->count() > 1 ? 1 : 0);
  if (any) SetGround(chosen);
}

const BoardFile* BoardPainter::CurrentBoard() const {
  const auto& boards = document_->campaign().boards;
  auto found = boards.find(board());
  // Null when the box names no board of the document, or when that board's file could not be read.
  if (found == boards.end() || !found->second.data) return nullptr;
  return &*found->second.data;
}

void BoardPainter::ShowBoard() {
  const auto& boards = document_->campaign().boards;
  auto found = boards.find(board());
  // A board that could not be read shows the reader's message. Otherwise the message is cleared
  // only when no stroke is under way, so a stroke keeps what it shows.
  if (found != boards.end() && !found->second.error.empty()) {
    message_->setText(Q(found->second.error));
  } else if (!stroke_) {
    message_->clear();
  }
  // A stroke under way is drawn in place of the document's board.
  const BoardFile* board = stroke_ ? &*stroke_ : CurrentBoard();
  if (board == nullptr || host_ == nullptr) {
    canvas_->Show(std::nullopt, {});
    return;
  }
  // Picture keys are the values a board square holds: 0 for bare ground and i + 1 for the board's
  // type i. For types {squares\lot.sq, squares\road.sq}, keys 1 and 2 get pictures; a type whose
  // file is not among the document's ground types gets none.
  std::map<int16_t, QPixmap> pictures;
  pictures[0] = host_->Picture(kBarePicture);
  const auto& ground = document_->campaign().ground;
  for (std::size_t i = 0; i < board->types.size(); ++i) {
    auto square = ground.find(board->types[i].file);
    if (square != ground.end()) {
      pictures[static_cast<int16_t>(i + 1)] =
          host_->Picture(square->second.picture);
    }
  }
  canvas_->Show(*board, std::move(pictures));
}

bool BoardPainter::PaintStroke(const std::vector<BoardSquare>& squares) {
  // Paint returns false when the board can list no more ground types; the stroke is then dropped
  // and the document's board shown again.
  if (Paint(&*stroke_, squares, ground())) return true;
  message_->setText(QString("A board lists at most %1 ground types; this "
                            "one lists as many already.")
                        .arg(BoardFile::kMaxTypes));
  stroke_.reset();
  ShowBoard();
  return false;
}

void BoardPainter::Commit(const QString& text) {
  if (!stroke_) return;
  // The stroke is taken and cleared first, so the redraw that follows, through Edit or ShowBoard,
  // shows the document's board and no stroke.
  BoardFile painted = std::move(*stroke_);
  stroke_.reset();
  std::string name = board();
  const BoardFile* before = CurrentBoard();
  // Boards are compared by their written text. A stroke that leaves the file as it was, such as
  // painting a square with the ground it already has, puts no edit on the undo stack and only
  // redraws.
  if (before != nullptr && before->Write(name) != painted.Write(name)) {
    Campaign after = document_->campaign();
    after.boards[name].data = std::move(painted);
    document_->Edit(after, text);  // shows the board through Refresh
  } else {
    ShowBoard();
  }
}

void BoardPainter::Pressed(int row, int column) {
  const BoardFile* board = CurrentBoard();
  if (board == nullptr) return;
  BoardSquare at{static_cast<int16_t>(row), static_cast<int16_t>(column)};
  // Both start at the pressed square: the rectangle spans from anchor_, and the brush paints on
  // from last_.
  anchor_ = at;
  last_ = at;
  switch (tool()) {
    case Tool::kPick:
      // Picking only changes the ground to paint with; no stroke begins, so the drags and the
      // release that follow do nothing.
      if (auto ground = GroundAt(*board, at)) SetGround(*ground);
      return;
    case Tool::kFill:
      stroke_ = *board;
      // A fill is complete on the press, so it commits at once.
      if (PaintStroke(FillSquares(*board, at))) Commit("Fill Ground");
      return;
    case Tool::kBrush:
    case Tool::kRectangle:
      stroke_ = *board;
      // Brush and rectangle paint the pressed square now and commit on release.
      if (PaintStroke({at})) ShowBoard();
      return;
  }
}

void BoardPainter::Dragged(int row, int column) {
  const BoardFile* board = CurrentBoard();
  if (!stroke_ || board == nullptr) return;
  BoardSquare at{static_cast<int16_t>(row), static_cast<int16_t>(column)};
  if (tool() == Tool::kRectangle) {
    // The rectangle restarts from the board as it was before the press, so shrinking the drag
    // unpaints squares the larger rectangle had painted.
    stroke_ = *board;
    if (!PaintStroke(RectangleSquares(anchor_, at))) return;
  } else if (!PaintStroke(LineSquares(last_, at))) {
    return;
  }
  // last_ moves only once the paint succeeds; a failed paint has already dropped the stroke.
  last_ = at;
  ShowBoard();
}

void BoardPainter::Released(int row, int column) {
  if (!stroke_) return;
  if (tool() == Tool::kRectangle) {
    // Paints the rectangle out to the release square before committing it.
    Dragged(row, column);
    Commit("Paint Rectangle");
  } else {
    Commit("Paint Ground");
  }
}

}  // namespace korvane
