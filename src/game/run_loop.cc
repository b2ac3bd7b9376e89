/*
 * Drives a level in play. RunLevel resets the week, goal and tick counters, adds the "Time" global
 * at 0, starts the timer and then loops while the run state is Go. On each turn it runs one pass
 * when the tick count ends in 0 or 5, that tick has not had its pass yet and the game is not
 * paused. RunPass clears the component bar's values and sends every live placed building through
 * five phases in a fixed order, giving the request phase to the matcher by entry number. Once
 * every goal is met, LevelWon stops the run, shows the next level's passcode in the completion
 * dialog and sets the run state to New or Quit.
 */
#include "game/run_loop.h"

#include <QLabel>
#include <QPushButton>

#include "board/game_grid.h"
#include "board/square_bar.h"
#include "components/comp_bar.h"
#include "game/korvane.h"
#include "game/outcome_dialogs.h"
#include "game/passcode.h"
#include "game/request_matcher.h"
#include "host/host.h"
#include "host/numbers.h"
#include "host/qt_text.h"

namespace korvane {

void RunLoop::RunLevel() {
  Korvane& g = game_;
  g.tick_count_ = 0;
  g.week_number_ = 1;
  g.upkeep_busy_ = 1;
  g.goals_met_ = 0;
  g.week_->setText("Week 1");
  g.comp_bar_->AddGlobal("Time");
  g.comp_bar_->SetGlobal("Time", 0);
  g.timer_->SetInterval(400);
  g.timer_->SetEnabled(true);
  g.SetRunState("Go");
  passes_ = 0;

  // No tick is -1, so the first turn at tick 0 runs a pass.
  int last_pass_tick = -1;
  while (g.run_state_ == "Go") {
    int tick = g.tick_count_;
    // The tick only moves between yields, so remembering it limits a tick that spans many turns to
    // a single pass.
    if (!g.Paused() && tick % 10 % 5 == 0 && tick != last_pass_tick) {
      last_pass_tick = tick;
      RunPass();
    }
    // This is tested on every turn, paused or not; LevelWon sets the state to Stop, which ends the
    // loop.
    if (g.goals_met_ == g.GoalCount()) LevelWon();
    g.host_.Yield(g.run_state_ == "Go");
  }
}

void RunLoop::RunPass() {
  Korvane& g = game_;
  CompBar& comps = *g.comp_bar_;
  Host& host = g.host_;
  ++passes_;
  if (g.placed_.PlacedCount() > 0) comps.ClearAll();

  // Each phase fixes its last entry when it begins: a building placed during
  // a phase is first visited by the next one.
  auto phase = [&](auto&& visit) {
    const int last = g.placed_.PlacedCount();
    for (int i = 1; i <= last; ++i) {
      PlacedBlock b = g.placed_.Entry(i);
      if (!b.erased()) visit(i, b);
      host.Yield();
    }
  };
  phase([&](int, const PlacedBlock& b) {
    comps.DoReleases(b.row, b.column, b.component, b.unit);
  });
  phase([&](int, const PlacedBlock& b) {
    int16_t index = g.game_grid_->GetIndex(b.row, b.column);
    comps.DoProds(b.row, b.column, b.component, b.unit,
                  g.square_bar_->GetName(index));
  });
  phase([&](int i, const PlacedBlock&) { g.matcher_->MatchRequests(i); });
  phase([&](int, const PlacedBlock& b) {
    comps.RunFuncs(b.row, b.column, b.component, b.unit);
  });
  phase([&](int, const PlacedBlock& b) {
    comps.DoMaximums(b.row, b.column, b.component, b.unit);
  });
}

void RunLoop::LevelWon() {
  Korvane& g = game_;
  DoneLevelDialog& done = *g.done_level_;
  g.SetRunState("Stop");
  done.Label1()->setText("Congratulations!");
  done.Label2()->setText(
      ToQString("You have completed Level " + PlainText(g.level_number_)));
  done.Label3()->setText(ToQString("Your passcode for Level " +
                                   PlainText(g.level_number_ + 1) + " is:"));
  done.Command1()->setText("Play Next Level");
  // The level after the last one of a 16-bit count ends the game too.
  if (g.level_number_ < 32767) ++g.level_number_;
  int32_t code = LevelCode(g.level_number_);
  g.timer_->SetEnabled(false);
  done.Label4()->setText(ToQString(SignedText(code)));
  g.host_.ShowModal(done);
  g.goals_met_ = 0;
  // Any text in the fifth label other than "A" sets the run state to Quit.
  g.SetRunState(done.Label5()->text() == "A" ? "New" : "Quit");
}

}  // namespace korvane
