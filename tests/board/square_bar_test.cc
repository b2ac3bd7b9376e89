// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/view/square_bar.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "board_test_files.h"
#include "host/control_error.h"
#include "host/data_error.h"
#include "host/property_bag.h"
#include "host/qt/image_element.h"
#include "host/qt/scripted_host.h"

namespace korvane {
namespace {

// Moves the mouse with no button down to `pos` in `widget`, through its
// window as the platform would deliver it.
void MoveOver(QWidget* widget, QPoint pos) {
  // The event goes to the top-level widget's native window, so the widget-local point is mapped to
  // screen coordinates and then into that window's own coordinates, which is what the window form
  // of QTest::mouseMove takes.
  QWindow* window = widget->window()->windowHandle();
  QTest::mouseMove(window, window->mapFromGlobal(widget->mapToGlobal(pos)));
}

class SquareBarTest : public ::testing::Test {
 protected:
  // host_ is declared before bar_, so it is built first and is ready when bar_ takes it;
  // InitProperties runs before any test body touches the bar.
  SquareBarTest() : host_(Files().folder()), bar_(host_) {
    bar_.InitProperties();
  }

  static BoardTestFiles& Files() {
    // Built once per process and never freed, so every test reads the same folder; both pictures
    // are 33 by 33 pixels, the size each palette square is expected to have.
    static BoardTestFiles* files = [] {
      auto* f = new BoardTestFiles;
      f->WritePicture("road.bmp", 33, 33, Qt::gray);
      f->WritePicture("grass.bmp", 33, 33, Qt::green);
      // road.sqr uses CRLF line ends and the others bare LF, so both kinds are read. The two
      // counts are: road 2 then 0, any -1 then 1, none 0 then -1, minus2 -2 then 0; long gives 21,
      // one over the limit of 20, and short promises 2 names but holds 1.
      f->WriteText("road.sqr",
                   "Road\r\nroad.bmp\r\nCan hold\r\n2\r\nDiner\r\nMotel\r\n"
                   "Can't hold\r\n0\r\n");
      f->WriteText("any.sqr", "Grass\ngrass.bmp\nCan\n-1\nCnc\n1\nDiner\n");
      f->WriteText("none.sqr", "Rock\nrock.bmp\nCan\n0\nCnc\n-1\n");
      f->WriteText("minus2.sqr", "Swamp\nswamp.bmp\nCan\n-2\nCnc\n0\n");
      f->WriteText("long.sqr", "Long\nlong.bmp\nCan\n21\n");
      f->WriteText("short.sqr", "Short\nshort.bmp\nCan\n2\nDiner\n");
      return f;
    }();
    return *files;
  }

  // Returns the ControlError number the call raises, or 0 if it returns normally; any other
  // exception passes through to the test.
  int ErrorOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const ControlError& e) {
      return e.number();
    }
    return 0;
  }

  // Returns the DataError message the call raises, or "<no error>" if it returns normally; other
  // exceptions pass through.
  std::string DataErrorOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const DataError& e) {
      return e.what();
    }
    return "<no error>";
  }

  ScriptedHost host_;
  SquareBar bar_;
};

TEST_F(SquareBarTest, CanHoldAnswersByTheLowestSlotOfTheIndex) {
  ASSERT_EQ(bar_.AddSq(1, "road.sqr"), 1);
  bar_.AddSq(2, "any.sqr");
  bar_.AddSq(3, "none.sqr");
  bar_.AddSq(4, "minus2.sqr");
  bar_.AddSq(1, "any.sqr");  // a second slot under index 1
  EXPECT_EQ(bar_.Sqs(), 5);
  // Index 1 follows road.sqr, its lowest slot, alone: Casino is refused although any.sqr in slot 5
  // would take anything. Names match exactly, so diner fails. A count of -1 takes every name, even
  // an empty one; 0 and -2 take none; unregistered indices 0 and 9 answer false to both.
  struct Case {
    int16_t index;
    const char* component;
    bool can, cnc;
  } cases[] = {
      {1, "Diner", true, false},  {1, "Motel", true, false},
      {1, "diner", false, false}, {1, "Casino", false, false},
      {2, "Casino", true, false}, {2, "", true, false},
      {2, "Diner", true, true},   {3, "Diner", false, true},
      {4, "Diner", false, false}, {0, "Diner", false, false},
      {9, "Diner", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bar_.CanHold(c.index, c.component), c.can)
        << c.index << " " << c.component;
    EXPECT_EQ(bar_.CncHold(c.index, c.component), c.cnc)
        << c.index << " " << c.component;
  }
}

