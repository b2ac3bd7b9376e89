// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// korvane-studio: the level writers' editor of a Korvane 5 data folder.

#include <QApplication>
#include <QSettings>
#include <QStringList>
#include <cstdio>
#include <string>

#include "studio_window.h"

namespace {

constexpr char kUsage[] =
    "Usage: korvane-studio [DIR]\n"
    "\n"
    "Korvane Studio: edit the campaign of a Korvane 5 data folder - its\n"
    "levels, their goals and the facilities they offer.\n"
    "\n"
    "  DIR         the data folder to open (default: the last one opened)\n"
    "  --help      show this text and exit\n"
    "  --version   show the version and exit\n";

}  // namespace

// Arguments are handled before QApplication exists, so --help, --version and bad options print and
// exit without starting the GUI.
int main(int argc, char** argv) {
  QString folder;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf("korvane-studio %s\n", KORVANE_VERSION);
      return 0;
    }
    // Any other argument starting with '-', a lone '-' included, is refused with exit status 2.
    if (arg.rfind("-", 0) == 0) {
      std::fprintf(stderr, "korvane-studio: unknown option '%s'\n\n%s",
                   arg.c_str(), kUsage);
      return 2;
    }
    // Each non-option argument replaces the previous one, so the last one wins.
    folder = QString::fromLocal8Bit(argv[i]);
  }
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Korvane");
  QApplication::setApplicationName("Korvane Studio");
  QApplication::setApplicationVersion(KORVANE_VERSION);
  QApplication::setDesktopFileName("korvane-studio");
  korvane::StudioWindow window;
  window.show();
  if (folder.isEmpty()) {
    // QSettings() reads under the organization and application names set above, so it has to come
    // after them.
    QStringList recent = QSettings().value("recentFolders").toStringList();
    if (!recent.isEmpty()) folder = recent.first();
  }
  // With no argument and no recent folder, the window stays open without a folder.
  if (!folder.isEmpty()) window.OpenFolder(folder);
  return QApplication::exec();
}
