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

const char* ActionResultText(ActionResult result) {
  switch (result) {
    case ActionResult::kDone:
      return "";
    case ActionResult::kNoSuchComponent:
      return "no component of that name";
    case ActionResult::kNoSuchSquare:
      return "no such square";
    case ActionResult::kNoBuilding:
      return "no building there";
    case ActionResult::kNothingChosen:
      return BuildResultText(BuildResult::kNothingChosen);
    case ActionResult::kNotEnoughMoney:
      return BuildResultText(BuildResult::kNotEnoughMoney);
    case ActionResult::kPaused:
      return BuildResultText(BuildResult::kPaused);
    case ActionResult::kSquareTaken:
      return BuildResultText(BuildResult::kSquareTaken);
    case ActionResult::kTableFull:
      return BuildResultText(BuildResult::kTableFull);
    case ActionResult::kGroundRefuses:
      return BuildResultText(BuildResult::kGroundRefuses);
    case ActionResult::kAlreadyPaused:
      return "already paused";
    case ActionResult::kNotPaused:
      return "not paused";
  }
  return "";
}

ActionResult ActionResultOf(BuildResult result) {
  switch (result) {
    case BuildResult::kBuilt:
      return ActionResult::kDone;
    case BuildResult::kNothingChosen:
      return ActionResult::kNothingChosen;
    case BuildResult::kNotEnoughMoney:
      return ActionResult::kNotEnoughMoney;
    case BuildResult::kPaused:
      return ActionResult::kPaused;
    case BuildResult::kSquareTaken:
      return ActionResult::kSquareTaken;
    case BuildResult::kTableFull:
      return ActionResult::kTableFull;
    case BuildResult::kGroundRefuses:
      return ActionResult::kGroundRefuses;
  }
  return ActionResult::kNothingChosen;
}

LevelController::LevelController(CoreHost& host, LevelClock* clock)
    : host_(host), clock_(clock), engine_(host) {
  ResetSession();
}

void LevelController::ResetSession() {
  session_.emplace(host_, engine_, squares_);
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

void LevelController::Play(int16_t n) {
  FlowDepth depth(flow_depth_);
  try {
    session_->ReadCatalogue();
  } catch (const std::exception& e) {
    Tell([&](LevelObserver& o) { o.LevelFailed(e.what()); });
    return;
  }
  session_->SetLevelNumber(n);
  const Start start = StartLevel(n);
  if (start == Start::kStarted) RunLevel(false);
  Follow(start);
}

void LevelController::PlayRestored() {
  FlowDepth depth(flow_depth_);
  const int16_t level = session_->PlayedLevel();
  Tell([&](LevelObserver& o) { o.LevelShown(level); });
  RunLevel(true);
  Follow(Start::kStarted);
}

// Plays on after a level's start (kStarted: its loop has returned). Each
// "New" starts the level the session names once the old loop has returned,
// so that no step of the old loop touches the new level's buildings.
void LevelController::Follow(Start start) {
  for (;;) {
    switch (start) {
      case Start::kFailed:
      case Start::kQuit:
        return;
      case Start::kStartOver:
        session_->SetLevelNumber(1);
        start = StartLevel(1);
        if (start == Start::kStarted) RunLevel(false);
        continue;
      case Start::kStarted:
        break;
    }
    if (session_->run_state() == RunState::kNew) {
      session_->RemoveBuildings();
      start = StartLevel(session_->LevelNumber());
      if (start == Start::kStarted) RunLevel(false);
      continue;
    }
    if (session_->run_state() == RunState::kQuit) {
      if (clock_ != nullptr) clock_->Stop();
      Tell([](LevelObserver& o) { o.GameEnded(GameEnd::kQuit); });
    }
    return;
  }
}

LevelController::Start LevelController::StartLevel(int16_t n) {
  if (n > session_->catalogue().LevelCount) {
    // Past the last level the game is over.
    if (decisions_ != nullptr && decisions_->StartOver()) {
      return Start::kStartOver;
    }
    if (clock_ != nullptr) clock_->Stop();
    const GameEnd how = decisions_ != nullptr ? GameEnd::kQuit : GameEnd::kOver;
    Tell([how](LevelObserver& o) { o.GameEnded(how); });
    return Start::kQuit;
  }
  try {
    session_->LoadLevel(n);
  } catch (const std::exception& e) {
    if (clock_ != nullptr) clock_->Stop();
    Tell([&](LevelObserver& o) { o.LevelFailed(e.what()); });
    return Start::kFailed;
  }
  Tell([n](LevelObserver& o) { o.LevelShown(n); });
  return Start::kStarted;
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
    // whole again after it.
    between_turns_ = false;
    Tick();
    AtBetweenTurns();
  } else {
    // Nothing to do until the clock ticks or the player acts.
    host_.Yield(true);
  }
  return Going();
}

