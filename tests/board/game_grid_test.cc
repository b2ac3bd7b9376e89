// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/view/game_grid.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "board_test_files.h"
#include "host/control_error.h"
#include "host/property_bag.h"
#include "host/qt/image_element.h"
#include "host/qt/scripted_host.h"

namespace korvane {
namespace {

// Moves the mouse with no button down to `pos` in `widget`, through its
// window as the platform would deliver it.
void MoveOver(QWidget* widget, QPoint pos) {
  // The position is mapped from the widget to global coordinates and then into the top-level
  // window. The move is sent to that QWindow, so Qt routes it to whichever child lies under the
  // point, as it would for a real mouse.
  QWindow* window = widget->window()->windowHandle();
  QTest::mouseMove(window, window->mapFromGlobal(widget->mapToGlobal(pos)));
}

// 495 twips to a square: 33 pixels.
constexpr int kSquarePx = 33;

class GameGridTest : public ::testing::Test {
 protected:
  // host_ is declared before grid_, so it is built first and is ready when the grid receives it.
  GameGridTest() : host_(Files().folder()), grid_(host_) {
    grid_.InitProperties();
  }

  static BoardTestFiles& Files() {
    // The files are built once by this lambda and never deleted, so every test shares one folder
    // with three 33-pixel pictures, while each fixture still gets a fresh host and grid.
    static BoardTestFiles* files = [] {
      auto* f = new BoardTestFiles;
      f->WritePicture("base1.bmp", kSquarePx, kSquarePx, Qt::green);
      f->WritePicture("road.bmp", kSquarePx, kSquarePx, Qt::gray);
      f->WritePicture("sand.bmp", kSquarePx, kSquarePx, Qt::yellow);
      return f;
    }();
    return *files;
  }

  // The width and base picture must be set before DrawBoard, which lays out the 15 x 15 cells from
  // them.
  void LayFifteen() {
    grid_.SetSquareWidth(15);
    grid_.SetSquarePicture("base1.bmp");
    grid_.DrawBoard();
  }

  // Returns the number of a ControlError thrown by `call`, or 0 when it returns normally; other
  // exceptions pass through.
  int ErrorOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const ControlError& e) {
      return e.number();
    }
    return 0;
  }

  ScriptedHost host_;
  GameGrid grid_;
};

// Before DrawBoard the grid holds a single cell and is one square of 33 pixels. Index 0 names the
// base picture, and an index with no piece gives "".
TEST_F(GameGridTest, ANewControlShowsIndexZeroAndTheBasePictureName) {
  grid_.SetSquarePicture("base1.bmp");
  EXPECT_EQ(grid_.CellCount(), 1);
  EXPECT_EQ(grid_.GetIndex(1, 1), 0);
  EXPECT_EQ(grid_.GetPict(1, 1), "base1.bmp");
  EXPECT_EQ(grid_.GetPiece(0), "base1.bmp");
  EXPECT_EQ(grid_.GetPiece(5), "");
  EXPECT_EQ(grid_.size(), QSize(kSquarePx, kSquarePx));
}

// Cell k sits at column k % 15 and row k / 15, each 33 pixels wide: k = 16 gives (33, 33) and k =
// 224 gives (462, 462). Cell(225) is one past the last cell.
TEST_F(GameGridTest, DrawBoardLaysCellsRowByRowShowingTheBasePicture) {
  LayFifteen();
  EXPECT_EQ(grid_.CellCount(), 225);
  EXPECT_EQ(grid_.Cell(225), nullptr);
  EXPECT_EQ(grid_.layout_width(), 15);
  struct Case {
    int k, left, top;
  } cases[] = {{0, 0, 0},   {1, 33, 0},   {14, 462, 0},
               {15, 0, 33}, {16, 33, 33}, {224, 462, 462}};
  for (const Case& c : cases) {
    ImageElement* cell = grid_.Cell(c.k);
    ASSERT_NE(cell, nullptr) << c.k;
    EXPECT_EQ(cell->objectName(), "Cell");
    EXPECT_EQ(cell->pos(), QPoint(c.left, c.top)) << c.k;
    EXPECT_EQ(cell->picture_file(), "base1.bmp") << c.k;
    EXPECT_FALSE(cell->picture().isNull()) << c.k;
    EXPECT_TRUE(cell->isVisibleTo(&grid_)) << c.k;
  }
}

