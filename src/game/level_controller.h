// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LevelController: one game, without a window. It owns the component
// engine, the square catalogue and the level session, and runs the flow
// around them: the catalogue, starting a level, the run loop with its
// passes and the clock's ticks, the week close, the level's end and what
// follows it (the next level, the same level again, the end of the game,
// quitting), and the player's actions.
//
// Protocol:
//   1. Make the controller on a CoreHost, with a LevelClock for a clock
//      that ticks by itself (the game's timer), or none for a virtual clock
//      that ticks once between every two turns (the simulator, the plan
//      search, the benchmarks). Add the observers; set the decisions when a
//      player is there to make them. A view that shows the game (the main
//      control) plugs its clock, observer and decisions into a controller
//      its owner keeps, and takes them out again when it goes.
//   2. Request(level) starts a level and plays on until the flow stops: the
//      level is read (LevelShown) and, with decisions, briefed (Brief); its
//      run loop then runs a simulation pass on each turn that one is due
//      and tests the goals; between two turns the observers hear
//      BetweenTurns (a driver acts or saves there) and the queued actions
//      are applied; then the loop waits for the clock (a host's yield, or
//      the virtual clock's tick). A level's end is told to the observers
//      (LevelEnded) and, with decisions, the player's choice sets the run
//      state: "New" plays the next or the same level, "Quit" ends the game
//      (GameEnded). Past the last level the decisions say whether the game
//      starts over at level 1. Without decisions the flow stops after the
//      level. Play(n) asks for level n; a request can also carry a save
//      opened beside the game, which takes the place of the level in play
//      and is played on where it was left, unbriefed.
//   3. Levels follow one another in one flow, never one inside another. A
//      request that comes while a flow runs (from inside a yield, or from
//      the briefing) stops the running level's clock and loop: its pass or
//      tick goes no further than its next yield, the loop returns, the old
//      level's buildings are removed (BuildingsRemoved), and only then does
//      the flow start the requested level. RestartLevel() does the same for
//      the level in play, as its loop sees it.
//   4. Quit() (the player leaves) and EndRun() (the host shut the game
//      down, or a driver played as far as it meant to) end the flow: the
//      level's loop ends at its next yield and no level starts after it. A
//      later request starts afresh.
//   5. PlayRestored() plays on a level the caller restored into the
//      session itself (a save), and what follows it.
//   6. The player's actions (Build, Destroy, Inspect, Choose, Pause,
//      Resume) name what they act on and return their outcome, which the
//      observers hear too (Acted). Queue() keeps an action until the loop is
//      next between two turns, where nothing of a pass or a tick is half
//      done; WhenBetweenTurns() does the same for any work.
//   A driver that keeps its own pace (a benchmark's weeks, the forecast's
//   trials) uses Load, BeginRun and Step in place of Play: the same loop,
//   one turn at a time.
#ifndef KORVANE_GAME_LEVEL_CONTROLLER_H_
#define KORVANE_GAME_LEVEL_CONTROLLER_H_

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/square_catalogue.h"
#include "components/component_engine.h"
#include "game/action_result.h"
#include "game/level_clock.h"
#include "game/level_decisions.h"
#include "game/level_observer.h"
#include "game/level_session.h"
#include "game/opened_level.h"
#include "game/player_action.h"

namespace korvane {

class CoreHost;

// A level the flow is asked to start: level `number` from its beginning, or
// a saved level, played on where it was left: the one in `opened` (read and
// checked beside the game by OpenSavedLevel), which takes the place of the
// level in play when the flow starts it, or, without one, the level the
// caller restored into the session itself.
struct LevelRequest {
  int16_t number = 0;
  bool saved = false;
  std::shared_ptr<OpenedLevel> opened;
};

class LevelController {
 public:
  // With `clock` null the controller's clock is virtual.
  explicit LevelController(CoreHost& host, LevelClock* clock = nullptr);
  LevelController(const LevelController&) = delete;
  LevelController& operator=(const LevelController&) = delete;

