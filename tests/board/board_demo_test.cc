// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lays a 15 x 15 board and a palette out in real widgets, renders them
// offscreen to PNG files in the build folder (board_demo.png,
// square_bar_demo.png) and checks pixels of known squares.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "board/view/game_grid.h"
#include "board/view/square_bar.h"
#include "board_test_files.h"
#include "host/qt/image_element.h"
#include "host/qt/scripted_host.h"

namespace korvane {
namespace {

constexpr int kSquarePx = 33;

// A point inside square (row, column), `dx`, `dy` pixels from its corner.
QPoint In(int row, int column, int dx = 16, int dy = 16) {
  return QPoint((column - 1) * kSquarePx + dx, (row - 1) * kSquarePx + dy);
}

TEST(BoardDemoTest, AFifteenByFifteenBoardShowsItsPicturesAndBackground) {
  const QColor base(40, 160, 60), road(120, 120, 130), house(200, 40, 40),
      block(240, 220, 30);
  BoardTestFiles files;
  files.WritePicture("base1.bmp", kSquarePx, kSquarePx, base);
  files.WritePicture("road.bmp", kSquarePx, kSquarePx, road);
  files.WritePicture("house.bmp", 20, 20, house);  // smaller than a square
  files.WritePicture("block.bmp", kSquarePx, kSquarePx, block);
  ScriptedHost host(files.folder());

  GameGrid grid(host);
  grid.InitProperties();
  grid.SetSquareWidth(15);
  grid.SetSquarePicture("base1.bmp");
  grid.DrawBoard();
  grid.AddPiece(1, "road.bmp");
  grid.AddPiece(2, "house.bmp");
  grid.AddPiece(3, "gone.bmp");  // registered, but the file is missing
  for (int column = 1; column <= 15; ++column) grid.SetSquare(8, column, 1);
  grid.SetSquare(3, 4, 2);
  grid.SetSquare(5, 5, 3);
  grid.SetSquare(6, 6, 7);  // no piece at all
  // A building of the board's user, placed over square (10, 10).
  auto* building = new ImageElement(&grid);
  building->setObjectName("Block");
  building->SetPicture(host.Picture("block.bmp"), "block.bmp");
  building->move(In(10, 10, 0, 0));

  QImage shot = grid.grab().toImage();
  ASSERT_EQ(shot.size(), QSize(495, 495));
  EXPECT_TRUE(shot.save("board_demo.png"));

  const QColor workspace = GameGrid::WorkspaceColour();
  struct Case {
    const char* what;
    QPoint at;
    QColor expected;
  } cases[] = {
      {"base picture", In(1, 1), base},
      {"base picture, last pixel", In(15, 15, 32, 32), base},
      {"road piece", In(8, 1), road},
      {"road piece, far end", In(8, 15, 32, 0), road},
      {"small piece", In(3, 4, 5, 5), house},
      {"beside the small piece", In(3, 4, 25, 5), workspace},
      {"below the small piece", In(3, 4, 5, 25), workspace},
      {"missing picture file", In(5, 5), workspace},
      {"index with no piece", In(6, 6), workspace},
      {"building above the cells", In(10, 10), block},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shot.pixelColor(c.at), c.expected) << c.what;
  }
}

TEST(BoardDemoTest, ThePaletteShowsTypePicturesOnItsLightBlue) {
  const QColor road(120, 120, 130), grass(40, 160, 60);
  BoardTestFiles files;
  files.WritePicture("road.bmp", kSquarePx, kSquarePx, road);
  files.WritePicture("grass.bmp", kSquarePx, kSquarePx, grass);
  files.WriteText("road.sqr", "Road\nroad.bmp\nCan\n-1\nCnc\n0\n");
  files.WriteText("grass.sqr", "Grass\ngrass.bmp\nCan\n0\nCnc\n0\n");
  ScriptedHost host(files.folder());
  SquareBar bar(host);
  bar.InitProperties();
  bar.resize(72, 120);
  bar.AddSq(1, "road.sqr");
  bar.AddSq(2, "grass.sqr");
  bar.AddSq(3, "grass.sqr");

  QImage shot = bar.grab().toImage();
  EXPECT_TRUE(shot.save("square_bar_demo.png"));
  struct Case {
    const char* what;
    QPoint at;
    QColor expected;
  } cases[] = {
      {"slot 1", {2 + 16, 2 + 16}, road},
      {"slot 2", {37 + 16, 2 + 16}, grass},
      {"slot 3", {2 + 16, 37 + 16}, grass},
      {"margin", {0, 0}, SquareBar::BackgroundColour()},
      {"empty place of slot 4",
       {37 + 16, 37 + 16},
       SquareBar::BackgroundColour()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shot.pixelColor(c.at), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace korvane
