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

const char* BuildResultText(BuildResult result) {
  switch (result) {
    case BuildResult::kBuilt:
      return "";
    case BuildResult::kNothingChosen:
      return "no component chosen";
    case BuildResult::kNotEnoughMoney:
      return "not enough money";
    case BuildResult::kPaused:
      return "the game is paused";
    case BuildResult::kSquareTaken:
      return "the square is taken";
    case BuildResult::kTableFull:
      return "the level's 500 placements are used";
    case BuildResult::kGroundRefuses:
      return "the ground does not take it";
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
    run_state_ = RunState::kStop;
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
  if (!sound_primed_) {
    sound_on_ = true;
    sound_primed_ = true;
  }
  erase_mode_ = -1;
  info_mode_ = -1;
  outcome_ = LevelOutcome::kNone;

  DataReader reader = DataReader::Open(host_.data(), path);
  level_ = ReadLevelFile(reader);
  goal_totals_.clear();
  for (const LevelGoal& goal : level_.goals) {
    goal_totals_.emplace_back(goal.attribute);
  }
  for (std::size_t j = 0; j < level_.components.size(); ++j) {
    engine_.AddComp(static_cast<int16_t>(j + 1), level_.components[j].file);
  }
  budget_ = level_.BudgetAmount;
  patron_count_ = 0;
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
  tick_count_ = 0;
  week_number_ = 1;
  upkeep_busy_ = 1;
  goals_met_ = 0;
  engine_.AddGlobal(kTimeGlobal);
  engine_.SetGlobal(kTimeGlobal, 0);
  run_state_ = RunState::kGo;
  outcome_ = LevelOutcome::kNone;
  played_level_ = level_number_;
  passes_ = 0;
  last_pass_tick_ = -1;
  last_income_ = 0;
  last_opcost_ = 0;
  last_suspect_ = 0;
  goal_readings_.clear();
}

bool LevelSession::Turn() {
  if (!Going()) return false;
  const int32_t tick = tick_count_;
  // Passes run while the clock stands at tick 0 or 5 of its ten-tick week:
  // the week's start and its middle. `tick % 10 % 5` is the same test as
  // `tick % 5`, written as "the tick of the week, then which half".
  if (!paused_ && tick % 10 % 5 == 0 && tick != last_pass_tick_) {
    last_pass_tick_ = tick;
    RunPass();
  }
  if (!Going() || goals_met_ != GoalCount()) return false;

  run_state_ = RunState::kStop;
  outcome_ = LevelOutcome::kWon;
  // The level after the last one of a 16-bit count ends the game too.
  if (level_number_ < 32767) ++level_number_;
  passcode_ = LevelCode(level_number_);
  goals_met_ = 0;
  return true;
}

void LevelSession::RunPass() {
  ++passes_;
  if (placed_.PlacedCount() > 0) engine_.ClearAll();

  // Each phase fixes its last entry when it begins: a building placed during
  // a phase is first visited by the next one. A pass whose level stops
  // while it yields goes no further.
  auto phase = [&](auto&& visit) {
    const int last = placed_.PlacedCount();
    for (int i = 1; i <= last && Going(); ++i) {
      const PlacedBlock b = placed_.Entry(i);
      if (!b.erased()) visit(i, b);
      host_.Yield();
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
  if (!Going() || paused_) return result;
  result.kind = TickResult::Kind::kTicked;
  ++tick_count_;
  engine_.SetGlobal(kTimeGlobal, time_place_, tick_count_);
  UpdatePatronWeights();
  if (tick_count_ % 10 == 5 && Going()) {
    CloseWeek();
    result.kind = outcome_ == LevelOutcome::kNone
                      ? TickResult::Kind::kWeekClosed
                      : TickResult::Kind::kLevelEnded;
    result.outcome = outcome_;
    result.also_out_of_time = also_out_of_time_;
  }
  if (tick_count_ % 8 == 0) PlayEngineSound();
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
      host_.Yield();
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
    host_.Yield();
  }
  // Kept for the next tick only when the board stood still meanwhile.
  sums.board = board_version_ == board ? board : ~uint64_t{0};
  sums.names = clock_generation_;

  weights_ = sums.weights;
  double divisor = sums.divisor;
  for (int c = 1; c <= count; ++c) {
    // Each kind counts at least one building.
    const double units = sums.units[c] == 0 ? 1 : sums.units[c];
    ClockComp& comp = clock[c - 1];
    engine_.SetGlobal(comp.total, comp.total_place, units);
  }
  if (divisor >= 1) {
    for (double& w : weights_) w = std::max(0.0, w / divisor);
  }
  const auto values = PatronGlobalValues(weights_);
  for (int k = 0; k < 5; ++k) {
    engine_.SetGlobal(kPatronGlobals[k], patron_places_[k], values[k]);
  }
}

int16_t LevelSession::CountPatrons() const {
  return SaturateInt16(WholePart(engine_.TotalAttb(patrons_total_)));
}

void LevelSession::CloseWeek() {
  ++week_number_;
  last_opcost_ = engine_.TotalAttb(opcost_total_);
  last_income_ = engine_.TotalAttb(income_total_);
  patron_count_ = CountPatrons();
  // Income less cost, added wide and kept within the budget's range.
  budget_ = SaturateInt32(static_cast<double>(budget_) +
                          (last_income_ - last_opcost_));

  goals_met_ = 0;
  also_out_of_time_ = false;
  goal_readings_.clear();
  for (std::size_t g = 0; g < level_.goals.size(); ++g) {
    const LevelGoal& goal = level_.goals[g];
    const int16_t total =
        SaturateInt16(WholePart(engine_.TotalAttb(goal_totals_[g])));
    const std::optional<double> limit = StrictNumber(goal.limit);
    const bool met = limit && total > *limit;
    if (met) ++goals_met_;
    goal_readings_.push_back({total, met});
  }
  last_suspect_ = engine_.TotalAttb(suspect_total_);
  const int16_t suspect = SaturateInt16(WholePart(last_suspect_));
  if (suspect > level_.RaidLimit) EndLevel(LevelOutcome::kRaided);
  if (week_number_ > level_.WeekLimit) EndLevel(LevelOutcome::kOutOfTime);
}

void LevelSession::EndLevel(LevelOutcome outcome) {
  // A raid in the last week is the level's outcome; the time running out
  // as well is told after it.
  if (outcome_ != LevelOutcome::kNone) {
    also_out_of_time_ = outcome == LevelOutcome::kOutOfTime;
    return;
  }
  run_state_ = RunState::kStop;
  outcome_ = outcome;
  passcode_ = LevelCode(level_number_);
}

void LevelSession::PlayEngineSound() {
  if (!sound_on_ || patron_count_ < 1) return;
  const int pick = static_cast<int>(WholePart(5 * host_.Random()));
  if (pick < 3) host_.PlaySound(media::kEngineSounds[pick]);
}

CarriedState LevelSession::Carried() const {
  CarriedState s;
  s.level_number = level_number_;
  s.played_level = played_level_;
  s.run_state = run_state_;
  s.outcome = outcome_;
  s.passcode = passcode_;
  s.budget = budget_;
  s.tick_count = tick_count_;
  s.week_number = week_number_;
  s.goals_met = goals_met_;
  s.patron_count = patron_count_;
  s.weights = weights_;
  s.last_income = last_income_;
  s.last_opcost = last_opcost_;
  s.last_suspect = last_suspect_;
  s.last_pass_tick = last_pass_tick_;
  s.passes = passes_;
  s.paused = paused_;
  s.sound_on = sound_on_;
  s.sound_primed = sound_primed_;
  s.erase_mode = erase_mode_;
  s.info_mode = info_mode_;
  return s;
}

void LevelSession::RestoreCarried(const CarriedState& s,
                                  const BuildingTable& placed) {
  run_begun_ = true;
  level_number_ = s.level_number;
  played_level_ = s.played_level;
  run_state_ = s.run_state;
  outcome_ = s.outcome;
  passcode_ = s.passcode;
  budget_ = s.budget;
  tick_count_ = s.tick_count;
  week_number_ = s.week_number;
  goals_met_ = s.goals_met;
  upkeep_busy_ = 1;
  patron_count_ = s.patron_count;
  weights_ = s.weights;
  last_income_ = s.last_income;
  last_opcost_ = s.last_opcost;
  last_suspect_ = s.last_suspect;
  last_pass_tick_ = s.last_pass_tick;
  passes_ = s.passes;
  paused_ = s.paused;
  sound_on_ = s.sound_on;
  sound_primed_ = s.sound_primed;
  erase_mode_ = s.erase_mode;
  info_mode_ = s.info_mode;
  placed_ = placed;
  ++board_version_;
}

// ---- The player ----

BuildResult LevelSession::Build(int16_t row, int16_t column,
                                int16_t component) {
  // With nothing chosen there is nothing to build and nothing to charge.
  if (!IsComponentIndex(component, ComponentCount())) {
    return BuildResult::kNothingChosen;
  }
  const double price = level_.components[component - 1].price;
  if (budget_ < price) return BuildResult::kNotEnoughMoney;
  if (paused_) return BuildResult::kPaused;
  if (placed_.BlockMap(row, column) != 0) return BuildResult::kSquareTaken;
  if (placed_.Full()) return BuildResult::kTableFull;
  if (!squares_.CanHold(BoardLayout(row, column), ComponentName(component))) {
    return BuildResult::kGroundRefuses;
  }
  PlaySoundIfOn(media::kBuildSound);
  engine_.AddUnit(component);
  placed_.Place(row, column, component, engine_.record(component)->UnitNo);
  ++board_version_;
  budget_ = SaturateInt32(static_cast<double>(budget_) - price);
  return BuildResult::kBuilt;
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
  erase_mode_ = 1;
  info_mode_ = -1;
}

void LevelSession::ChooseInfo() {
  erase_mode_ = -1;
  info_mode_ = 1;
}

void LevelSession::ToolsOff() {
  erase_mode_ = -1;
  info_mode_ = -1;
}

void LevelSession::PlaySoundIfOn(const std::string& file) {
  if (sound_on_) host_.PlaySound(file);
}

}  // namespace korvane