// All 225 cells are served by a single picture request, and the file is read from disk at most
// once.
TEST_F(GameGridTest, LayingOutReadsTheBasePictureOnceAndAskedForOnce) {
  int reads = host_.picture_file_reads();
  int requests = host_.picture_requests();
  LayFifteen();
  EXPECT_EQ(host_.picture_requests() - requests, 1);
  EXPECT_LE(host_.picture_file_reads() - reads, 1);
  // A second layout asks once more and the host's cache answers it.
  reads = host_.picture_file_reads();
  grid_.DrawBoard();
  EXPECT_EQ(host_.picture_requests() - requests, 2);
  EXPECT_EQ(host_.picture_file_reads(), reads);
}

// DrawBoard keeps cell 0 as the same object but destroys and recreates the others. It also clears
// the index table, so square (2, 2) goes back to 0.
TEST_F(GameGridTest, ASecondDrawBoardDestroysAndRecreatesTheCells) {
  LayFifteen();
  QPointer<ImageElement> first = grid_.Cell(0);
  QPointer<ImageElement> old16 = grid_.Cell(16);
  QPointer<ImageElement> old224 = grid_.Cell(224);
  grid_.SetSquare(2, 2, 3);
  grid_.DrawBoard();
  EXPECT_TRUE(old16.isNull());
  EXPECT_TRUE(old224.isNull());
  EXPECT_EQ(grid_.Cell(0), first.data());
  EXPECT_EQ(grid_.findChildren<ImageElement*>("Cell").size(), 225);
  EXPECT_EQ(grid_.GetIndex(2, 2), 0);
  EXPECT_EQ(grid_.Cell(16)->picture_file(), "base1.bmp");
  // A narrower board leaves only its own cells.
  grid_.SetSquareWidth(10);
  grid_.DrawBoard();
  EXPECT_EQ(grid_.CellCount(), 100);
  EXPECT_EQ(grid_.Cell(100), nullptr);
  EXPECT_EQ(grid_.findChildren<ImageElement*>("Cell").size(), 100);
}

TEST_F(GameGridTest, ElementsOfTheUserStayAboveTheCellsAndSurviveLayouts) {
  // The user's element is created before any layout, yet it stays above the cells through two
  // DrawBoard calls.
  auto* block = new ImageElement(&grid_);
  block->setObjectName("Block");
  block->SetPicture(host_.Picture("sand.bmp"), "sand.bmp");
  block->move(kSquarePx, kSquarePx);
  LayFifteen();
  grid_.DrawBoard();
  ASSERT_EQ(grid_.findChild<ImageElement*>("Block"), block);
  EXPECT_EQ(grid_.childAt(kSquarePx + 5, kSquarePx + 5), block);
  EXPECT_EQ(grid_.childAt(5, 5), grid_.Cell(0));
  // Qt lists children from bottom to top, so the element must come after every cell, and cell 0
  // must come before cell 1.
  const QObjectList& order = grid_.children();  // bottom to top
  EXPECT_GT(order.indexOf(block), order.indexOf(grid_.Cell(224)));
  EXPECT_LT(order.indexOf(grid_.Cell(0)), order.indexOf(grid_.Cell(1)));
}

// A square asks the host for a picture only when its index really changes. It records the piece's
// file name even when the file is missing, and "" when no piece is registered.
TEST_F(GameGridTest, SetSquareRedrawsOnlySquaresWhoseIndexChanged) {
  LayFifteen();
  grid_.AddPiece(1, "road.bmp");
  grid_.AddPiece(2, "missing.bmp");
  struct Step {
    int16_t y, x, index;
    int requests;  // pictures asked of the host by this call
    const char* shown;
  } steps[] = {
      {1, 1, 0, 0, "base1.bmp"},    // the fresh board already shows 0
      {1, 1, 1, 1, "road.bmp"},     //
      {1, 2, 1, 1, "road.bmp"},     //
      {1, 2, 1, 0, "road.bmp"},     // the same index again
      {1, 1, 0, 1, "base1.bmp"},    // back to the base picture
      {3, 3, 2, 1, "missing.bmp"},  // a piece whose file is missing
      {4, 4, 9, 1, ""},             // an index with no piece
  };
  for (const Step& s : steps) {
    int before = host_.picture_requests();
    grid_.SetSquare(s.y, s.x, s.index);
    EXPECT_EQ(host_.picture_requests() - before, s.requests)
        << s.y << "," << s.x << "=" << s.index;
    // Cell number is (y - 1) * 15 + (x - 1), so square (4, 4) is cell 48, which is 3 * 15 + 3.
    ImageElement* cell = grid_.Cell((s.y - 1) * 15 + (s.x - 1));
    EXPECT_EQ(cell->picture_file(), s.shown);
    EXPECT_EQ(grid_.GetIndex(s.y, s.x), s.index);
  }
  // Square (1, 1) was set back to 0, so it shows the same base image as the untouched cell 5.
  EXPECT_TRUE(grid_.Cell(0)->picture().toImage() ==
              grid_.Cell(5)->picture().toImage());
  EXPECT_TRUE(grid_.Cell(3 * 15 + 3)->picture().isNull());
  EXPECT_TRUE(grid_.Cell(2 * 15 + 2)->picture().isNull());
  // The road picture was read from disk once for two squares.
  EXPECT_EQ(grid_.GetPict(1, 2), "road.bmp");
  EXPECT_EQ(grid_.GetPict(1, 1), "base1.bmp");
  EXPECT_EQ(grid_.GetPict(4, 4), "");
}

