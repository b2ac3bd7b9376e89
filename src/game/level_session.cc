// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/level_session.h"

#include <algorithm>
#include <vector>

#include "board/board_file.h"
#include "board/square_catalogue.h"
#include "components/comp_record.h"
#include "components/component_engine.h"
#include "game/media_names.h"
#include "game/passcode.h"
#include "game/patron_globals.h"
#include "host/core_host.h"
#include "host/data_reader.h"
#include "host/numbers.h"

namespace korvane {

const char* RunStateText(RunState state) {
  switch (state) {
    case RunState::kReady:
      return "Go!";
    case RunState::kGo:
      return "Go";
    case RunState::kStop:
      return "Stop";
    case RunState::kNew:
      return "New";
    case RunState::kQuit:
      return "Quit";
    case RunState::kEnd:
      return "End";
  }
  return "";
}

LevelSession::LevelSession(CoreHost& host, ComponentEngine& engine,
                           SquareCatalogue& squares)
    : host_(host),
      engine_(engine),
      squares_(squares),
      matcher_(engine, placed_) {}

// ---- Levels ----

void LevelSession::ReadCatalogue() {
  if (catalogue_read_) return;
  DataReader reader = DataReader::Open(host_.data(), "levinfo");
  catalogue_ = korvane::ReadCatalogue(reader);
  catalogue_read_ = true;
}

void LevelSession::LoadLevel(int16_t n) {
  host_.SetSoundLevel("100000");
  run_begun_ = false;
  Unload();
  try {
    const std::string path = catalogue_.LevelFilePath(n);
    ReadLevel(path);
    TakePrints(path);
  } catch (...) {
    // Nothing of a half-read level stays playable.
    state_.run_state = RunState::kStop;
    Unload();
    throw;
  }
}

void LevelSession::Unload() {
  engine_.ResetComp();
  squares_.ResetSq();
  for (auto& row : layout_) row.fill(0);
  placed_.Clear();
  ++board_version_;
  prints_.clear();
}

void LevelSession::TakePrints(const std::string& level_path) {
  std::vector<std::string> files = {"levinfo", level_path};
  for (const LevelComponent& c : level_.components) files.push_back(c.file);
  files.push_back(level_.BoardFileName);
  for (int16_t i = 1; i <= squares_.Sqs(); ++i) {
    files.push_back(squares_.GetFile(i));
  }
  for (const std::string& file : files) {
    const std::optional<uint64_t> print =
        FileFingerprint(host_.data().Resolve(file));
    prints_.push_back({file, print.value_or(0)});
  }
}

void LevelSession::ReadLevel(const std::string& path) {
  if (!state_.sound_primed) {
    state_.sound_on = true;
    state_.sound_primed = true;
  }
  state_.erase_mode = -1;
  state_.info_mode = -1;
  state_.outcome = LevelOutcome::kNone;

  DataReader reader = DataReader::Open(host_.data(), path);
  level_ = ReadLevelFile(reader);
  goal_totals_.clear();
  for (const LevelGoal& goal : level_.goals) {
    goal_totals_.emplace_back(goal.attribute);
  }
  for (std::size_t j = 0; j < level_.components.size(); ++j) {
    engine_.AddComp(static_cast<int16_t>(j + 1), level_.components[j].file);
  }
  state_.budget = level_.BudgetAmount;
  state_.patron_count = 0;
  const auto values = PatronGlobalValues(level_.BaseWeights);
  for (int k = 0; k < 5; ++k) {
    engine_.AddGlobal(kPatronGlobals[k]);
    engine_.SetGlobal(kPatronGlobals[k], values[k]);
  }
  placed_.Clear();
  ++board_version_;
  ReadBoard(level_.BoardFileName);
}

void LevelSession::ReadBoard(const std::string& path) {
  DataReader reader = DataReader::Open(host_.data(), path);
  BoardFile board = BoardFile::Read(reader);
  int16_t type = 0;
  for (const BoardFile::TypeEntry& entry : board.types) {
    ++type;
    squares_.AddSq(type, entry.file, host_.data());
  }
  for (int row = 1; row <= kBoardSide; ++row) {
    for (int column = 1; column <= kBoardSide; ++column) {
      layout_[row - 1][column - 1] = board.Square(row, column);
    }
  }
}

int16_t LevelSession::BoardLayout(int row, int column) const {
  if (!OnBoard(row, column)) return 0;
  return layout_[row - 1][column - 1];
}

std::string LevelSession::GroundName(int row, int column) const {
  const SquareCatalogue::SquareType* type =
      squares_.FindByIndex(BoardLayout(row, column));
  return type == nullptr ? std::string() : type->data.name;
}

bool LevelSession::GroundTakes(int row, int column, int c) const {
  const std::string name = ComponentName(c);
  return !name.empty() && squares_.CanHold(BoardLayout(row, column), name);
}

std::string LevelSession::ComponentName(int c) const {
  if (!IsComponentIndex(c, ComponentCount())) return "";
  const CompRecord* record = engine_.record(c);
  return record == nullptr ? std::string() : record->Name;
}

std::optional<double> LevelSession::GoalLimit(int i) const {
  if (i < 0 || i >= GoalCount()) return std::nullopt;
  return StrictNumber(level_.goals[i].limit);
}

double LevelSession::Price(int c) const {
  if (!IsComponentIndex(c, ComponentCount())) return 0;
  return level_.components[c - 1].price;
}

// ---- Running ----

void LevelSession::BeginRun() {
  run_begun_ = true;
  yields_ = 0;
  state_.tick_count = 0;
  state_.week_number = 1;
  upkeep_busy_ = 1;
  state_.goals_met = 0;
  engine_.AddGlobal(kTimeGlobal);
  engine_.SetGlobal(kTimeGlobal, 0);
  state_.run_state = RunState::kGo;
  state_.outcome = LevelOutcome::kNone;
  state_.played_level = state_.level_number;
  state_.passes = 0;
  state_.last_pass_tick = -1;
  state_.last_income = 0;
  state_.last_opcost = 0;
  state_.last_suspect = 0;
  goal_readings_.clear();
}

bool LevelSession::Turn() {
  if (!Going()) return false;
  const int32_t tick = state_.tick_count;
  // Passes run while the clock stands at tick 0 or 5 of its ten-tick week:
  // the week's start and its middle. `tick % 10 % 5` is the same test as
  // `tick % 5`, written as "the tick of the week, then which half".
  if (!state_.paused && tick % 10 % 5 == 0 && tick != state_.last_pass_tick) {
    state_.last_pass_tick = tick;
    RunPass();
  }
  if (!Going() || state_.goals_met != GoalCount()) return false;

  state_.run_state = RunState::kStop;
  state_.outcome = LevelOutcome::kWon;
  // The level after the last one of a 16-bit count ends the game too.
  if (state_.level_number < 32767) ++state_.level_number;
  state_.passcode = LevelCode(state_.level_number);
  state_.goals_met = 0;
  return true;
}

void LevelSession::YieldToHost(bool wait) {
  ++yields_;
  if (yield_listener_) yield_listener_(wait);
  // What the listener did may have ended the run (a replay's last tick):
  // then nothing is left to wait for.
  host_.Yield(wait && Going());
  ++yields_;
}

void LevelSession::RunPass() {
  ++state_.passes;
  if (placed_.PlacedCount() > 0) engine_.ClearAll();

  // Each phase fixes its last entry when it begins: a building placed during
  // a phase is first visited by the next one. A pass whose level stops
  // while it yields goes no further.
  auto phase = [&](auto&& visit) {
    const int last = placed_.PlacedCount();
    for (int i = 1; i <= last && Going(); ++i) {
      const PlacedBlock b = placed_.Entry(i);
      if (!b.erased()) visit(i, b);
      YieldToHost();
    }
  };
  phase([&](int, const PlacedBlock& b) {
    engine_.DoReleases(b.row, b.column, b.component, b.unit);
  });
  phase([&](int, const PlacedBlock& b) {
    const int16_t index = BoardLayout(b.row, b.column);
    const SquareCatalogue::SquareType* type = squares_.FindByIndex(index);
    static const std::string kNoGround;
    engine_.DoProds(b.row, b.column, b.component, b.unit,
                    type != nullptr ? type->data.name : kNoGround);
  });
  phase([&](int i, const PlacedBlock&) { matcher_.MatchRequests(i); });
  phase([&](int, const PlacedBlock& b) {
    engine_.RunFuncs(b.row, b.column, b.component, b.unit);
  });
  phase([&](int, const PlacedBlock& b) {
    engine_.DoMaximums(b.row, b.column, b.component, b.unit);
  });
}

TickResult LevelSession::Tick() {
  TickResult result;
  if (!Going() || state_.paused) return result;
  result.kind = TickResult::Kind::kTicked;
  ++state_.tick_count;
  engine_.SetGlobal(kTimeGlobal, time_place_, state_.tick_count);
  UpdatePatronWeights();
  if (state_.tick_count % 10 == 5 && Going()) {
    CloseWeek();
    result.kind = state_.outcome == LevelOutcome::kNone
                      ? TickResult::Kind::kWeekClosed
                      : TickResult::Kind::kLevelEnded;
    result.outcome = state_.outcome;
    result.also_out_of_time = also_out_of_time_;
  }
  if (state_.tick_count % 8 == 0) PlayEngineSound();
  return result;
}

std::vector<LevelSession::ClockComp>& LevelSession::ClockComps() {
  const int count = static_cast<int>(level_.components.size());
  const uint64_t generation = engine_.VarTable1().generation();
  if (generation != clock_generation_ ||
      clock_comps_.size() != static_cast<std::size_t>(count)) {
    clock_comps_.assign(static_cast<std::size_t>(count), ClockComp());
    for (int c = 1; c <= count; ++c) {
      const std::string code = engine_.GetCompCode(static_cast<int16_t>(c));
      clock_comps_[c - 1].total = "T" + code;
      // Each car park spreads the patrons over more room.
      clock_comps_[c - 1].car_park = code == "SLot";
    }
    clock_generation_ = generation;
  }
  return clock_comps_;
}

void LevelSession::UpdatePatronWeights() {
  const auto& components = level_.components;
  const int count = static_cast<int>(components.size());
  std::vector<ClockComp>& clock = ClockComps();
  WeightsCount& sums = weights_count_;
  // Adds building entry n's component c (0: nothing to count) to the sums.
  auto add = [&](int n, int16_t c) {
    sums.entries[n - 1] = c;
    if (c == 0) return;
    upkeep_busy_ = -1;
    const LevelComponent& comp = components[c - 1];
    const int k_th = ++sums.earlier[c];
    for (int k = 0; k < 4; ++k) {
      sums.weights[k] += comp.weights[k] * (1 + comp.repeat * k_th);
    }
    sums.units[c] += 1;
    if (clock[c - 1].car_park) sums.divisor += 0.5;
    upkeep_busy_ = 1;
  };
  auto restart = [&](int last) {
    sums.weights = level_.BaseWeights;
    sums.divisor = 0.5;
    sums.earlier.assign(static_cast<std::size_t>(count + 1), -1);
    sums.units.assign(static_cast<std::size_t>(count + 1), 0);
    sums.entries.assign(static_cast<std::size_t>(last), 0);
  };

  const int last = placed_.PlacedCount();
  const uint64_t board = board_version_;
  int next = 1;
  if (sums.board == board && sums.names == clock_generation_ &&
      sums.units.size() == static_cast<std::size_t>(count + 1) &&
      sums.entries.size() == static_cast<std::size_t>(last)) {
    // The buildings counted last time stand as they stood: so do the sums.
    // The count still yields after every building, as when it sums; should
    // the board change in a yield, the buildings after it are counted as
    // they stand then, the ones before as they stood.
    for (; next <= last; ++next) {
      YieldToHost();
      if (board_version_ != board) break;
    }
    if (next <= last) {
      const std::vector<int16_t> counted = sums.entries;
      restart(last);
      for (int n = 1; n <= next; ++n) add(n, counted[n - 1]);
      ++next;
    }
  } else {
    restart(last);
  }
  for (int n = next; n <= last; ++n) {
    const PlacedBlock b = placed_.Entry(n);
    const bool counts = !b.erased() && IsComponentIndex(b.component, count);
    add(n, counts ? b.component : int16_t{0});
    YieldToHost();
  }
  // Kept for the next tick only when the board stood still meanwhile.
  sums.board = board_version_ == board ? board : ~uint64_t{0};
  sums.names = clock_generation_;

  state_.weights = sums.weights;
  double divisor = sums.divisor;
  for (int c = 1; c <= count; ++c) {
    // Each kind counts at least one building.
    const double units = sums.units[c] == 0 ? 1 : sums.units[c];
    ClockComp& comp = clock[c - 1];
    engine_.SetGlobal(comp.total, comp.total_place, units);
  }
  if (divisor >= 1) {
    for (double& w : state_.weights) w = std::max(0.0, w / divisor);
  }
  const auto values = PatronGlobalValues(state_.weights);
  for (int k = 0; k < 5; ++k) {
    engine_.SetGlobal(kPatronGlobals[k], patron_places_[k], values[k]);
  }
}

int16_t LevelSession::CountPatrons() const {
  return SaturateInt16(WholePart(engine_.TotalAttb(patrons_total_)));
}

WeekTotals LevelSession::CountWeek() const {
  WeekTotals totals;
  totals.opcost = engine_.TotalAttb(opcost_total_);
  totals.income = engine_.TotalAttb(income_total_);
  totals.patrons = CountPatrons();
  return totals;
}

void LevelSession::CloseWeek() {
  ++state_.week_number;
  const WeekTotals totals = CountWeek();
  state_.last_opcost = totals.opcost;
  state_.last_income = totals.income;
  state_.patron_count = totals.patrons;
  // Income less cost, added wide and kept within the budget's range.
  state_.budget = SaturateInt32(static_cast<double>(state_.budget) +
                                (state_.last_income - state_.last_opcost));

  state_.goals_met = 0;
  also_out_of_time_ = false;
  goal_readings_.clear();
  for (std::size_t g = 0; g < level_.goals.size(); ++g) {
    const GoalReading reading = ReadGoal(
        g, SaturateInt16(WholePart(engine_.TotalAttb(goal_totals_[g]))));
    if (reading.met) ++state_.goals_met;
    goal_readings_.push_back(reading);
  }
  state_.last_suspect = engine_.TotalAttb(suspect_total_);
  const int16_t suspect = SaturateInt16(WholePart(state_.last_suspect));
  if (suspect > level_.RaidLimit) EndLevel(LevelOutcome::kRaided);
  if (state_.week_number > level_.WeekLimit) EndLevel(LevelOutcome::kOutOfTime);
}

LevelSession::GoalReading LevelSession::ReadGoal(std::size_t g,
                                                 int16_t total) const {
  const std::optional<double> limit = StrictNumber(level_.goals[g].limit);
  return {total, limit && total > *limit};
}

void LevelSession::RestoreGoalTotals(const std::vector<int16_t>& totals) {
  goal_readings_.clear();
  for (std::size_t g = 0; g < totals.size() && g < level_.goals.size(); ++g) {
    goal_readings_.push_back(ReadGoal(g, totals[g]));
  }
}

void LevelSession::EndLevel(LevelOutcome outcome) {
  // A raid in the last week is the level's outcome; the time running out
  // as well is told after it.
  if (state_.outcome != LevelOutcome::kNone) {
    also_out_of_time_ = outcome == LevelOutcome::kOutOfTime;
    return;
  }
  state_.run_state = RunState::kStop;
  state_.outcome = outcome;
  state_.passcode = LevelCode(state_.level_number);
}

void LevelSession::PlayEngineSound() {
  if (!state_.sound_on || state_.patron_count < 1) return;
  const int pick = static_cast<int>(WholePart(5 * host_.Random()));
  if (pick < 3) host_.PlaySound(media::kEngineSounds[pick]);
}

void LevelSession::RestoreCarried(const CarriedState& s,
                                  const BuildingTable& placed) {
  run_begun_ = true;
  yields_ = 0;
  state_ = s;
  upkeep_busy_ = 1;
  placed_ = placed;
  ++board_version_;
}

// ---- The player ----

ActionResult LevelSession::Build(int16_t row, int16_t column,
                                 int16_t component) {
  // With nothing chosen there is nothing to build and nothing to charge.
  if (!IsComponentIndex(component, ComponentCount())) {
    return ActionResult::kNothingChosen;
  }
  const double price = level_.components[component - 1].price;
  if (state_.budget < price) return ActionResult::kNotEnoughMoney;
  if (state_.paused) return ActionResult::kPaused;
  if (placed_.BlockMap(row, column) != 0) return ActionResult::kSquareTaken;
  if (placed_.Full()) return ActionResult::kTableFull;
  if (!squares_.CanHold(BoardLayout(row, column), ComponentName(component))) {
    return ActionResult::kGroundRefuses;
  }
  PlaySoundIfOn(media::kBuildSound);
  engine_.AddUnit(component);
  placed_.Place(row, column, component, engine_.record(component)->UnitNo);
  ++board_version_;
  state_.budget = SaturateInt32(static_cast<double>(state_.budget) - price);
  return ActionResult::kDone;
}

bool LevelSession::DestroyEntry(int n) {
  const PlacedBlock entry = placed_.Entry(n);
  if (entry.erased()) return false;
  // No wait on UpkeepBusy here: it is -1 only inside UpdatePatronWeights'
  // `add`, which sets it back to 1 before it returns and neither yields nor
  // calls the host in between. Everything runs on one thread, so a destroy,
  // which only ever comes in through a yield or between turns, always finds
  // it at 1.
  engine_.RemUnit(entry.component, entry.unit);
  placed_.Erase(n);
  ++board_version_;
  return true;
}

void LevelSession::ChooseErase() {
  state_.erase_mode = 1;
  state_.info_mode = -1;
}

void LevelSession::ChooseInfo() {
  state_.erase_mode = -1;
  state_.info_mode = 1;
}

void LevelSession::ToolsOff() {
  state_.erase_mode = -1;
  state_.info_mode = -1;
}

void LevelSession::PlaySoundIfOn(const std::string& file) {
  if (state_.sound_on) host_.PlaySound(file);
}

}  // namespace korvane