TEST_F(SquareBarTest, SlotsKeepTheirContentsAfterTheCatalogueIsEmptied) {
  bar_.AddSq(1, "road.sqr");
  bar_.AddSq(5, "any.sqr");
  // ResetSq empties the catalogue as Sqs, Square and CanHold see it, while palette square 0 stays.
  bar_.ResetSq();
  EXPECT_EQ(bar_.Sqs(), 0);
  EXPECT_EQ(bar_.Square(1), nullptr);
  EXPECT_EQ(bar_.Square(2), nullptr);
  EXPECT_NE(bar_.Square(0), nullptr);
  EXPECT_FALSE(bar_.CanHold(1, "Diner"));
  EXPECT_FALSE(bar_.CanHold(5, "Diner"));
  // The first registration after the reset takes slot 1 again and overwrites road.sqr there, while
  // slot 2 keeps any.sqr under index 5, even after ClearSq.
  bar_.AddSq(7, "none.sqr");
  bar_.ClearSq();
  // An unused slot inside the range, such as 3 or 30, reads as index 0 and empty strings.
  struct Case {
    int16_t slot;
    int16_t index;
    const char *file, *pict, *name;
  } cases[] = {
      {1, 7, "none.sqr", "rock.bmp", "Rock"},
      {2, 5, "any.sqr", "grass.bmp", "Grass"},
      {3, 0, "", "", ""},
      {30, 0, "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bar_.GetIndex(c.slot), c.index) << c.slot;
    EXPECT_EQ(bar_.GetFile(c.slot), c.file) << c.slot;
    EXPECT_EQ(bar_.GetPict(c.slot), c.pict) << c.slot;
    EXPECT_EQ(bar_.GetName(c.slot), c.name) << c.slot;
  }
  // Slots run from 1 to 30; 0, 31 and -1 raise error 9 from both getters.
  for (int16_t slot : {0, 31, -1}) {
    EXPECT_EQ(ErrorOf([&] { bar_.GetName(slot); }), 9) << slot;
    EXPECT_EQ(ErrorOf([&] { bar_.GetIndex(slot); }), 9) << slot;
  }
}

TEST_F(SquareBarTest, ThePaletteHasTwoColumnsAtAPitchOf525Twips) {
  // Odd indices load road.sqr and even ones any.sqr, so pictures and tooltips alternate by column.
  for (int16_t n = 1; n <= 5; ++n)
    bar_.AddSq(n, n % 2 ? "road.sqr" : "any.sqr");
  // At 15 twips a pixel the 525-twip pitch is 35 pixels. Square k sits in column (k-1) mod 2 and
  // row (k-1) div 2 from (2, 2): square 5 is column 0, row 2, at (2, 2 + 2*35) = (2, 72). Square 0
  // stands apart at (56, 184) with no picture or tooltip.
  struct Case {
    int k;
    QPoint pos;  // twips / 15
    const char *picture, *tooltip;
  } cases[] = {
      {0, {56, 184}, "", ""},
      {1, {2, 2}, "road.bmp", "Road"},
      {2, {37, 2}, "grass.bmp", "Grass"},
      {3, {2, 37}, "road.bmp", "Road"},
      {4, {37, 37}, "grass.bmp", "Grass"},
      {5, {2, 72}, "road.bmp", "Road"},
  };
  for (const Case& c : cases) {
    ImageElement* square = bar_.Square(c.k);
    ASSERT_NE(square, nullptr) << c.k;
    EXPECT_EQ(square->objectName(), "Square");
    EXPECT_EQ(square->pos(), c.pos) << c.k;
    EXPECT_EQ(square->picture_file(), c.picture) << c.k;
    // The tooltip is the type's name from the first line of its file.
    EXPECT_EQ(square->toolTip().toStdString(), c.tooltip) << c.k;
    EXPECT_TRUE(square->isVisibleTo(&bar_)) << c.k;
    EXPECT_EQ(square->size(), QSize(33, 33)) << c.k;
  }
}

TEST_F(SquareBarTest, AFailedRegistrationLeavesTheCatalogueAsItWas) {
  bar_.AddSq(1, "road.sqr");
  struct Case {
    const char* file;
    const char* expected;
  } cases[] = {
      {"long.sqr",
       "long.sqr, line 4: expected at most 20 names in the first list, found "
       "a count of 21"},
      {"short.sqr",
       "short.sqr, line 6: expected name 2 of the first list, found the end "
       "of the file"},
  };
  // Each refused file raises a DataError naming the file and line, and neither the count nor slot
  // 2 changes.
  for (const Case& c : cases) {
    EXPECT_EQ(DataErrorOf([&] { bar_.AddSq(2, c.file); }), c.expected);
    EXPECT_EQ(bar_.Sqs(), 1);
    EXPECT_EQ(bar_.Square(2), nullptr);
    EXPECT_EQ(bar_.GetName(2), "");
  }
  // For a file that does not exist, only the presence of its name in the message is checked, not
  // the wording.
  std::string missing = DataErrorOf([&] { bar_.AddSq(2, "nowhere.sqr"); });
  EXPECT_NE(missing.find("nowhere.sqr"), std::string::npos) << missing;
  EXPECT_EQ(bar_.Sqs(), 1);
}

TEST_F(SquareBarTest, AThirtyFirstTypeIsRefused) {
  for (int16_t n = 1; n <= 30; ++n) bar_.AddSq(n, "any.sqr");
  // The thirty-first distinct type is a DataError, not a ControlError, and it names the file that
  // would have been type 31.
  EXPECT_EQ(DataErrorOf([&] { bar_.AddSq(31, "road.sqr"); }),
            "road.sqr: a board holds at most 30 square types; this would be "
            "type 31");
  EXPECT_EQ(bar_.Sqs(), 30);
  EXPECT_EQ(bar_.Square(31), nullptr);
  EXPECT_FALSE(bar_.CanHold(31, "Diner"));
  // After ResetSq, numbering starts again at 1.
  bar_.ResetSq();
  EXPECT_EQ(bar_.AddSq(1, "road.sqr"), 1);
}

TEST_F(SquareBarTest, SqsIsSetOnlyByTheControlAndSqClickedIsStored) {
  bar_.AddSq(1, "road.sqr");
  struct Case {
    HostMode mode;
    int expected;
  } cases[] = {{HostMode::kDesign, 382}, {HostMode::kUser, 393}};
  // SetSqs is refused in both host modes, with 382 in design and 393 in user, and Sqs stays at 1.
  for (const Case& c : cases) {
    host_.site().set_mode(c.mode);
    EXPECT_EQ(ErrorOf([&] { bar_.SetSqs(5); }), c.expected);
    EXPECT_EQ(bar_.Sqs(), 1);
  }
  std::vector<std::string> changed;
  host_.site().set_on_changed(
      [&](const std::string& key) { changed.push_back(key); });
  // Setting SqClicked reports exactly one change to the host site, keyed "SqClicked".
  bar_.SetSqClicked(4);
  EXPECT_EQ(bar_.SqClicked(), 4);
  EXPECT_EQ(changed, std::vector<std::string>{"SqClicked"});

  PropertyBag bag;
  bar_.properties().WriteTo(bag);
  // The copy registers no square types yet reads Sqs 1 from the bag, so the count itself is saved;
  // the keys come in the order Sqs, SqClicked.
  SquareBar copy(host_);
  copy.properties().ReadFrom(bag);
  EXPECT_EQ(copy.Sqs(), 1);
  EXPECT_EQ(copy.SqClicked(), 4);
  std::vector<std::string> keys;
  for (const auto& entry : copy.properties().entries()) {
    keys.push_back(entry.key);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"Sqs", "SqClicked"}));
}