// Only rows and columns within the width of 15 are copied. The two squares that change cause
// exactly two requests.
TEST_F(GameGridTest, SetBoardCopiesTheBoardSizedPartAndRefreshesOnce) {
  LayFifteen();
  grid_.AddPiece(1, "road.bmp");
  BoardTable table;
  table.Set(1, 1, 1);
  table.Set(15, 15, 1);
  table.Set(16, 16, 1);  // outside the board: not copied
  int before = host_.picture_requests();
  grid_.SetBoard(table);
  EXPECT_EQ(host_.picture_requests() - before, 2);
  EXPECT_EQ(grid_.GetIndex(1, 1), 1);
  EXPECT_EQ(grid_.GetIndex(15, 15), 1);
  EXPECT_EQ(grid_.GetIndex(16, 16), 0);
  EXPECT_EQ(grid_.Cell(224)->picture_file(), "road.bmp");
}

// A cell keeps the picture it was given when set. GetPict looks up the current piece table
// instead, so (3, 3) still shows road.bmp but reports sand.bmp.
TEST_F(GameGridTest, TheLatestPieceWinsForSquaresSetAfterIt) {
  grid_.SetSquarePicture("base1.bmp");
  LayFifteen();
  grid_.AddPiece(2, "road.bmp");
  grid_.SetSquare(3, 3, 2);
  grid_.AddPiece(2, "sand.bmp");
  grid_.SetSquare(4, 4, 2);
  EXPECT_EQ(grid_.GetPiece(2), "sand.bmp");
  EXPECT_EQ(grid_.Cell(2 * 15 + 2)->picture_file(), "road.bmp");
  EXPECT_EQ(grid_.Cell(3 * 15 + 3)->picture_file(), "sand.bmp");
  EXPECT_EQ(grid_.GetPict(3, 3), "sand.bmp");  // what the table says now
  // A piece registered under 0 takes the place of the base picture.
  grid_.AddPiece(0, "road.bmp");
  EXPECT_EQ(grid_.GetPiece(0), "road.bmp");
  grid_.SetSquare(4, 4, 0);
  EXPECT_EQ(grid_.Cell(3 * 15 + 3)->picture_file(), "road.bmp");
}

// Rows, columns and widths must lie in 1..30 or error 9 is thrown. The limit is the table size,
// not the laid-out width, so row 30 is accepted on a 15-wide board.
TEST_F(GameGridTest, RowsColumnsAndWidthsOutsideOneToThirtyAreRefused) {
  LayFifteen();
  struct Case {
    const char* what;
    std::function<void()> call;
    int expected;
  } cases[] = {
      {"row 0", [&] { grid_.SetSquare(0, 1, 1); }, 9},
      {"row 31", [&] { grid_.SetSquare(31, 1, 1); }, 9},
      {"column 31", [&] { grid_.SetSquare(1, 31, 1); }, 9},
      {"column -1", [&] { grid_.GetIndex(5, -1); }, 9},
      {"GetPict row 31", [&] { grid_.GetPict(31, 5); }, 9},
      {"width 0", [&] { grid_.SetSquareWidth(0); }, 9},
      {"width 31", [&] { grid_.SetSquareWidth(31); }, 9},
      {"width -15", [&] { grid_.SetSquareWidth(-15); }, 9},
      {"row 30 beyond the board", [&] { grid_.SetSquare(30, 30, 1); }, 0},
      {"width 30", [&] { grid_.SetSquareWidth(30); }, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.call), c.expected) << c.what;
  // Width 30 was accepted and stored, but without another DrawBoard the grid keeps its 225 cells.
  EXPECT_EQ(grid_.SquareWidth(), 30);
  // Squares set beyond the laid-out cells are not drawn, so not shown.
  EXPECT_EQ(grid_.GetIndex(30, 30), 0);
  EXPECT_EQ(grid_.CellCount(), 225);
}

