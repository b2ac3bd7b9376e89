// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/level_snapshot.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <memory>

#include "board/board_side.h"
#include "board/square_catalogue.h"
#include "components/component_engine.h"
#include "expr/var_table.h"
#include "game/level_session.h"
#include "game/save_text.h"
#include "host/core_host.h"
#include "host/file_access.h"
#include "host/text_excerpt.h"

namespace korvane {

namespace {

// The side of the variable table's 2-D arrays, used as the row stride of every state map in
// memory. A save may store a map with only the board's side when nothing lies outside the board.
constexpr int kMapSide = VarTable::kArray2Side;

// Compares the bit pattern, so only +0.0 passes. -0.0 and NaN count as values and are kept in a
// save. WriteTable fills trimmed cells with +0.0, so trimming nothing else keeps a restore bit for
// bit.
bool IsPlusZero(double v) { return std::bit_cast<uint64_t>(v) == 0; }

// A save that does not fit the level its data makes.
[[noreturn]] void Misfit(const std::string& file, const std::string& what) {
  throw SaveError(file + ": " + what);
}

// The same, at a line of the save's text.
[[noreturn]] void MisfitAt(const std::string& file, int line,
                           const std::string& what) {
  throw SaveError(file + ", line " + std::to_string(line) + ": " + what);
}

// What the clock and the goals of the level allow: a level in play has not
// gone beyond its week limit (the first week is played whatever the limit)
// nor met more goals than it has, and it plays the level it was saved from.
void CheckCarried(const LevelSession& session, const SavedLevel& save,
                  const std::string& file) {
  const CarriedState& c = save.carried;
  // A WeekLimit of 0 or below still allows week 1. For example, a WeekLimit of 0 gives a limit of
  // 1: week 1 passes and week 2 is refused.
  const int limit = std::max<int>(1, session.level().WeekLimit);
  if (c.week_number > limit) {
    MisfitAt(file, SaveLineOf(save, SaveItem::kWeek),
             "this save says week " + std::to_string(c.week_number) +
                 ", but level " + std::to_string(save.level) + " has " +
                 std::to_string(limit) + (limit == 1 ? " week" : " weeks"));
  }
  if (c.goals_met > session.GoalCount()) {
    MisfitAt(file, SaveLineOf(save, SaveItem::kGoalsMet),
             "this save says " + std::to_string(c.goals_met) +
                 " goals are met, but level " + std::to_string(save.level) +
                 " has " + std::to_string(session.GoalCount()) +
                 (session.GoalCount() == 1 ? " goal" : " goals"));
  }
  // A save with no goal totals passes this check. Once any are held, their count must equal the
  // level's goal count.
  const std::size_t totals = save.goal_totals.size();
  if (totals != 0 && totals != static_cast<std::size_t>(session.GoalCount())) {
    Misfit(file, "the save holds the totals of " + std::to_string(totals) +
                     " goals, but level " + std::to_string(save.level) +
                     " has " + std::to_string(session.GoalCount()));
  }
  // Both numbers must name the save's level. A save whose carried state points at another level is
  // refused even when every other check would pass.
  if (c.level_number != save.level || c.played_level != save.level) {
    Misfit(file, "level-number " + std::to_string(c.level_number) +
                     " and played-level " + std::to_string(c.played_level) +
                     " are not both level " + std::to_string(save.level) +
                     ", the level the save names");
  }
}

// Every standing building is on ground that takes its component, as a
// build would have checked.
void CheckGround(const LevelSession& session, const SavedLevel& save,
                 const std::string& file) {
  for (std::size_t i = 0; i < save.buildings.size(); ++i) {
    const PlacedBlock& b = save.buildings[i];
    // Erased entries are skipped: they stand nowhere, so their ground is not asked.
    if (b.erased() || session.GroundTakes(b.row, b.column, b.component)) {
      continue;
    }
    // Buildings are numbered from 1 in the save's text, hence i + 1.
    MisfitAt(file, SaveLineOfBuilding(save, static_cast<int>(i) + 1),
             "the building of " + session.ComponentName(b.component) +
                 " at row " + std::to_string(b.row) + ", column " +
                 std::to_string(b.column) +
                 " stands on ground that does not take it");
  }
}

// Checks each data file by its name first, then reads it and compares its fingerprint. The first
// file that fails throws, so later files are not read.
void CheckPrints(const CoreHost& host, const SavedLevel& save,
                 const std::string& file) {
  for (const DataPrint& p : save.prints) {
    // Refused by its name alone: whether such a file exists outside the
    // data folder is none of a save's business.
    if (std::string why = DataFolder::Outside(p.file); !why.empty()) {
      Misfit(file, "the data file " + Excerpt(p.file, 120) + " " + why);
    }
    const std::filesystem::path path = host.data().Resolve(p.file);
    const std::optional<uint64_t> now = FileFingerprint(path);
    if (!now) {
      std::string why = WhyNotAFile(path);
      // Used when WhyNotAFile finds nothing to say, for example a file that exists but cannot be
      // fingerprinted.
      if (why.empty()) why = "cannot be read";
      Misfit(file,
             "the data file " + p.file + " in " + save.folder + " " + why);
    }
    if (*now != p.fingerprint) {
      Misfit(file, "the data file " + p.file + " has changed since the " +
                       "level was saved");
    }
  }
}

void CheckTable(const VarTable& table, const SavedLevel& save,
                const std::string& file) {
  // Misfit throws, so the first mismatching count ends the check.
  const auto differ = [&](const char* kind, std::size_t saved, int live) {
    Misfit(file, "the save holds " + std::to_string(saved) + " " + kind +
                     " where level " + std::to_string(save.level) + " makes " +
                     std::to_string(live));
  };
  // The counts are compared before the names. The name loops below run over the save's sizes, and
  // only once these sizes equal the table's do the indices given to VarName, ArrayName and
  // Array2Name stay in range.
  if (save.vars.size() != static_cast<std::size_t>(table.var_count())) {
    differ("variables", save.vars.size(), table.var_count());
  }
  if (save.arrays.size() != static_cast<std::size_t>(table.array_count())) {
    differ("arrays", save.arrays.size(), table.array_count());
  }
  if (save.maps.size() != static_cast<std::size_t>(table.array2_count())) {
    differ("state maps", save.maps.size(), table.array2_count());
  }
  const auto named = [&](const std::string& saved, const std::string& live) {
    if (saved != live) {
      Misfit(file, "the save holds \"" + saved + "\" where level " +
                       std::to_string(save.level) + " has \"" + live + "\"");
    }
  };
  for (std::size_t i = 0; i < save.vars.size(); ++i) {
    named(save.vars[i].name, table.VarName(static_cast<int>(i)));
  }
  for (std::size_t i = 0; i < save.arrays.size(); ++i) {
    named(save.arrays[i].name, table.ArrayName(static_cast<int>(i)));
  }
  for (std::size_t i = 0; i < save.maps.size(); ++i) {
    named(save.maps[i].name, table.Array2Name(static_cast<int>(i)));
    const std::size_t cells =
        static_cast<std::size_t>(save.maps[i].side) * save.maps[i].side;
    // A map must have one of the two sides, with exactly side × side cells. For example, side
    // kBoardSide needs kBoardSide² cells; any other length is refused.
    if ((save.maps[i].side != kBoardSide && save.maps[i].side != kMapSide) ||
        save.maps[i].cells.size() != cells) {
      Misfit(file,
             "the state map \"" + save.maps[i].name + "\" has the wrong size");
    }
  }
}

// Assumes CheckTable has passed: the counts match and each map's cell count fits its side.
void WriteTable(VarTable& table, const SavedLevel& save) {
  for (std::size_t i = 0; i < save.vars.size(); ++i) {
    *table.MutableVarValue(static_cast<int>(i)) = save.vars[i].value;
  }
  for (std::size_t i = 0; i < save.arrays.size(); ++i) {
    double* values = table.MutableArrayValues(static_cast<int>(i));
    const std::vector<double>& saved = save.arrays[i].values;
    // Every element written once: the saved ones, then 0 for the rest.
    const std::size_t kept =
        std::min<std::size_t>(saved.size(), VarTable::kArrayLength);
    std::copy_n(saved.begin(), kept, values);
    std::fill(values + kept, values + VarTable::kArrayLength, 0.0);
  }
  for (std::size_t i = 0; i < save.maps.size(); ++i) {
    double* cells = table.MutableArray2Values(static_cast<int>(i));
    const SavedLevel::Map& m = save.maps[i];
    for (int r = 0; r < m.side; ++r) {
      // The save packs rows at stride m.side, while the table uses kMapSide. Each row copies
      // m.side cells and zeroes the rest up to kMapSide.
      double* row = cells + r * kMapSide;
      std::copy_n(m.cells.begin() + r * m.side, m.side, row);
      std::fill(row + m.side, row + kMapSide, 0.0);
    }
    // Zeroes the rows below the saved side. When m.side is kMapSide this range is empty.
    std::fill(cells + m.side * kMapSide, cells + kMapSide * kMapSide, 0.0);
  }
}

// Writes a save that fits the session's level over it. The random
// generator goes to the host, or to `beside` for a session made beside the
// level in play.
void WriteLevel(LevelSession& session, const SavedLevel& save,
                const BuildingTable& placed, const RandomSource& random,
                RandomSource* beside) {
  ComponentEngine& engine = session.engine();
  for (int c = 1; c <= engine.comp_count(); ++c) {
    // Component c's unit sits at index c − 1; FitLevel has already checked that there are
    // comp_count units.
    engine.RestoreUnitNo(c, save.units[static_cast<std::size_t>(c - 1)]);
  }
  WriteTable(engine.VarTable1(), save);
  engine.SetCompClicked(save.chosen);
  // With `beside`, the host's generator is left untouched, so the level in play keeps drawing from
  // its own.
  if (beside != nullptr) {
    *beside = random;
  } else {
    session.host().random() = random;
  }
  // `placed` is the table FitLevel rebuilt and checked from the save's buildings.
  session.RestoreCarried(save.carried, placed);
  session.RestoreGoalTotals(save.goal_totals);
}

// Checks a save against the level the session has loaded and, when it
// fits, writes it over the session.
void FitLevel(LevelSession& session, const SavedLevel& save,
              const std::string& file, const RandomSource* generator,
              RandomSource* beside) {
  // Compares only the file names, in order. Fingerprints are compared by CheckPrints when the
  // level is loaded, or against the whole print list by RewindLevel.
  std::vector<std::string> names, saved_names;
  for (const DataPrint& p : session.DataPrints()) names.push_back(p.file);
  for (const DataPrint& p : save.prints) saved_names.push_back(p.file);
  if (names != saved_names) {
    Misfit(file, "the save names other data files than level " +
                     std::to_string(save.level) + " reads");
  }

  ComponentEngine& engine = session.engine();
  const int comps = engine.comp_count();
  if (save.units.size() != static_cast<std::size_t>(comps)) {
    Misfit(file, "the save holds units of " +
                     std::to_string(save.units.size()) + " components; level " +
                     std::to_string(save.level) + " has " +
                     std::to_string(comps));
  }
  // The toolbox's choice outlives its level (ResetComp leaves it), so a
  // level reached by a passcode may be saved still holding a choice from a
  // level with more components. It names nothing here and builds nothing;
  // only a choice that no level could have made is refused.
  if (save.chosen > kMaxComps) {
    Misfit(file, "the chosen component " + std::to_string(save.chosen) +
                     " is beyond the " + std::to_string(kMaxComps) +
                     " components a level may have");
  }
  BuildingTable placed;
  // Restore and CheckInvariants return an empty string when all is well. The invariants are
  // checked only on a table that restored, and the lambda looks up each component's unit by its
  // 1-based number.
  std::string wrong = placed.Restore(save.buildings);
  if (wrong.empty()) {
    wrong = placed.CheckInvariants(
        [&](int c) { return save.units[static_cast<std::size_t>(c - 1)]; },
        comps);
  }
  if (!wrong.empty()) Misfit(file, "the buildings do not fit: " + wrong);
  CheckGround(session, save, file);
  CheckCarried(session, save, file);
  // Index i is the row-major place of (r, c): for r = 2, c = 1 it is kBoardSide. A block map
  // shorter than the board fails at its first missing cell.
  for (int r = 1; r <= kBoardSide; ++r) {
    for (int c = 1; c <= kBoardSide; ++c) {
      const std::size_t i =
          static_cast<std::size_t>((r - 1) * kBoardSide + c - 1);
      if (i >= save.block_map.size() ||
          save.block_map[i] != placed.BlockMap(r, c)) {
        Misfit(file, "the block map disagrees with the buildings at row " +
                         std::to_string(r) + ", column " + std::to_string(c));
      }
    }
  }
  CheckTable(engine.VarTable1(), save, file);
  // Works on a copy. The host's generator is not changed until WriteLevel, so a damaged state
  // leaves it as it was.
  RandomSource random = session.host().random();
  if (generator != nullptr) {
    random = *generator;
  } else if (!random.SetState(save.random)) {
    Misfit(file, "the random generator's state is damaged");
  }

  // Everything fits: write it.
  WriteLevel(session, save, placed, random, beside);
}

// Reads the save's level from the data folder into the session and writes
// the save over it when it fits.
void LoadAndFit(LevelSession& session, const SavedLevel& save,
                const std::string& file, RandomSource* beside) {
  // Checked before anything is read, so a changed data file is refused before the catalogue or the
  // level is loaded.
  CheckPrints(session.host(), save, file);
  try {
    session.ReadCatalogue();
    if (save.level > session.catalogue().LevelCount) {
      Misfit(file,
             "the data folder has no level " + std::to_string(save.level));
    }
    session.SetLevelNumber(save.level);
    session.LoadLevel(save.level);
  } catch (const SaveError&) {
    throw;
  } catch (const std::exception& e) {
    Misfit(file, std::string("the saved level cannot be loaded: ") + e.what());
  }
  // BeginRun comes between the load and the fit. RewindLevel skips it, because it works on a
  // session already begun.
  session.BeginRun();
  FitLevel(session, save, file, nullptr, beside);
}

}  // namespace

SavedLevel CaptureLevel(const LevelSession& session, const std::string& folder,
                        RandomSource* generator) {
  SavedLevel save;
  const ComponentEngine& engine = session.engine();
  save.folder = folder;
  save.level = session.PlayedLevel();
  save.prints = session.DataPrints();
  save.carried = session.Carried();
  for (const LevelSession::GoalReading& r : session.goal_readings()) {
    save.goal_totals.push_back(r.total);
  }
  save.chosen = engine.CompClicked();
  // With `generator`, save.random is left as it was made, and the generator travels beside the
  // save instead.
  if (generator != nullptr) {
    *generator = session.host().random();
  } else {
    save.random = session.host().random().State();
  }

  const BuildingTable& placed = session.PlacedBlocks();
  // Entries are numbered from 1 up to PlacedCount.
  for (int n = 1; n <= placed.PlacedCount(); ++n) {
    save.buildings.push_back(placed.Entry(n));
  }
  save.block_map.reserve(kBoardSide * kBoardSide);
  for (int r = 1; r <= kBoardSide; ++r) {
    for (int c = 1; c <= kBoardSide; ++c) {
      save.block_map.push_back(placed.BlockMap(r, c));
    }
  }
  for (int c = 1; c <= engine.comp_count(); ++c) {
    save.units.push_back(engine.record(c)->UnitNo);
  }

  const VarTable& table = engine.VarTable1();
  for (int i = 0; i < table.var_count(); ++i) {
    save.vars.push_back({table.VarName(i), *table.VarValue(i)});
  }
  for (int i = 0; i < table.array_count(); ++i) {
    const double* values = table.ArrayValues(i);
    // Trailing +0.0 values are dropped. For example, [3, 0, -0.0, 0, …] keeps length 3: the -0.0
    // stops the trim, and the 0 before it stays.
    int length = VarTable::kArrayLength;
    while (length > 0 && IsPlusZero(values[length - 1])) --length;
    save.arrays.push_back(
        {table.ArrayName(i), std::vector<double>(values, values + length)});
  }
  for (int i = 0; i < table.array2_count(); ++i) {
    const double* cells = table.Array2Values(i);
    // The board's 15 × 15 unless a cell outside it holds something.
    int side = kBoardSide;
    // Stops scanning as soon as one non-+0.0 cell outside the board widens the map. The break ends
    // the inner loop, and the side test ends the outer.
    for (int r = 0; r < kMapSide && side == kBoardSide; ++r) {
      for (int c = 0; c < kMapSide; ++c) {
        if ((r >= kBoardSide || c >= kBoardSide) &&
            !IsPlusZero(cells[r * kMapSide + c])) {
          side = kMapSide;
          break;
        }
      }
    }
    SavedLevel::Map map{table.Array2Name(i), side, {}};
    // Cells are packed row by row at stride `side`, the layout CheckTable and WriteTable expect.
    map.cells.reserve(static_cast<std::size_t>(side * side));
    for (int r = 0; r < side; ++r) {
      map.cells.insert(map.cells.end(), cells + r * kMapSide,
                       cells + r * kMapSide + side);
    }
    save.maps.push_back(std::move(map));
  }
  return save;
}

void RestoreLevel(LevelSession& session, const SavedLevel& save,
                  const std::string& file) {
  LoadAndFit(session, save, file, nullptr);
}

RandomSource RestoreLevelBeside(LevelSession& session, const SavedLevel& save,
                                const std::string& file) {
  // Starts as the host's generator. LoadAndFit overwrites it with the save's through `beside` only
  // once the save fits, and the host's own generator stays as it was.
  RandomSource random = session.host().random();
  LoadAndFit(session, save, file, &random);
  return random;
}

void RewindLevel(LevelSession& session, const SavedLevel& save,
                 const std::string& file, const RandomSource* generator) {
  // Compares the whole list of data prints as well as the level, so a session that read the same
  // level from other data is refused.
  if (session.PlayedLevel() != save.level ||
      session.DataPrints() != save.prints) {
    Misfit(file, "the session holds another level than the save");
  }
  // Not BeginRun: the level's globals are registered already.
  FitLevel(session, save, file, generator, nullptr);
}

OpenedLevel OpenSavedLevel(CoreHost& host, const SavedLevel& save,
                           const std::string& file) {
  OpenedLevel opened;
  // The session holds the engine and the catalogue made here. unique_ptr keeps their addresses
  // fixed when OpenedLevel is moved out.
  opened.engine = std::make_unique<ComponentEngine>(host);
  opened.squares = std::make_unique<SquareCatalogue>();
  opened.session =
      std::make_unique<LevelSession>(host, *opened.engine, *opened.squares);
  opened.random = RestoreLevelBeside(*opened.session, save, file);
  return opened;
}

void CheckSavedLevel(const SavedLevel& save, const std::string& file) {
  // Everything is local, so the restored session is dropped on return. Only a thrown SaveError
  // tells the caller anything.
  PlainHost host{DataFolder(save.folder)};
  ComponentEngine engine(host);
  SquareCatalogue squares;
  LevelSession session(host, engine, squares);
  RestoreLevel(session, save, file);
}

}  // namespace korvane
