// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>

#include "expr/shell/equator_widget.h"
#include "expr/shell/var_table_widget.h"

namespace korvane {
namespace {

// Either shell widget starts at 35 × 33 pixels, which is 525 × 495 twips at 15 twips per pixel. A
// resize attempt emits Resize but the widget returns to its fixed size. Rendering emits Paint, and
// the top-left pixel is grey C8C8C8.
template <class Widget>
void ExpectFixedSize() {
  Widget w;
  EXPECT_EQ(w.size(), QSize(35, 33));  // 525 x 495 twips
  QSignalSpy resized(&w, &Widget::Resize);
  QSignalSpy painted(&w, &Widget::Paint);
  w.show();
  w.resize(200, 120);
  EXPECT_GE(resized.count(), 1);
  EXPECT_EQ(w.size(), QSize(35, 33));

  QImage image(w.size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  w.render(&image);
  EXPECT_GE(painted.count(), 1);
  EXPECT_EQ(w.size(), QSize(35, 33));
  // The icon is drawn on the scroll bar colour.
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0xC8, 0xC8, 0xC8));
}

TEST(ExprShellTest, EquatorWidgetKeepsItsSize) {
  ExpectFixedSize<EquatorWidget>();
}

TEST(ExprShellTest, VarTableWidgetKeepsItsSize) {
  ExpectFixedSize<VarTableWidget>();
}

// Each shell carries a working control and an object name of its own.
TEST(ExprShellTest, TheShellsHoldWorkingControls) {
  EquatorWidget e;
  e.equator().SetEquation("2^3^2");
  e.equator().Calculate();
  EXPECT_EQ(e.equator().Result(), 64);
  VarTableWidget t;
  t.var_table().AddVarV("a", 2);
  EXPECT_EQ(t.var_table().GetVar("a"), 2);
  EXPECT_EQ(e.objectName(), "Equator");
  EXPECT_EQ(t.objectName(), "VarTable");
}

}  // namespace
}  // namespace korvane