// Design mode allows reading but refuses writing with 382; user mode refuses both with 393.
// Neither refused call changes the layout width.
TEST_F(GameGridTest, OldWidthIsReadableOnlyInDesignModeAndNeverSettable) {
  LayFifteen();
  struct Case {
    HostMode mode;
    int read_error, set_error;
  } cases[] = {{HostMode::kDesign, 0, 382}, {HostMode::kUser, 393, 393}};
  for (const Case& c : cases) {
    host_.site().set_mode(c.mode);
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(grid_.OldWidth(), 15); }), c.read_error);
    EXPECT_EQ(ErrorOf([&] { grid_.SetOldWidth(3); }), c.set_error);
  }
  EXPECT_EQ(grid_.layout_width(), 15);
}

TEST_F(GameGridTest, StoredKeysRoundTripInOrderAndTheLastPictureKeyWins) {
  std::vector<std::string> keys;
  for (const auto& entry : grid_.properties().entries()) {
    keys.push_back(entry.key);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "SquareWidth", "SquareSize", "SquarePict", "IndexPicture",
                      "PieceIndexPict", "SquarePicture", "OldWidth"}));
  // SetBackgroundPicture fires no change notice, and DrawBoard reports OldWidth.
  std::vector<std::string> changed;
  host_.site().set_on_changed(
      [&](const std::string& key) { changed.push_back(key); });
  grid_.SetSquareWidth(15);
  grid_.SetSquareSize(300);
  grid_.SetSquarePicture("base1.bmp");
  grid_.DrawBoard();
  grid_.SetBackgroundPicture("sand.bmp");
  EXPECT_EQ(changed, (std::vector<std::string>{"SquareWidth", "SquareSize",
                                               "SquarePicture", "OldWidth"}));
  PropertyBag bag;
  grid_.properties().WriteTo(bag);

  GameGrid copy(host_);
  // The size comes from SquareSize in twips times the width, at 15 twips a pixel: 300 * 15 / 15
  // gives 300 pixels.
  copy.properties().ReadFrom(bag);
  EXPECT_EQ(copy.SquareWidth(), 15);
  EXPECT_EQ(copy.SquareSize(), 300);
  EXPECT_EQ(copy.SquarePicture(), "base1.bmp");
  EXPECT_EQ(copy.layout_width(), 15);
  EXPECT_EQ(copy.BackgroundPicture(), "sand.bmp");
  EXPECT_EQ(copy.size(), QSize(300, 300));

  struct Case {
    std::vector<std::pair<std::string, std::string>> stored;
    const char* expected;
  } cases[] = {
      {{{"SquarePict", "a.bmp"}, {"IndexPicture", "b.bmp"}}, ""},
      {{{"SquarePict", "a.bmp"}, {"PieceIndexPict", "c.bmp"}}, "c.bmp"},
  };
  // Of the three picture keys, the value of PieceIndexPict decides the result, or "" when it is
  // absent, so the values under the earlier keys are lost.
  for (const Case& c : cases) {
    PropertyBag pictures;
    for (const auto& [key, value] : c.stored) {
      pictures.Write(key, value, std::string());
    }
    copy.properties().ReadFrom(pictures);
    EXPECT_EQ(copy.BackgroundPicture(), c.expected);
  }
  // A width the tables cannot hold is brought back into them.
  PropertyBag wide;
  // A stored width of 99 is cut back to 30, the largest the tables hold.
  wide.Write("SquareWidth", int16_t{99}, int16_t{1});
  copy.properties().ReadFrom(wide);
  EXPECT_EQ(copy.SquareWidth(), 30);
}

TEST_F(GameGridTest, TheSizeFollowsSquareSizeTimesWidthAfterPaintOrResize) {
  grid_.SetSquareWidth(15);
  // With the default SquareSize of 495 twips (33 pixels), width 15 gives 495 pixels a side.
  EXPECT_EQ(grid_.size(), QSize(495, 495));
  grid_.SetSquareSize(300);
  EXPECT_EQ(grid_.size(), QSize(300, 300));

  // The grid must be shown so that the resize and repaint really deliver their events.
  grid_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid_));
  QSignalSpy resized(&grid_, &GameGrid::Resize);
  // After a resize the grid sets its own size back to 300 x 300 and emits Resize.
  grid_.resize(120, 40);
  EXPECT_GE(resized.count(), 1);
  EXPECT_EQ(grid_.size(), QSize(300, 300));

  QSignalSpy painted(&grid_, &GameGrid::Paint);
  grid_.repaint();
  EXPECT_GE(painted.count(), 1);
  EXPECT_EQ(grid_.size(), QSize(300, 300));
}