  // Observers hear of events in the order they were added.
  void AddObserver(LevelObserver* observer);
  void RemoveObserver(LevelObserver* observer);
  void set_decisions(LevelDecisions* decisions) { decisions_ = decisions; }
  LevelDecisions* decisions() const { return decisions_; }
  // The clock a view brings (null: the virtual clock). Set it while no run
  // loop runs, or after EndRun, when the loop no longer waits for it.
  void set_clock(LevelClock* clock) { clock_ = clock; }
  LevelClock* clock() const { return clock_; }

  // The engine and the squares stay the controller's until Adopt puts an
  // opened level's in their place.
  ComponentEngine& engine() { return *engine_; }
  const ComponentEngine& engine() const { return *engine_; }
  SquareCatalogue& squares() { return *squares_; }
  const SquareCatalogue& squares() const { return *squares_; }
  LevelSession& session() { return *session_; }
  const LevelSession& session() const { return *session_; }
  CoreHost& host() { return host_; }

  // ---- The flow ----
  // Reads the catalogue once; DataError when it cannot be read.
  void ReadCatalogue() { session_->ReadCatalogue(); }
  // Starts the level `request` names and plays on until the flow stops; a
  // flow under way first ends its level's loop (see the protocol).
  void Request(LevelRequest request);
  // Plays level n and what follows it, until the flow stops.
  void Play(int16_t n) { Request({n, false, nullptr}); }
  // Plays on the level restored into the session, and what follows it.
  void PlayRestored() { Request({0, true, nullptr}); }
  // The player restarts the level in play: the run state becomes "New",
  // and a running loop ends and starts the same level again. With no loop
  // running nothing starts.
  void RestartLevel() { SetRunState(RunState::kNew); }
  // The player leaves the game: the flow ends (GameEnded).
  void Quit();
  // Ends the run loop and the flow; nothing follows.
  void EndRun();
  bool Going() const { return session_->run_state() == RunState::kGo; }
  // True while a flow (Play, PlayRestored) is under way.
  bool InFlow() const { return flow_depth_ > 0; }
  // True while the run loop is between two turns.
  bool BetweenTurnsNow() const { return between_turns_; }
  // True when the level being started or played came from a save; the
  // engine, the squares and the session may be new ones then (Adopt).
  bool FromSave() const { return from_save_; }

  // Where each level's random numbers begin. With a source, every level
  // started (not a save) seeds the host's numbers afresh with the seed it
  // draws (the game's, from the time), which a replay keeps; without one
  // they run on from the host's seed (the simulator's --seed).
  void set_seed_source(std::function<uint64_t()> draw) {
    seed_source_ = std::move(draw);
  }
  const std::function<uint64_t()>& seed_source() const { return seed_source_; }
  // The seed the level in play began with, when a source gave it.
  std::optional<uint64_t> level_seed() const { return level_seed_; }

  // The clock's tick: a clock that ticks by itself calls it.
  void Tick();
  // When the last tick began: the run's yield count then.
  uint64_t tick_at() const { return tick_at_; }
  // The interval a clock of its own is started with (400 ms unless set).
  int tick_interval() const { return tick_interval_; }
  void set_tick_interval(int milliseconds) { tick_interval_ = milliseconds; }

  // ---- At a driver's own pace ----
  // Reads the catalogue and level n, and tells LevelShown; tells
  // LevelFailed and returns false when they cannot be read.
  bool Load(int16_t n);
  // The first week of the loaded level: the clock at 0, the run state Go.
  void BeginRun() { session_->BeginRun(); }
  // One turn of the run loop and what follows it until the next turn: the
  // moment between turns, then the virtual clock's tick and the moment
  // after it (or the wait for a clock of its own). False once the level no
  // longer runs.
  bool Step();
  // What the board as it stands makes of `rounds` rounds of the clock's
  // count of the buildings, each followed by a pass, with the clock
  // standing still: the patron count, the income and the operating cost a
  // week's close would take then.
  WeekTotals SettledWeek(int rounds);
  // Forgets the catalogue and the level: a new session over the same
  // engine and squares (whose tables are kept, not made again).
  void ResetSession();
  // Puts a saved level opened beside this game (OpenSavedLevel) in the
  // place of its own: the opened engine, squares and session become the
  // controller's, and the host takes the save's random generator. Only
  // while no run loop runs (between a loop's end and the next start); what
  // kept the old engine or squares (the views) takes the new ones when the
  // observers hear ModelReplaced.
  void Adopt(OpenedLevel opened);

