// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/qt/qt_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// The host is given a folder that does not exist, so every sound lookup fails. A level far out of
// range and one that is not a number must both pass without a throw, and a hundred plays of a
// missing file must leave the effect count at zero.
TEST(QtHostTest, MissingSoundsAreSilentAndQuick) {
  QtHost host(DataFolder("/nonexistent-korvane-folder"));
  host.SetSoundLevel("100000");
  host.SetSoundLevel("not a level");
  for (int i = 0; i < 100; ++i) host.PlaySound("comps\\missing.wav");
  EXPECT_EQ(host.sound_effects(), 0);  // nothing was made for a missing file
}

// Return presses a question's default button: Yes, but No where Yes would
// throw something away.
TEST(QtHostTest, ReturnPressesTheQuestionsDefaultButton) {
  QtHost host(DataFolder("/nonexistent-korvane-folder"));
  const struct {
    MessageButtons buttons;
    MessageAnswer on_return;
  } cases[] = {
      {MessageButtons::kYesNo, MessageAnswer::kYes},
      {MessageButtons::kYesNoDefaultNo, MessageAnswer::kNo},
  };
  for (const auto& c : cases) {
    // The zero-delay single shot runs only once the MessageBox call below has entered its modal
    // loop, so activeModalWidget finds the box there; the Return press goes to the box, which
    // answers with its default button.
    QTimer::singleShot(0, [] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(box, &press);
    });
    EXPECT_EQ(host.MessageBox("Throw the level away?", "Question", c.buttons,
                              MessageIcon::kQuestion),
              c.on_return);
  }
}

TEST(QtHostTest, PicturesLoadOnceByNameInEveryFormat) {
  TempFolder folder("korvane-pictures");
  const fs::path& dir = folder.path();
  fs::create_directories(dir / "comps");
  QImage image(33, 33, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(
      image.save(QString::fromStdString((dir / "base1.bmp").string()), "BMP"));
  ASSERT_TRUE(
      image.save(QString::fromStdString((dir / "select.ico").string()), "ICO"));
  // Qt reads GIF but cannot write it: a 33 x 33 red GIF, byte by byte.
  const unsigned char gif[] = {
      0x47, 0x49, 0x46, 0x38, 0x37, 0x61, 0x21, 0x00, 0x21, 0x00, 0x81, 0x00,
      0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x21, 0x00, 0x21, 0x00, 0x40, 0x08,
      0x38, 0x00, 0x01, 0x08, 0x1c, 0x48, 0xb0, 0xa0, 0xc1, 0x83, 0x08, 0x13,
      0x2a, 0x5c, 0xc8, 0xb0, 0xa1, 0xc3, 0x87, 0x10, 0x23, 0x4a, 0x9c, 0x48,
      0xb1, 0xa2, 0xc5, 0x8b, 0x18, 0x33, 0x6a, 0xdc, 0xc8, 0xb1, 0xa3, 0xc7,
      0x8f, 0x20, 0x43, 0x8a, 0x1c, 0x49, 0xb2, 0xa4, 0xc9, 0x93, 0x28, 0x53,
      0xaa, 0x5c, 0xc9, 0xb2, 0xa5, 0x4b, 0x84, 0x01, 0x01, 0x00, 0x3b};
  // The GIF goes in a comps subfolder so that the name "comps\\m.gif", written with a backslash,
  // must be found in that subfolder.
  std::ofstream(dir / "comps" / "m.gif", std::ios::binary)
      .write(reinterpret_cast<const char*>(gif), sizeof gif);
  QtHost host{DataFolder(dir)};
  // "BASE1.BMP" differs from "base1.bmp" only in case, and the read count below stays at three, so
  // picture names are matched regardless of case and the cached pixmap is returned.
  for (const char* name :
       {"base1.bmp", "select.ico", "comps\\m.gif", "BASE1.BMP"}) {
    QPixmap p = host.Picture(name);
    EXPECT_FALSE(p.isNull()) << name;
    EXPECT_EQ(p.width(), 33) << name;
  }
  EXPECT_EQ(host.picture_file_reads(), 3);  // BASE1.BMP came from the cache
  EXPECT_TRUE(host.Picture("missing.bmp").isNull());
  EXPECT_TRUE(host.Picture("missing.bmp").isNull());
  // Two misses cost only one more read, from three to four, so a missing picture is remembered
  // after the first failed read and not looked for again.
  EXPECT_EQ(host.picture_file_reads(), 4);
}

}  // namespace
}  // namespace korvane
