// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// korvane: the host program. It places the game's main control in a window.
#include <QApplication>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "about_text.h"
#include "check/data_checker.h"
#include "data_location.h"
#include "game/view/korvane.h"
#include "game_settings.h"
#include "game_window.h"
#include "host/data_folder.h"
#include "host/qt/qt_host.h"
#include "level_keeper.h"
#include "level_option.h"
#include "window_scale.h"

namespace {

constexpr char kUsage[] =
    "Usage: korvane [--data DIR] [--level N] [--scale PERCENT] [--check]\n"
    "\n"
    "Korvane 5: build a roadside stop on a 15 x 15 plot into a thriving\n"
    "service area, week by week.\n"
    "\n"
    "Options:\n"
    "  --data DIR   play the data folder DIR (default: the installed data)\n"
    "  --level N    start at level N of the data folder, without its passcode\n"
    "  --scale PERCENT  draw the game at 100, 150, 200... percent (default:\n"
    "               as last chosen in the View menu, else the screen's)\n"
    "  --check      check the data folder as korvane-check does, list what\n"
    "               the game would trip over and exit (no window opens)\n"
    "  --help       show this text and exit\n"
    "  --version    show the version and licence and exit\n";

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Whether Qt will find a screen: an X or Wayland display, or a platform that
// needs none (offscreen, say). Checked before Qt starts, which would abort.
bool HasDisplay() {
  std::string platform =
      Set("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
  if (platform.rfind("xcb", 0) == 0) return Set("DISPLAY");
  if (platform.rfind("wayland", 0) == 0) return Set("WAYLAND_DISPLAY");
  if (!platform.empty()) return true;
  return Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path data;
  bool check = false;
  std::optional<int> scale;
  std::optional<std::string> level_text;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--version") {
      std::fputs(korvane::VersionText(KORVANE_VERSION).c_str(), stdout);
      return 0;
    }
    if (arg == "--check") {
      check = true;
    } else if (arg == "--scale" && i + 1 < argc) {
      scale = korvane::ParseScalePercent(argv[++i]);
      if (!scale) {
        std::fprintf(stderr,
                     "korvane: --scale takes a percent from 50 to 400\n");
        return 2;
      }
    } else if (arg == "--level" && i + 1 < argc) {
      level_text = argv[++i];
    } else if (arg == "--data" && i + 1 < argc) {
      data = argv[++i];
    } else if (arg.rfind("--data=", 0) == 0) {
      data = arg.substr(7);
    } else {
      std::fprintf(stderr, "korvane: unknown option '%s'\n\n%s", arg.c_str(),
                   kUsage);
      return 2;
    }
  }
  if (data.empty()) {
    data =
        korvane::DefaultDataFolder(korvane::ProgramFile(argv[0]), std::getenv);
  }
  if (!std::filesystem::is_directory(data)) {
    std::fprintf(stderr, "korvane: the data folder %s does not exist.\n",
                 data.string().c_str());
    return check ? 2 : 1;
  }
  if (check) {
    return korvane::ReportCheck(korvane::DataFolder(data), stdout);
  }
  int16_t start_level = 0;  // the level asked for; 0 when none is
  if (level_text) {
    auto level = korvane::LevelOption(korvane::DataFolder(data), *level_text);
    if (const std::string* error = std::get_if<std::string>(&level)) {
      std::fprintf(stderr, "korvane: %s\n", error->c_str());
      return 2;
    }
    start_level = std::get<int16_t>(level);
  }
  if (!HasDisplay()) {
    std::fputs(
        "korvane: no display is available; start it from a desktop session.\n",
        stderr);
    return 1;
  }

  // The scale: from --scale for this run, else as last chosen. A scale
  // chosen in the game (or fitting a resized window) ends the application's
  // event loop; it starts again at the new scale, and the new window plays
  // the level in play on where the old one left it.
  const int chosen =
      scale ? *scale
            : korvane::GameSettings().ScalePercent(korvane::kScaleScreen);
  bool fit_screen = !scale && chosen == korvane::kScaleFit;
  int percent = fit_screen ? korvane::kScaleScreen : chosen;
  std::optional<korvane::GameWindow::Handover> handover;
  // A scale asked for that does not fit the screen: the largest that fits
  // is used, and the View menu says so (0: none).
  int too_large = 0;
  bool offer_kept = true;
  for (;;) {
    korvane::ApplyScale(percent);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Korvane 5");
    QApplication::setApplicationVersion(KORVANE_VERSION);
    korvane::QtHost host{korvane::DataFolder(data)};
    korvane::GameSettings settings;
    // A level left unfinished is kept in the player's own data folder.
    const std::filesystem::path saves =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            .toStdString();
    korvane::GameWindow window(host, settings, data / "rules.html", saves);
    if (scale && !handover) window.set_fitting(false);
    if (fit_screen) {
      // Fitting starts at the largest scale at which the window fits its
      // screen.
      fit_screen = false;
      const int fit = window.FitScreenScale();
      if (fit != korvane::ScaleInUse() && !korvane::ScaleSetByEnvironment()) {
        percent = fit;
        continue;
      }
    } else if (percent != korvane::kScaleScreen &&
               !korvane::ScaleSetByEnvironment()) {
      const int largest = window.FitScreenScale();
      if (korvane::ScaleInUse() > largest) {
        if (too_large == 0) {
          too_large = percent;
          if (scale) {
            std::fprintf(stderr,
                         "korvane: %d %% is too large for this screen; the "
                         "game is drawn at %d %%\n",
                         percent, largest);
          }
        }
        percent = largest;
        continue;
      }
    }
    if (too_large != 0) window.set_scale_too_large(too_large);
    korvane::Korvane* game = &window.game();
    game->InitBoard();

    // The game may ask to quit from inside a running level; the window
    // closes and the event loop ends once the level's flow has returned.
    QObject::connect(
        game, &korvane::Korvane::QuitGame, &window,
        [&] {
          game->ShutDown();
          window.close();
          QApplication::quit();
        },
        Qt::QueuedConnection);
    QObject::connect(&app, &QApplication::lastWindowClosed, game,
                     &korvane::Korvane::ShutDown);
    if (handover) window.TakeOver(*handover);
    window.show();
    if (handover && handover->level) {
      QTimer::singleShot(0, &window, [&] { window.ResumeHandedOver(); });
    } else if (start_level > 0) {
      // The level asked for on the command line, as an accepted code
      // starts it (a kept level is replaced only if the player agrees).
      offer_kept = false;
      QTimer::singleShot(0, &window,
                         [game, n = start_level] { game->PlayLevel(n); });
      start_level = 0;
    } else if (offer_kept) {
      // The title screen offers the level kept from the last run.
      // Fitting may start the application again at another scale before
      // the player has answered: the offer is made again then.
      QTimer::singleShot(0, &window, [&] {
        window.keeper().OfferContinue();
        if (!window.rescale()) offer_kept = false;
      });
    }
    const int status = app.exec();
    if (!window.rescale()) return status;
    percent = *window.rescale();
    too_large = 0;
    handover = window.handover();
  }
}
