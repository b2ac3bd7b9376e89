// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Processor time of the real game idling in a running level: the Qt host,
// its event loop and its 400 ms clock, on the offscreen platform. Prints the
// share of one core used over the measured span, for an empty board and for
// a full one.
//
//   idle_cpu [SECONDS]   (default 30)
#include <sys/resource.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "full_board_data.h"
#include "game/level_controller.h"
#include "game/view/korvane.h"
#include "game/view/player_actions.h"
#include "host/qt/qt_host.h"

namespace {

namespace fs = std::filesystem;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Measure(QApplication& app, const fs::path& data, bool full, int seconds) {
  korvane::QtHost host{korvane::DataFolder(data)};
  korvane::LevelController controller(host);
  korvane::Korvane game(host, controller);
  game.InitBoard();
  // Press "Ok" on the briefing once it shows.
  QTimer::singleShot(200, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == "Mission" && w->isVisible()) {
        w->findChild<QPushButton*>("Command1")->click();
      }
    }
  });
  double cpu0 = 0, wall0 = 0;
  QTimer::singleShot(1000, [&] {
    if (full) {
      const char* names[3] = {"Diner", "Pump", "Car Park"};
      for (int k = 0; k < 225; ++k) {
        korvane::PlayerBuild(game, names[k % 3], k / 15 + 1, k % 15 + 1);
      }
    }
    cpu0 = CpuSeconds();
    wall0 = WallSeconds();
  });
  QTimer::singleShot(1000 + seconds * 1000, [&] {
    double cpu = CpuSeconds() - cpu0, wall = WallSeconds() - wall0;
    std::printf(
        "%-12s %3d buildings: %.3f s of processor time in %.1f s: %.2f %% of a "
        "core\n",
        full ? "full board" : "empty board", game.PlacedBlocks().PlacedCount(),
        cpu, wall, 100 * cpu / wall);
    game.ShutDown();
  });
  game.StartGame();
  (void)app;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
  QApplication app(argc, argv);
  fs::path data = korvane::FullBoardData("korvane-idle-cpu");
  Measure(app, data, false, seconds);
  Measure(app, data, true, seconds);
  return 0;
}