  // ---- The player ----
  ActionResult Build(int row, int column, int component, int tag = 0);
  ActionResult Destroy(int row, int column, int tag = 0);
  ActionResult Inspect(int row, int column, int tag = 0);
  ActionResult Choose(int component, int tag = 0);
  ActionResult Pause(int tag = 0);
  ActionResult Resume(int tag = 0);
  // Turns the sound on or off. Engine sounds draw on the level's random
  // numbers while it is on, so a replay keeps the switch.
  ActionResult SetSound(bool on, int tag = 0);
  // Takes up the Destroy or the Info tool: the toolbox's choice is put
  // down, and the next click on a building destroys or inspects it.
  ActionResult DestroyTool(int tag = 0);
  ActionResult InfoTool(int tag = 0);
  ActionResult Apply(const PlayerAction& action);
  // Applies `action` when the loop is next between two turns (at once when
  // it is, or when no level runs).
  void Queue(const PlayerAction& action);
  // The same for any work.
  void WhenBetweenTurns(std::function<void()> act);
  // Keeps `act` for the next moment between two turns, or the end of the
  // loop that runs or is about to run, whatever the moment now.
  void Defer(std::function<void()> act) { queued_.push_back(std::move(act)); }

 private:
  enum class Start { kStarted, kFailed, kQuit, kStartOver };
  // Plays levels one after the other from `first` until the flow stops.
  void PlayFrom(LevelRequest first);
  // Reads level n and briefs the player, or, past the last level, asks
  // whether the game starts over; says what the flow is to do next.
  Start StartLevel(int16_t n);
  // Restores a saved level and shows it as it was left.
  Start StartSaved(const LevelRequest& request);
  // Runs the loop of the level in the session until it ends: from its
  // first week, or, `resumed`, from the turn its save was taken at. The
  // level's end is decided (with decisions) but not followed: the flow
  // acts on the run state it leaves.
  void RunLevel(bool resumed);
  void RemoveBuildings();
  void StopClock();
  void SetRunState(RunState state);
  void AtBetweenTurns();
  void RunQueued();
  void EndLevel(LevelOutcome outcome, bool second);
  bool ValidComponent(int component) const;
  ActionResult Told(const PlayerAction& action, ActionResult result);
  template <typename Event>
  void Tell(Event&& event) {
    // An observer may leave while it hears: walk a copy.
    const std::vector<LevelObserver*> observers = observers_;
    for (LevelObserver* o : observers) event(*o);
  }

  CoreHost& host_;
  LevelClock* clock_;
  std::unique_ptr<ComponentEngine> engine_;
  std::unique_ptr<SquareCatalogue> squares_;
  std::unique_ptr<LevelSession> session_;
  std::vector<LevelObserver*> observers_;
  LevelDecisions* decisions_ = nullptr;
  int flow_depth_ = 0;  // flows and run loops under way
  // A level asked for while a flow runs, started once its loop returns.
  std::optional<LevelRequest> pending_;
  // Set once the game is ending: no level starts after it.
  bool closing_ = false;
  bool from_save_ = false;
  bool between_turns_ = false;
  std::deque<std::function<void()>> queued_;
  int tick_interval_ = 400;
  uint64_t tick_at_ = 0;
  std::function<uint64_t()> seed_source_;
  std::optional<uint64_t> level_seed_;
};

}  // namespace korvane

#endif  // KORVANE_GAME_LEVEL_CONTROLLER_H_