bool LevelController::Load(int16_t n) {
  try {
    session_->ReadCatalogue();
  } catch (const std::exception& e) {
    Tell([&](LevelObserver& o) { o.LevelFailed(e.what()); });
    return false;
  }
  session_->SetLevelNumber(n);
  return StartLevel(n) == Start::kStarted;
}

int16_t LevelController::SettledPatrons(int rounds) {
  for (int round = 0; round < rounds; ++round) {
    session_->UpdatePatronWeights();
    session_->RunPass();
  }
  return session_->CountPatrons();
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
  if (clock_ != nullptr) clock_->Stop();
  SetRunState(RunState::kEnd);
}

void LevelController::SetRunState(RunState state) {
  session_->SetRunState(state);
  Tell([state](LevelObserver& o) { o.RunStateChanged(state); });
}

void LevelController::Tick() {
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
  if (clock_ != nullptr) clock_->Stop();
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
  return IsComponentIndex(component, engine_.comp_count());
}

ActionResult LevelController::Told(PlayerAction::Kind kind, int row, int column,
                                   int component, int tag,
                                   ActionResult result) {
  PlayerAction action;
  action.kind = kind;
  action.row = row;
  action.column = column;
  action.component = component;
  action.tag = tag;
  Tell([&](LevelObserver& o) { o.Acted(action, result); });
  return result;
}

ActionResult LevelController::Build(int row, int column, int component,
                                    int tag) {
  const auto told = [&](ActionResult result) {
    return Told(PlayerAction::Kind::kBuild, row, column, component, tag,
                result);
  };
  if (!ValidComponent(component)) return told(ActionResult::kNoSuchComponent);
  if (!OnBoard(row, column)) return told(ActionResult::kNoSuchSquare);
  // As a player builds: the component picked in the toolbox (it stays
  // picked), the tools put down, then a click on the square.
  session_->ToolsOff();
  engine_.SetCompClicked(static_cast<int16_t>(component));
  if (session_->PlacedBlocks().BlockMap(row, column) != 0) {
    return told(ActionResult::kSquareTaken);
  }
  return told(ActionResultOf(session_->Build(static_cast<int16_t>(row),
                                             static_cast<int16_t>(column),
                                             static_cast<int16_t>(component))));
}

ActionResult LevelController::Destroy(int row, int column, int tag) {
  const auto told = [&](ActionResult result) {
    return Told(PlayerAction::Kind::kDestroy, row, column, 0, tag, result);
  };
  if (!OnBoard(row, column)) return told(ActionResult::kNoSuchSquare);
  const int n = session_->PlacedBlocks().BlockMap(row, column);
  if (n == 0) return told(ActionResult::kNoBuilding);
  // The Destroy tool puts the toolbox's choice down.
  engine_.SetCompClicked(0);
  session_->ChooseErase();
  return told(session_->DestroyEntry(n) ? ActionResult::kDone
                                        : ActionResult::kNoBuilding);
}

ActionResult LevelController::Inspect(int row, int column, int tag) {
  const auto told = [&](ActionResult result) {
    return Told(PlayerAction::Kind::kInspect, row, column, 0, tag, result);
  };
  if (!OnBoard(row, column)) return told(ActionResult::kNoSuchSquare);
  if (session_->PlacedBlocks().BlockMap(row, column) == 0) {
    return told(ActionResult::kNoBuilding);
  }
  // The Info tool puts the toolbox's choice down too.
  engine_.SetCompClicked(0);
  session_->ChooseInfo();
  return told(ActionResult::kDone);
}

ActionResult LevelController::Choose(int component, int tag) {
  const auto told = [&](ActionResult result) {
    return Told(PlayerAction::Kind::kChoose, 0, 0, component, tag, result);
  };
  if (component != 0 && !ValidComponent(component)) {
    return told(ActionResult::kNoSuchComponent);
  }
  engine_.SetCompClicked(static_cast<int16_t>(component));
  session_->ToolsOff();
  if (component != 0) session_->PlaySoundIfOn(media::kPickSound);
  return told(ActionResult::kDone);
}

ActionResult LevelController::Pause(int tag) {
  const auto told = [&](ActionResult result) {
    return Told(PlayerAction::Kind::kPause, 0, 0, 0, tag, result);
  };
  if (session_->Paused()) return told(ActionResult::kAlreadyPaused);
  session_->SetPaused(true);
  return told(ActionResult::kDone);
}

ActionResult LevelController::Resume(int tag) {
  const auto told = [&](ActionResult result) {
    return Told(PlayerAction::Kind::kResume, 0, 0, 0, tag, result);
  };
  if (!session_->Paused()) return told(ActionResult::kNotPaused);
  session_->SetPaused(false);
  return told(ActionResult::kDone);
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
