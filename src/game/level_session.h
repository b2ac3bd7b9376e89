// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A level in play: the rules of the game, without a window.
//
// The session holds everything that decides what happens next: the level
// catalogue and the level's data, the budget, the tick and week counts, the
// goals met, the patron count and weights, the building table and the map
// of the board's grounds, the pause flag, the tool modes, the run state and
// the outcome. It reaches time, sound and randomness only through its
// CoreHost, the components through a ComponentEngine and the grounds
// through a SquareCatalogue, so it runs in a plain process as well as
// behind the game's window.
//
// Protocol, as a driver (the Korvane control, the level simulator, a test)
// runs a level:
//   ReadCatalogue() once, then LoadLevel(n) reads level n and its board (a
//   data error leaves nothing of the level and is thrown on), BeginRun()
//   sets the clock to the first week and the run state to Go. Then, while
//   the run state is Go: Turn() runs a simulation pass when one is due and
//   says whether the level is won; Tick() at every clock tick says whether
//   a week closed or the level ended, and how. Between those the player
//   acts: Build, Destroy, the tool modes, pause and sound. (A
//   LevelController runs this protocol for the game and every tool.)
//   A pass yields to the host after every building; when the run state
//   leaves Go during a yield (another level was asked for, the player
//   quit), the pass stops there and nothing more of the level acts.
#ifndef KORVANE_GAME_LEVEL_SESSION_H_
#define KORVANE_GAME_LEVEL_SESSION_H_

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/board_side.h"
#include "components/unit_roster.h"
#include "expr/var_table.h"
#include "game/action_result.h"
#include "game/building_table.h"
#include "game/level_catalogue.h"
#include "game/level_file.h"
#include "game/request_matcher.h"
#include "host/data_fingerprint.h"

namespace korvane {

class ComponentEngine;
class CoreHost;
class SquareCatalogue;

// "Go!" before any level has run; "Go" while one runs; the others end a
// level's loop: "New" starts the next or the same level, "Quit" quits,
// "Stop" and "End" only stop.
enum class RunState { kReady, kGo, kStop, kNew, kQuit, kEnd };
const char* RunStateText(RunState state);

enum class LevelOutcome { kNone, kWon, kRaided, kOutOfTime };

struct TickResult {
  enum class Kind { kIgnored, kTicked, kWeekClosed, kLevelEnded };
  Kind kind = Kind::kIgnored;
  // With kLevelEnded: raided or out of time (a win ends a turn, not a tick).
  LevelOutcome outcome = LevelOutcome::kNone;
  // A raid in the week the time ran out: the level's end is told twice,
  // the raid first.
  bool also_out_of_time = false;
};

// What a week's close takes from the buildings' totals: the patron count
// (the whole part of the "Patrons" total), the income and the operating
// cost, whose difference moves the budget.
struct WeekTotals {
  int16_t patrons = 0;
  double income = 0;
  double opcost = 0;
  bool operator==(const WeekTotals&) const = default;
};

// What the run loop carries from one turn to the next besides the
// buildings, the components' units and the variables: the counts, the
// money, the flags of the player and of the loop. The session keeps its
// state in one, and a saved level keeps a copy of it.
struct CarriedState {
  int16_t level_number = 0;
  int16_t played_level = 0;
  RunState run_state = RunState::kReady;
  LevelOutcome outcome = LevelOutcome::kNone;
  int32_t passcode = 0;
  int32_t budget = 0;
  int32_t tick_count = 0;
  int32_t week_number = 0;
  int16_t goals_met = 0;
  int16_t patron_count = 0;
  std::array<double, 4> weights{};
  double last_income = 0;
  double last_opcost = 0;
  double last_suspect = 0;
  int32_t last_pass_tick = -1;
  int32_t passes = 0;
  bool paused = false;
  bool sound_on = false;
  bool sound_primed = false;
  int16_t erase_mode = 0;
  int16_t info_mode = 0;
  bool operator==(const CarriedState&) const = default;
};

class LevelSession {
 public:
  LevelSession(CoreHost& host, ComponentEngine& engine,
               SquareCatalogue& squares);

  // ---- Levels ----
  // Reads the catalogue if it has not been read; DataError when it cannot
  // be (it is read again next time).
  void ReadCatalogue();
  bool CatalogueRead() const { return catalogue_read_; }
  const LevelCatalogue& catalogue() const { return catalogue_; }

  // The level number the flow plays; a win moves it on.
  int16_t LevelNumber() const { return state_.level_number; }
  void SetLevelNumber(int16_t n) { state_.level_number = n; }
  // The level whose run ended last (a win has moved LevelNumber on).
  int16_t PlayedLevel() const { return state_.played_level; }

