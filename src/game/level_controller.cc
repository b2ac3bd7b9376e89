// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/level_controller.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "board/board_side.h"
#include "components/comp_record.h"
#include "game/media_names.h"
#include "host/core_host.h"

namespace korvane {

LevelController::LevelController(CoreHost& host, LevelClock* clock)
    : host_(host),
      clock_(clock),
      engine_(std::make_unique<ComponentEngine>(host)),
      squares_(std::make_unique<SquareCatalogue>()) {
  ResetSession();
}

void LevelController::ResetSession() {
  session_.reset();
  session_ = std::make_unique<LevelSession>(host_, *engine_, *squares_);
}

void LevelController::Adopt(OpenedLevel opened) {
  // The old session goes before the engine and squares it works on.
  session_ = std::move(opened.session);
  engine_ = std::move(opened.engine);
  squares_ = std::move(opened.squares);
  host_.random() = opened.random;
  Tell([](LevelObserver& o) { o.ModelReplaced(); });
}

void LevelController::AddObserver(LevelObserver* observer) {
  observers_.push_back(observer);
}

void LevelController::RemoveObserver(LevelObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer),
                   observers_.end());
}

// ---- The flow ----

namespace {

// Counts the flows under way while one runs.
class FlowDepth {
 public:
  explicit FlowDepth(int& depth) : depth_(depth) { ++depth_; }
  ~FlowDepth() { --depth_; }
  FlowDepth(const FlowDepth&) = delete;
  FlowDepth& operator=(const FlowDepth&) = delete;

 private:
  int& depth_;
};

}  // namespace

void LevelController::Request(LevelRequest request) {
  if (!request.saved) session_->SetLevelNumber(request.number);
  if (InFlow()) {
    // A level is under way: its loop and clock end first, and the flow
    // that runs it starts the requested level once the loop has returned,
    // so that the old level's buildings and units go together. The old
    // level's pass or tick stops at its next yield.
    pending_ = std::move(request);
    StopClock();
    SetRunState(RunState::kStop);
    return;
  }
  // A request from outside starts afresh what a quit or a shutdown ended.
  closing_ = false;
  // A level restored into the session keeps its buildings.
  if (!request.saved || request.opened) RemoveBuildings();
  PlayFrom(std::move(request));
}

void LevelController::Quit() {
  closing_ = true;
  StopClock();
  SetRunState(RunState::kStop);
  Tell([](LevelObserver& o) { o.GameEnded(GameEnd::kQuit); });
}

// Each level the flow starts (a request, "New" after a level's end, the
// start over past the last level) starts once the loop before it has
// returned, so that no step of the old loop touches the new level's
// buildings.
void LevelController::PlayFrom(LevelRequest first) {
  FlowDepth depth(flow_depth_);
  std::optional<LevelRequest> next = std::move(first);
  while (next && !closing_) {
    const LevelRequest request = std::move(*next);
    next.reset();
    pending_.reset();
    const Start start =
        request.saved ? StartSaved(request) : StartLevel(request.number);
    if (start == Start::kStarted && !pending_ && !closing_) {
      RunLevel(request.saved);
    }
    if (pending_ && !closing_) {
      // A request came meanwhile.
      RemoveBuildings();
      next = std::move(pending_);
      continue;
    }
    switch (start) {
      case Start::kStarted:
        if (session_->run_state() == RunState::kNew) {
          RemoveBuildings();
          next = LevelRequest{session_->LevelNumber(), false, nullptr};
        } else if (session_->run_state() == RunState::kQuit) {
          StopClock();
          Tell([](LevelObserver& o) { o.GameEnded(GameEnd::kQuit); });
        }
        break;
      case Start::kStartOver:
        session_->SetLevelNumber(1);
        next = LevelRequest{1, false, nullptr};
        break;
      case Start::kFailed:
      case Start::kQuit:
        break;
    }
  }
}

