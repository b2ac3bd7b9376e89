// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules window opens centred on the game's window and Escape closes it.
#include "rules_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <QTest>
#include <QTextDocument>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"

namespace korvane {
namespace {

TEST(RulesWindowTest, OpensCentredOnTheGameAndClosesWithEscape) {
  QWidget game;
  game.setGeometry(200, 150, 616, 532);
  game.show();
  RulesWindow rules("no-such-folder/rules.html", &game);
  rules.ShowInFront();
  ASSERT_TRUE(rules.isVisible());
  const QPoint offset =
      rules.frameGeometry().center() - game.frameGeometry().center();
  // Window frames differ by a few pixels between platforms.
  EXPECT_LE(offset.manhattanLength(), 16);
  QTest::keyClick(&rules, Qt::Key_Escape);
  EXPECT_FALSE(rules.isVisible());
}

// A page that names /dev/zero grew the game's memory by hundreds of
// megabytes a second until it aborted; the page now reaches regular files
// inside the data folder only.
TEST(RulesWindowTest, ThePageReadsOnlyRegularFilesInsideTheDataFolder) {
  namespace fs = std::filesystem;
  TempFolder temp("korvane-rules");
  const fs::path data = temp.path() / "data";
  fs::create_directories(data / "pics");
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::green);
  ASSERT_TRUE(picture.save(
      QString::fromStdString((data / "pics" / "ok.png").string())));
  ASSERT_TRUE(picture.save(
      QString::fromStdString((temp.path() / "outside.png").string())));
  ASSERT_EQ(::mkfifo((data / "pipe.png").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", data / "zero.png");
  fs::create_symlink("../outside.png", data / "link.png");
  std::ofstream(data / "rules.html")
      << "<p>Rules</p><img src=\"/dev/zero\"><img src=\"pipe.png\">"
         "<img src=\"zero.png\"><img src=\"../outside.png\">"
         "<img src=\"link.png\"><img src=\"pics/ok.png\">";
  RulesWindow rules(data / "rules.html");
  EXPECT_TRUE(rules.toPlainText().startsWith("Rules"));
  for (const char* name :
       {"/dev/zero", "pipe.png", "zero.png", "../outside.png", "link.png",
        "file:///etc/passwd", "http://example.invalid/x.png"}) {
    EXPECT_FALSE(
        rules.loadResource(QTextDocument::ImageResource, QUrl(name)).isValid())
        << name;
  }
  const QVariant ok =
      rules.loadResource(QTextDocument::ImageResource, QUrl("pics/ok.png"));
  ASSERT_TRUE(ok.isValid());
  EXPECT_FALSE(QImage::fromData(ok.toByteArray()).isNull());
}

}  // namespace
}  // namespace korvane