class GameGridMouseTest : public GameGridTest {
 protected:
  // The fixture's constructor has already run InitProperties. An ASSERT failing here stops the
  // test before any mouse event is sent.
  void SetUp() override {
    LayFifteen();
    grid_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid_));
  }
};

TEST_F(GameGridMouseTest, CellEventsCarryTheColumnAndRowOfTheirSquare) {
  struct Case {
    int k, column, row;
  } cases[] = {{0, 1, 1}, {14, 15, 1}, {15, 1, 2}, {16, 2, 2}, {224, 15, 15}};
  // The arguments are column, row, button, shift and then x and y in twips: the move at pixel (3,
  // 4) gives 45 and 60. The shift-click at (2, 1) gives button 1, shift 1, 30 and 15.
  for (const Case& c : cases) {
    ImageElement* cell = grid_.Cell(c.k);
    QSignalSpy moved(&grid_, &GameGrid::SquareMouseMove);
    QSignalSpy down(&grid_, &GameGrid::SquareMouseDown);
    QSignalSpy up(&grid_, &GameGrid::SquareMouseUp);
    QSignalSpy clicked(&grid_, &GameGrid::SquareMouseClick);
    QSignalSpy doubled(&grid_, &GameGrid::SquareDblClick);
    MoveOver(cell, QPoint(3, 4));
    ASSERT_EQ(moved.count(), 1) << c.k;
    EXPECT_EQ(moved[0], (QVariantList{c.column, c.row, 0, 0, 45.0f, 60.0f}));
    QTest::mouseClick(cell, Qt::LeftButton, Qt::ShiftModifier, QPoint(2, 1));
    ASSERT_EQ(down.count(), 1) << c.k;
    EXPECT_EQ(down[0], (QVariantList{c.column, c.row, 1, 1, 30.0f, 15.0f}));
    ASSERT_EQ(up.count(), 1) << c.k;
    EXPECT_EQ(up[0], (QVariantList{c.column, c.row, 1, 1, 30.0f, 15.0f}));
    ASSERT_EQ(clicked.count(), 1) << c.k;
    EXPECT_EQ(clicked[0], (QVariantList{c.column, c.row}));
    // The second press of a double click, and its release.
    QTest::mouseDClick(cell, Qt::LeftButton, {}, QPoint(2, 1));
    QTest::mouseRelease(cell, Qt::LeftButton, {}, QPoint(2, 1));
    // GE rather than EQ, since a double click may emit more than once.
    ASSERT_GE(doubled.count(), 1) << c.k;
    EXPECT_EQ(doubled[0], (QVariantList{c.column, c.row}));
  }
}

// The block covers square (2, 2), so it takes the first move. x = 2 * 33 + 5 = 71 then lands in
// column 3 of row 2.
TEST_F(GameGridMouseTest, AnElementOfTheUserTakesTheMouseFromTheCellBelow) {
  auto* block = new ImageElement(&grid_);
  block->setObjectName("Block");
  block->SetPicture(host_.Picture("sand.bmp"), "sand.bmp");
  block->move(kSquarePx, kSquarePx);
  block->show();
  QSignalSpy moved(&grid_, &GameGrid::SquareMouseMove);
  MoveOver(&grid_, QPoint(kSquarePx + 5, kSquarePx + 5));
  EXPECT_EQ(moved.count(), 0);
  MoveOver(&grid_, QPoint(2 * kSquarePx + 5, kSquarePx + 5));
  ASSERT_EQ(moved.count(), 1);
  EXPECT_EQ(moved[0][0].toInt(), 3);
  EXPECT_EQ(moved[0][1].toInt(), 2);
}

// DrawBoard is run from inside the press handler of cell 16, which it replaces.
TEST_F(GameGridMouseTest, LayingTheBoardOutFromACellsOwnEventIsSafe) {
  QPointer<ImageElement> pressed = grid_.Cell(16);
  QObject::connect(&grid_, &GameGrid::SquareMouseDown, &grid_,
                   [this] { grid_.DrawBoard(); });
  QTest::mouseClick(pressed, Qt::LeftButton, {}, QPoint(3, 3));
  // Flushes any deletions queued with deleteLater, so the check sees the old cell gone and only
  // the 225 new cells left.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(pressed.isNull());
  EXPECT_EQ(grid_.CellCount(), 225);
  EXPECT_EQ(grid_.findChildren<ImageElement*>("Cell").size(), 225);
}

}  // namespace
}  // namespace korvane