LevelController::Start LevelController::StartLevel(int16_t n) {
  from_save_ = false;
  level_seed_.reset();
  if (seed_source_) {
    level_seed_ = seed_source_();
    host_.SeedRandom(*level_seed_);
  }
  try {
    session_->ReadCatalogue();
  } catch (const std::exception& e) {
    Tell([&](LevelObserver& o) { o.LevelFailed(e.what()); });
    return Start::kFailed;
  }
  if (n > session_->catalogue().LevelCount) {
    // Past the last level the game is over.
    if (decisions_ != nullptr && decisions_->StartOver()) {
      return Start::kStartOver;
    }
    StopClock();
    const GameEnd how = decisions_ != nullptr ? GameEnd::kQuit : GameEnd::kOver;
    Tell([how](LevelObserver& o) { o.GameEnded(how); });
    return Start::kQuit;
  }
  try {
    session_->LoadLevel(n);
  } catch (const std::exception& e) {
    StopClock();
    SetRunState(RunState::kStop);
    Tell([&](LevelObserver& o) { o.LevelFailed(e.what()); });
    return Start::kFailed;
  }
  Tell([n](LevelObserver& o) { o.LevelShown(n); });
  // What heard of the level may have asked for another, or ended the game.
  if (pending_ || closing_) return Start::kFailed;
  if (decisions_ != nullptr) decisions_->Brief(n);
  return Start::kStarted;
}

LevelController::Start LevelController::StartSaved(
    const LevelRequest& request) {
  from_save_ = true;
  level_seed_.reset();
  if (request.opened) {
    // An opened level takes the game's place once: a request kept twice
    // finds it taken.
    if (request.opened->session == nullptr) return Start::kFailed;
    Adopt(std::move(*request.opened));
  }
  const int16_t level = session_->PlayedLevel();
  Tell([level](LevelObserver& o) { o.LevelShown(level); });
  // The player has read the briefing: the level goes on at once.
  return pending_ || closing_ ? Start::kFailed : Start::kStarted;
}

void LevelController::RemoveBuildings() {
  const int count = session_->PlacedBlocks().PlacedCount();
  if (count == 0) return;
  session_->RemoveBuildings();
  Tell([count](LevelObserver& o) { o.BuildingsRemoved(count); });
}

void LevelController::StopClock() {
  if (clock_ != nullptr) clock_->Stop();
}

// The run loop. A resumed level enters it where it was saved: between two
// turns (after the first pass of a level, whose second turn at the same
// tick runs no pass, or right after a tick).
void LevelController::RunLevel(bool resumed) {
  FlowDepth depth(flow_depth_);
  if (resumed) {
    AtBetweenTurns();
  } else {
    session_->BeginRun();
  }
  const int32_t week = session_->WeekNumber();
  Tell([week](LevelObserver& o) { o.RunBegun(week); });
  if (clock_ != nullptr && Going()) clock_->Start(tick_interval_);
  // A level restored from a save goes on as it was saved: running.
  if (!resumed || Going()) SetRunState(RunState::kGo);
  while (Step()) {
  }
  between_turns_ = false;
  // What waited for a turn to end still runs, with the level stopped.
  RunQueued();
}

bool LevelController::Step() {
  if (!Going()) return false;
  between_turns_ = false;
  if (session_->Turn()) {
    EndLevel(LevelOutcome::kWon, false);
    return false;
  }
  AtBetweenTurns();
  if (!Going()) return false;
  if (clock_ == nullptr) {
    // The virtual clock ticks once between two turns, and the level is
    // whole again after it; it waits for nothing, but counts its wait as a
    // clock of the host's does, so that a replay taken of it plays alike.
    between_turns_ = false;
    session_->CountedWait([this] {
      Tick();
      AtBetweenTurns();
    });
  } else {
    // Nothing to do until the clock ticks or the player acts.
    session_->YieldToHost(true);
  }
  return Going();
}

bool LevelController::Load(int16_t n) {
  closing_ = false;
  session_->SetLevelNumber(n);
  return StartLevel(n) == Start::kStarted;
}

WeekTotals LevelController::SettledWeek(int rounds) {
  for (int round = 0; round < rounds; ++round) {
    session_->UpdatePatronWeights();
    session_->RunPass();
  }
  return session_->CountWeek();
}

void LevelController::AtBetweenTurns() {
  between_turns_ = true;
  if (Going()) Tell([](LevelObserver& o) { o.BetweenTurns(); });
  RunQueued();
}

