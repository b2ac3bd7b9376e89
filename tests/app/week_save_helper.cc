// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as a player runs it, for the test that kills it at random
// moments: the program's window on the real host, its clock ticking by
// itself (fast), its level kept in SAVES. It plays level LEVEL of DATA:
// the briefing is read at once, the first week's moves of PLAN are made
// and the level then runs by itself, its random numbers seeded alike on
// every run. Each week's close is printed on a
// line of its own ("week 2 budget ..."), flushed at once, and the level's
// end as "ended"; the program leaves at the level-end window.
// Usage: week_save_helper DATA LEVEL PLAN SAVES SETTINGS
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/level_observer.h"
#include "game/view/korvane.h"
#include "game/view/player_actions.h"
#include "game_settings.h"
#include "game_window.h"
#include "host/qt/qt_host.h"
#include "plan/plan.h"
#include "week_line.h"

namespace korvane {
namespace {

// Makes the first week's moves at the level's first moment between two
// turns, and prints every week's close.
class Player : public LevelObserver {
 public:
  Player(Korvane& game, std::vector<PlanAction> plan)
      : game_(game), plan_(std::move(plan)) {}
  void BetweenTurns() override {
    if (moved_) return;
    moved_ = true;
    for (const PlanAction& a : plan_) {
      if (a.week == 1 && a.kind == PlanAction::Kind::kBuild) {
        PlayerBuild(game_, a.name, a.row, a.column);
      }
    }
  }
  void WeekClosed(const WeekFigures& figures) override {
    std::printf("%s\n", WeekLine(figures).c_str());
    std::fflush(stdout);
  }

 private:
  Korvane& game_;
  std::vector<PlanAction> plan_;
  bool moved_ = false;
};

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fputs("usage: week_save_helper DATA LEVEL PLAN SAVES SETTINGS\n",
               stderr);
    return 2;
  }
  using namespace korvane;
  const std::string data = argv[1];
  const int level = std::atoi(argv[2]);
  std::ifstream in(argv[3]);
  const std::string plan_text((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
  QApplication app(argc, argv);
  try {
    QtHost host{DataFolder(data)};
    GameSettings settings(QString::fromLocal8Bit(argv[5]));
    GameWindow window(host, settings, data + "/rules.html", argv[4]);
    Korvane& game = window.game();
    game.InitBoard();
    // Fast, yet a week (ten ticks) is long beside a save's write.
    game.SetTickInterval(20);
    // The same game on every run: the test compares a killed run with one
    // played through. Each level begins from the seed the controller is
    // given.
    game.controller().set_seed_source([] { return uint64_t{31}; });
    Player player(game, ParsePlan(plan_text, argv[3]).actions);
    game.controller().AddObserver(&player);
    // The level's end is told before the continue save goes.
    QObject::connect(&game, &Korvane::LevelEnded, [] {
      std::puts("ended");
      std::fflush(stdout);
    });
    // The player reads the briefing at once.
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      if (modal->objectName() == "DoneLevel") std::_Exit(0);
      if (auto* ok = modal->findChild<QPushButton*>("Command1")) ok->click();
    });
    reader.start(5);
    window.show();
    QTimer::singleShot(0, &window,
                       [&] { game.PlayLevel(static_cast<int16_t>(level)); });
    app.exec();
    game.controller().RemoveObserver(&player);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