  // Empties the engine, the squares and the buildings, then reads level n:
  // its components, the patron globals, the budget and the board. On a data
  // error everything is emptied again and the error is thrown on.
  void LoadLevel(int16_t n);
  // Forgets the level's buildings (the engine keeps its units until the
  // next load).
  void RemoveBuildings() {
    placed_.Clear();
    ++board_version_;
  }
  const LevelData& level() const { return level_; }
  // Every data file the loaded level read (the catalogue, the level file,
  // its components, its board and its grounds), with the fingerprint its
  // bytes had when the level was loaded; empty when no level is loaded.
  const std::vector<DataPrint>& DataPrints() const { return prints_; }
  // The ground under (row, column): the square index of the board file, 0
  // off the board.
  int16_t BoardLayout(int row, int column) const;
  // The name of the ground under (row, column), "" where there is none.
  std::string GroundName(int row, int column) const;
  // Whether the ground under (row, column) takes component c of the level.
  bool GroundTakes(int row, int column, int c) const;
  // The name of component c of the level, "" for one it lacks.
  std::string ComponentName(int c) const;

  // ---- Running ----
  // The first week of a level: the clock at 0, the run state Go.
  void BeginRun();
  // Whether the loaded level's run has begun (or a saved one was restored):
  // until then the counts and readings are those of the last run.
  bool RunBegun() const { return run_begun_; }
  // One turn of the run loop: a pass when one is due (the tick count at 0 or
  // 5 modulo 10, not paused, not yet run at this tick); then the goals test.
  // Returns true when the level was won (the run state is then Stop, the
  // outcome kWon and the level number that of the next level).
  bool Turn();
  // The simulation pass and its phases over the placed buildings.
  void RunPass();
  // A tick of the clock.
  TickResult Tick();
  // What every tick does first: counts the standing buildings of each
  // component and sums the patron weights, each further building of a kind
  // adding less (its repeat factor), and publishes both to the components.
  void UpdatePatronWeights();
  // The patron count a week boundary would take now: the whole part of the
  // buildings' "Patrons" total.
  int16_t CountPatrons() const;
  // The patron count, the income and the operating cost a week boundary
  // would take now.
  WeekTotals CountWeek() const;

  // ---- Yields ----
  // Hands control to the host, to handle what is pending (the player's
  // clicks, the clock's timer); with `wait`, between two turns, until
  // something comes. Every yield of a run is counted from the run's start,
  // once as it begins and once as it ends, so that whatever happened inside
  // a yield, nested in another or not, has a place of its own in the count:
  // where a replay puts it.
  void YieldToHost(bool wait = false);
  uint64_t yield_count() const { return yields_; }
  // The virtual clock's wait between two turns: counted as a yield, with
  // what the clock does then (its tick) inside it, but no host to yield to.
  void CountedWait(const std::function<void()>& inside) {
    ++yields_;
    inside();
    ++yields_;
  }
  // Hears every yield as it begins, before the host handles what is
  // pending (a replay acts there); `wait` as given to YieldToHost.
  void set_yield_listener(std::function<void(bool wait)> listener) {
    yield_listener_ = std::move(listener);
  }

  RunState run_state() const { return state_.run_state; }
  void SetRunState(RunState state) { state_.run_state = state; }
  LevelOutcome outcome() const { return state_.outcome; }
  // The passcode shown at the level's end: of the next level after a win,
  // of this level after a loss.
  int32_t passcode() const { return state_.passcode; }

  // ---- The player ----
  // Builds component c of the level on (row, column): kDone, or the
  // refusal.
  ActionResult Build(int16_t row, int16_t column, int16_t component);
  // Destroys the building on entry n (waiting while the clock counts one);
  // false when the entry is not live.
  bool DestroyEntry(int n);
  bool Paused() const { return state_.paused; }
  void SetPaused(bool paused) { state_.paused = paused; }
  bool SoundOn() const { return state_.sound_on; }
  void SetSoundOn(bool on) { state_.sound_on = on; }
  // Sets sound before the first level, which otherwise turns it on: a
  // player's kept choice.
  void PrimeSound(bool on) {
    state_.sound_on = on;
    state_.sound_primed = true;
  }
  // The tool flags hold 1 for on and -1 for off.
  int16_t EraseMode() const { return state_.erase_mode; }
  int16_t InfoMode() const { return state_.info_mode; }
  void ChooseErase();
  void ChooseInfo();
  void ToolsOff();
  // Plays a sound when sound is on.
  void PlaySoundIfOn(const std::string& file);