void LevelController::RunQueued() {
  // A queued act may queue more; those run in their turn.
  while (!queued_.empty()) {
    std::function<void()> act = std::move(queued_.front());
    queued_.pop_front();
    act();
  }
}

void LevelController::EndRun() {
  closing_ = true;
  StopClock();
  SetRunState(RunState::kEnd);
}

void LevelController::SetRunState(RunState state) {
  session_->SetRunState(state);
  Tell([state](LevelObserver& o) { o.RunStateChanged(state); });
}

void LevelController::Tick() {
  tick_at_ = session_->yield_count();
  const TickResult result = session_->Tick();
  if (result.kind == TickResult::Kind::kIgnored) return;
  const int32_t tick = session_->TickCount();
  Tell([tick](LevelObserver& o) { o.Ticked(tick); });
  if (result.kind != TickResult::Kind::kTicked) {
    WeekFigures week;
    week.week = session_->WeekNumber();
    week.budget = session_->BudgetAmount();
    week.patrons = session_->PatronCount();
    week.income = session_->last_income();
    week.opcost = session_->last_opcost();
    week.suspect = session_->last_suspect();
    week.goals_met = session_->GoalsMet();
    Tell([&week](LevelObserver& o) { o.WeekClosed(week); });
  }
  if (result.kind == TickResult::Kind::kLevelEnded) {
    // A raid in the week the time runs out tells both ends, the raid
    // first; the choice made at the second decides.
    EndLevel(result.outcome, false);
    if (result.also_out_of_time) EndLevel(LevelOutcome::kOutOfTime, true);
  }
}

void LevelController::EndLevel(LevelOutcome outcome, bool second) {
  StopClock();
  SetRunState(RunState::kStop);
  LevelEnd end;
  end.outcome = outcome;
  end.level = session_->PlayedLevel();
  end.passcode = session_->passcode();
  end.second = second;
  Tell([&end](LevelObserver& o) { o.LevelEnded(end); });
  if (decisions_ != nullptr) {
    SetRunState(decisions_->GoOn(end) ? RunState::kNew : RunState::kQuit);
  }
}

// ---- The player ----

bool LevelController::ValidComponent(int component) const {
  return IsComponentIndex(component, engine_->comp_count());
}

ActionResult LevelController::Told(const PlayerAction& action,
                                   ActionResult result) {
  Tell([&](LevelObserver& o) { o.Acted(action, result); });
  return result;
}

namespace {

PlayerAction Action(const LevelSession& session, PlayerAction::Kind kind,
                    int tag, int row = 0, int column = 0, int component = 0) {
  PlayerAction action;
  action.at = session.yield_count();
  action.kind = kind;
  action.row = row;
  action.column = column;
  action.component = component;
  action.tag = tag;
  return action;
}

}  // namespace

ActionResult LevelController::Build(int row, int column, int component,
                                    int tag) {
  PlayerAction action = Action(*session_, PlayerAction::Kind::kBuild, tag, row,
                               column, component);
  if (!ValidComponent(component)) {
    return Told(action, ActionResult::kNoSuchComponent);
  }
  if (!OnBoard(row, column)) return Told(action, ActionResult::kNoSuchSquare);
  // As a player builds: the component picked in the toolbox (it stays
  // picked), the tools put down, then a click on the square.
  session_->ToolsOff();
  engine_->SetCompClicked(static_cast<int16_t>(component));
  if (session_->PlacedBlocks().BlockMap(row, column) != 0) {
    return Told(action, ActionResult::kSquareTaken);
  }
  const ActionResult result =
      session_->Build(static_cast<int16_t>(row), static_cast<int16_t>(column),
                      static_cast<int16_t>(component));
  if (result == ActionResult::kDone) {
    action.entry = session_->PlacedBlocks().PlacedCount();
  }
  return Told(action, result);
}

ActionResult LevelController::Destroy(int row, int column, int tag) {
  PlayerAction action =
      Action(*session_, PlayerAction::Kind::kDestroy, tag, row, column);
  if (!OnBoard(row, column)) return Told(action, ActionResult::kNoSuchSquare);
  const int n = session_->PlacedBlocks().BlockMap(row, column);
  if (n == 0) return Told(action, ActionResult::kNoBuilding);
  // The Destroy tool puts the toolbox's choice down.
  engine_->SetCompClicked(0);
  session_->ChooseErase();
  if (!session_->DestroyEntry(n)) {
    return Told(action, ActionResult::kNoBuilding);
  }
  action.entry = n;
  return Told(action, ActionResult::kDone);
}

