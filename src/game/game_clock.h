// The clock: the handler of Timer1's tick while a level runs.
//
// Every tick that passes the gate (the run state is "Go" and the game is not
// paused) counts, publishes "Time", shows the chosen component's price,
// recounts the buildings and the five patron weights, and refreshes each
// building's picture. Every tenth tick, from the fifth on, closes a week:
// the week's income less its operating cost goes to the budget, the patrons
// are counted, the goals are tested, then the police raid and the week
// limit, in that order. Now and then it plays an engine sound while patrons
// are about.
//
// Totals that go into whole-number targets (patrons, goals, suspicion, the
// budget) saturate at the target's limits instead of wrapping.
#ifndef KORVANE_GAME_GAME_CLOCK_H_
#define KORVANE_GAME_GAME_CLOCK_H_

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace korvane {

class Korvane;

class GameClock {
 public:
  explicit GameClock(Korvane& game) : game_(game) {}

  void Tick();
  void UpdatePatronWeights();

  // Called at each week boundary once the goals are counted, before the
  // raid and time tests: the level simulator prints its rows there.
  void set_week_observer(std::function<void()> observer) {
    week_observer_ = std::move(observer);
  }

  const std::array<double, 4>& PatronWeights() const { return weights_; }
  // What the clock took at the last week boundary: for the level simulator.
  double last_income() const { return last_income_; }
  double last_opcost() const { return last_opcost_; }
  double last_suspect() const { return last_suspect_; }

 private:
  void RefreshPictures();
  void CloseWeek();
  void EndLevel(const char* heading, const char* line);
  void PlayEngineSound();

  Korvane& game_;
  std::array<double, 4> weights_{};
  double last_income_ = 0;
  double last_opcost_ = 0;
  double last_suspect_ = 0;
  std::function<void()> week_observer_;
};

}  // namespace korvane

#endif  // KORVANE_GAME_GAME_CLOCK_H_