TEST_F(SquareBarTest, TheWidthStaysAt1080TwipsAndTheHeightIsTheContainers) {
  bar_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar_));
  QSignalSpy resized(&bar_, &SquareBar::Resize);
  // 1080 twips at 15 a pixel is 72 pixels: asking for 200 wide still gives 72, while the height of
  // 300 is kept as asked.
  bar_.resize(200, 300);
  EXPECT_GE(resized.count(), 1);
  EXPECT_EQ(bar_.size(), QSize(72, 300));
  // Paint is raised on a repaint, and the width is still 72 afterwards.
  QSignalSpy painted(&bar_, &SquareBar::Paint);
  bar_.repaint();
  EXPECT_GE(painted.count(), 1);
  EXPECT_EQ(bar_.width(), 72);
}

TEST_F(SquareBarTest, AClickRaisesGotClickedBeforeTheChoiceChanges) {
  for (int16_t n = 1; n <= 3; ++n) bar_.AddSq(n, "road.sqr");
  bar_.resize(72, 200);
  bar_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar_));
  std::vector<int> seen;  // SqClicked as each GotClicked saw it
  QObject::connect(&bar_, &SquareBar::GotClicked, &bar_,
                   [&] { seen.push_back(bar_.SqClicked()); });
  QSignalSpy clicked(&bar_, &SquareBar::GotClicked);
  QTest::mouseClick(bar_.Square(1), Qt::LeftButton, {}, QPoint(4, 5));
  QTest::mouseClick(bar_.Square(3), Qt::RightButton, Qt::ControlModifier,
                    QPoint(1, 2));
  // GotClicked sees SqClicked before the click changes it: 0 at the first click, then 1 left by
  // it, and 3 once both clicks are done.
  EXPECT_EQ(seen, (std::vector<int>{0, 1}));
  EXPECT_EQ(bar_.SqClicked(), 3);
  ASSERT_EQ(clicked.count(), 2);
  // A right button with Control reads as button 2 and shift 2, and the point (1, 2) in pixels
  // arrives as (15, 30) in twips.
  EXPECT_EQ(clicked[1], (QVariantList{2, 2, 15.0f, 30.0f}));
  struct Case {
    int k, border;
  } cases[] = {{1, 0}, {2, 0}, {3, 1}};
  // Only the chosen square 3 gets border style 1, and the border leaves its 33-pixel size
  // unchanged.
  for (const Case& c : cases) {
    EXPECT_EQ(bar_.Square(c.k)->BorderStyle(), c.border) << c.k;
    EXPECT_EQ(bar_.Square(c.k)->size(), QSize(33, 33)) << c.k;
  }

  QSignalSpy moved(&bar_, &SquareBar::SquareMouseMove);
  MoveOver(bar_.Square(2), QPoint(6, 7));
  ASSERT_EQ(moved.count(), 1);
  // The move over square 2 with no button down reports 2, 0, 0, and the point (6, 7) in pixels as
  // (90, 105) in twips.
  EXPECT_EQ(moved[0], (QVariantList{2, 0, 0, 90.0f, 105.0f}));
}

}  // namespace
}  // namespace korvane