ActionResult LevelController::Inspect(int row, int column, int tag) {
  PlayerAction action =
      Action(*session_, PlayerAction::Kind::kInspect, tag, row, column);
  if (!OnBoard(row, column)) return Told(action, ActionResult::kNoSuchSquare);
  const int n = session_->PlacedBlocks().BlockMap(row, column);
  if (n == 0) return Told(action, ActionResult::kNoBuilding);
  // The Info tool puts the toolbox's choice down too.
  engine_->SetCompClicked(0);
  session_->ChooseInfo();
  action.entry = n;
  return Told(action, ActionResult::kDone);
}

ActionResult LevelController::Choose(int component, int tag) {
  const PlayerAction action =
      Action(*session_, PlayerAction::Kind::kChoose, tag, 0, 0, component);
  if (component != 0 && !ValidComponent(component)) {
    return Told(action, ActionResult::kNoSuchComponent);
  }
  engine_->SetCompClicked(static_cast<int16_t>(component));
  session_->ToolsOff();
  if (component != 0) session_->PlaySoundIfOn(media::kPickSound);
  return Told(action, ActionResult::kDone);
}

ActionResult LevelController::Pause(int tag) {
  const PlayerAction action =
      Action(*session_, PlayerAction::Kind::kPause, tag);
  if (session_->Paused()) return Told(action, ActionResult::kAlreadyPaused);
  session_->SetPaused(true);
  return Told(action, ActionResult::kDone);
}

ActionResult LevelController::Resume(int tag) {
  const PlayerAction action =
      Action(*session_, PlayerAction::Kind::kResume, tag);
  if (!session_->Paused()) return Told(action, ActionResult::kNotPaused);
  session_->SetPaused(false);
  return Told(action, ActionResult::kDone);
}

ActionResult LevelController::SetSound(bool on, int tag) {
  const PlayerAction action = Action(
      *session_,
      on ? PlayerAction::Kind::kSoundOn : PlayerAction::Kind::kSoundOff, tag);
  session_->SetSoundOn(on);
  return Told(action, ActionResult::kDone);
}

ActionResult LevelController::DestroyTool(int tag) {
  engine_->SetCompClicked(0);
  session_->ChooseErase();
  return Told(Action(*session_, PlayerAction::Kind::kDestroyTool, tag),
              ActionResult::kDone);
}

ActionResult LevelController::InfoTool(int tag) {
  engine_->SetCompClicked(0);
  session_->ChooseInfo();
  return Told(Action(*session_, PlayerAction::Kind::kInfoTool, tag),
              ActionResult::kDone);
}

ActionResult LevelController::Apply(const PlayerAction& a) {
  switch (a.kind) {
    case PlayerAction::Kind::kBuild:
      return Build(a.row, a.column, a.component, a.tag);
    case PlayerAction::Kind::kDestroy:
      return Destroy(a.row, a.column, a.tag);
    case PlayerAction::Kind::kInspect:
      return Inspect(a.row, a.column, a.tag);
    case PlayerAction::Kind::kChoose:
      return Choose(a.component, a.tag);
    case PlayerAction::Kind::kPause:
      return Pause(a.tag);
    case PlayerAction::Kind::kResume:
      return Resume(a.tag);
    case PlayerAction::Kind::kDestroyTool:
      return DestroyTool(a.tag);
    case PlayerAction::Kind::kInfoTool:
      return InfoTool(a.tag);
    case PlayerAction::Kind::kSoundOn:
      return SetSound(true, a.tag);
    case PlayerAction::Kind::kSoundOff:
      return SetSound(false, a.tag);
  }
  return ActionResult::kDone;
}

void LevelController::Queue(const PlayerAction& action) {
  WhenBetweenTurns([this, action] { Apply(action); });
}

void LevelController::WhenBetweenTurns(std::function<void()> act) {
  if (!InFlow() || !Going() || between_turns_) {
    act();
  } else {
    queued_.push_back(std::move(act));
  }
}

}  // namespace korvane