  // ---- State ----
  int32_t BudgetAmount() const { return state_.budget; }
  int16_t PatronCount() const { return state_.patron_count; }
  int32_t TickCount() const { return state_.tick_count; }
  int32_t WeekNumber() const { return state_.week_number; }
  int16_t GoalsMet() const { return state_.goals_met; }
  int16_t GoalCount() const {
    return static_cast<int16_t>(level_.goals.size());
  }
  int16_t UpkeepBusy() const { return upkeep_busy_; }
  // The components the level file lists.
  int ComponentCount() const {
    return static_cast<int>(level_.components.size());
  }
  const BuildingTable& PlacedBlocks() const { return placed_; }
  const std::array<double, 4>& PatronWeights() const { return state_.weights; }
  // What the clock took at the last week boundary.
  double last_income() const { return state_.last_income; }
  double last_opcost() const { return state_.last_opcost; }
  double last_suspect() const { return state_.last_suspect; }
  // What the last week boundary read of each goal, in the level's order:
  // the quantity's total and whether it passed the threshold. Empty until
  // the first boundary of a run.
  struct GoalReading {
    int16_t total = 0;
    bool met = false;
  };
  const std::vector<GoalReading>& goal_readings() const {
    return goal_readings_;
  }
  // The goals' readings of a restored level: each goal's total as its last
  // week's close took it (none before the first close).
  void RestoreGoalTotals(const std::vector<int16_t>& totals);
  // Goal i's threshold (0-based), nothing when it is not a number.
  std::optional<double> GoalLimit(int i) const;
  int passes() const { return state_.passes; }
  // The price of component c of the level, 0 for one it lacks.
  double Price(int c) const;

  // The state a saved level keeps: the session's own, which a save writes
  // and reads as it stands. Restoring it is only for between turns, with
  // the level of the save loaded; the buildings replace the table.
  const CarriedState& Carried() const { return state_; }
  void RestoreCarried(const CarriedState& state, const BuildingTable& placed);

  ComponentEngine& engine() { return engine_; }
  const ComponentEngine& engine() const { return engine_; }
  const SquareCatalogue& squares() const { return squares_; }
  CoreHost& host() { return host_; }
  const CoreHost& host() const { return host_; }

 private:
  void ReadLevel(const std::string& path);
  void ReadBoard(const std::string& path);
  void Unload();
  void TakePrints(const std::string& level_path);
  void CloseWeek();
  void EndLevel(LevelOutcome outcome);
  bool also_out_of_time_ = false;
  bool run_begun_ = false;
  void PlayEngineSound();
  bool Going() const { return state_.run_state == RunState::kGo; }
  // What a component means to the clock, looked up again when the table's
  // names change (a level loaded or a global added).
  struct ClockComp {
    std::string total;  // "T" and the code: its count of buildings
    VarTable::Handle total_place;
    bool car_park = false;
  };
  std::vector<ClockComp>& ClockComps();

  CoreHost& host_;
  ComponentEngine& engine_;
  SquareCatalogue& squares_;
  RequestMatcher matcher_;

  LevelCatalogue catalogue_;
  bool catalogue_read_ = false;
  // The counts, the money and the flags that a save keeps.
  CarriedState state_;
  LevelData level_;
  std::array<std::array<int16_t, kBoardSide>, kBoardSide> layout_{};
  std::vector<DataPrint> prints_;

  int16_t upkeep_busy_ = 1;
  std::vector<GoalReading> goal_readings_;
  // Goal g's reading of `total`: met when the total is above its threshold.
  GoalReading ReadGoal(std::size_t g, int16_t total) const;

  // The clock's names, found once per change of the tables rather than
  // every tick.
  std::vector<ClockComp> clock_comps_;
  uint64_t clock_generation_ = ~uint64_t{0};
  std::array<VarTable::Handle, 5> patron_places_;
  VarTable::Handle time_place_;
  mutable AttbTotal opcost_total_{"Opcost"};
  mutable AttbTotal income_total_{"Income"};
  mutable AttbTotal patrons_total_{"Patrons"};
  mutable AttbTotal suspect_total_{"Suspect"};
  std::vector<AttbTotal> goal_totals_;  // the level's goals, in order
  // The sums of the last count of the buildings (UpdatePatronWeights),
  // which the next tick takes as they are while the board stands still.
  struct WeightsCount {
    uint64_t board = ~uint64_t{0};  // board_version_ when counted
    uint64_t names = ~uint64_t{0};  // clock_generation_ when counted
    std::vector<int16_t> entries;   // the component counted per entry, or 0
    std::array<double, 4> weights{};
    double divisor = 0.5;
    std::vector<int> earlier;   // per component: its buildings counted - 1
    std::vector<double> units;  // per component: its buildings counted
  };
  WeightsCount weights_count_;
  // Changes with every change of the building table.
  uint64_t board_version_ = 0;
  uint64_t yields_ = 0;
  std::function<void(bool)> yield_listener_;

  BuildingTable placed_;
};

}  // namespace korvane

#endif  // KORVANE_GAME_LEVEL_SESSION_H_
