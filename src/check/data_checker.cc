// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/data_checker.h"

#include <cstdio>
#include <optional>
#include <set>
#include <utility>

#include "check/board_check.h"
#include "check/component_check.h"
#include "check/level_check.h"
#include "check/level_notes_check.h"
#include "check/picture_check.h"
#include "components/component_file.h"
#include "game/level_catalogue.h"
#include "game/media_names.h"
#include "host/data_error.h"
#include "host/data_reader.h"

namespace korvane {

namespace {

// Missing level files are listed one by one up to this many; a catalogue
// that counts far more levels than it has gets one line for the rest.
constexpr int kMissingLevelsListed = 10;

}  // namespace

DataChecker::DataChecker(DataFolder folder) : folder_(std::move(folder)) {}

FindingList DataChecker::Run() {
  // Levels are checked only when the catalogue reads cleanly. Names across levels are checked only
  // when all_read_ still holds, and any missing or faulty file clears it.
  CheckFixedMedia();
  LevelCatalogue catalogue;
  if (CheckCatalogue(&catalogue)) {
    CheckLevels(catalogue);
    if (all_read_) CheckNamesAcrossLevels();
  }
  // The findings are moved out to the caller.
  return std::move(out_);
}

void DataChecker::CheckFixedMedia() {
  for (const char* picture : media::kPictures) {
    CheckPictureFile(folder_, picture, "the game's picture", picture, 0, out_);
  }
  for (const char* sound : media::kSounds) CheckSoundFile(folder_, sound, out_);
}

std::string DataChecker::Key(const std::string& file) const {
  // The readers refuse a name outside the folder before it gets here.
  if (!DataFolder::Outside(file).empty()) return file;
  // Normalising lets "a/../b" and "b" share one cache entry.
  return folder_.Resolve(file).lexically_normal().string();
}

void DataChecker::ReportMissing(const std::string& file, const NamedBy& by) {
  all_read_ = false;
  if (by.file.empty()) {
    out_.Error(file, 0, "the file is missing");
  } else {
    out_.Error(
        by.file, by.line,
        by.what + ", " + (file.empty() ? "\"\"" : file) + ", is missing");
  }
}

bool DataChecker::Open(const std::string& file, const NamedBy& by,
                       std::unique_ptr<DataReader>* reader) {
  // Existence is tested first, so a missing file is reported as missing rather than as a read
  // error.
  if (!folder_.Exists(file)) {
    ReportMissing(file, by);
    return false;
  }
  try {
    *reader = std::make_unique<DataReader>(DataReader::Open(folder_, file));
  } catch (const DataError& e) {
    out_.Error(e.file(), e.line(), e.message());
    all_read_ = false;
    return false;
  }
  // faults_ holds only the faults of the latest opened reader. Each caller must call ReportFaults
  // before another Open, which CheckLevelFile does before loading its components.
  faults_.clear();
  (*reader)->CollectFaults(&faults_);
  return true;
}

bool DataChecker::ReportFaults(const DataError* thrown) {
  for (const DataError& e : faults_)
    out_.Error(e.file(), e.line(), e.message());
  if (thrown != nullptr)
    out_.Error(thrown->file(), thrown->line(), thrown->message());
  // The result is true only with no collected fault and no thrown error; anything else clears
  // all_read_.
  const bool clean = faults_.empty() && thrown == nullptr;
  faults_.clear();
  if (!clean) all_read_ = false;
  return clean;
}

template <typename Loaded, typename Read>
const Loaded* DataChecker::Load(
    std::map<std::string, std::unique_ptr<Loaded>>& cache,
    const std::string& file, const NamedBy& by, Read read) {
  // The cache is keyed by the normalised path, so a file named by several levels is read once.
  std::string key = Key(file);
  auto it = cache.find(key);
  if (it != cache.end()) {
    // A missing file is reported again at each place that names it. A file that failed to read
    // returns null quietly.
    if (it->second->missing) ReportMissing(file, by);
    return it->second->ok ? it->second.get() : nullptr;
  }
  // The entry is made before reading, so a failed read is cached too, with ok left false.
  Loaded* loaded =
      cache.emplace(key, std::make_unique<Loaded>()).first->second.get();
  loaded->file = file;
  std::unique_ptr<DataReader> reader;
  if (!Open(file, by, &reader)) {
    // `missing` is set only when the file is absent. An open that fails on an existing file leaves
    // it false, so later references stay silent.
    loaded->missing = !folder_.Exists(file);
    return nullptr;
  }
  try {
    read(*reader, *loaded);
  } catch (const DataError& e) {
    ReportFaults(&e);
    return nullptr;
  }
  // Faults collected without a throw also fail the load.
  if (!ReportFaults(nullptr)) return nullptr;
  CheckEnd(*reader);
  loaded->ok = true;
  return loaded;
}

void DataChecker::CheckEnd(const DataReader& reader) {
  if (reader.AtEnd()) return;
  // A copy reads the extra item, so the warning gets its line without moving the original reader.
  DataReader rest = reader;
  rest.ReadText("more");
  out_.Warning(reader.name(), rest.line(),
               "the file goes on after its last item; is a count too small?");
}

bool DataChecker::CheckCatalogue(LevelCatalogue* catalogue) {
  std::unique_ptr<DataReader> reader;
  // The catalogue is opened with an empty NamedBy, so a missing catalogue is reported against
  // itself.
  if (!Open("levinfo", {}, &reader)) return false;
  try {
    *catalogue = ReadCatalogue(*reader);
  } catch (const DataError& e) {
    ReportFaults(&e);
    return false;
  }
  if (!ReportFaults(nullptr)) return false;
  CheckEnd(*reader);
  return true;
}

void DataChecker::CheckLevels(const LevelCatalogue& catalogue) {
  const int count_line = catalogue.level_count_line;
  if (catalogue.LevelCount < 1) {
    out_.Warning("levinfo", count_line,
                 "the catalogue counts no levels; the game ends at once");
    return;
  }
  int missing = 0;
  for (int n = 1; n <= catalogue.LevelCount; ++n) {
    std::string file = catalogue.LevelFilePath(static_cast<int16_t>(n));
    if (!folder_.Exists(file)) {
      all_read_ = false;
      // At most 10 missing levels are listed; with 14 missing, 10 lines appear and the summary
      // below says 4 more.
      if (++missing <= kMissingLevelsListed) {
        out_.Error("levinfo", count_line,
                   "level " + std::to_string(n) + ", " + file + ", is missing");
      }
      continue;
    }
    CheckLevelFile(n, file, {"levinfo", count_line, "level"});
  }
  if (missing > kMissingLevelsListed) {
    out_.Error("levinfo", count_line,
               "and the files of " +
                   std::to_string(missing - kMissingLevelsListed) +
                   " more levels are missing");
  }
}

void DataChecker::CheckLevelFile(int n, const std::string& file,
                                 const NamedBy& by) {
  std::unique_ptr<DataReader> reader;
  if (!Open(file, by, &reader)) return;
  LoadedLevel level;
  level.number = n;
  level.file = file;
  // The copy keeps the file's start for CheckEmptyNotes, with fault collection off so the main
  // read's faults are not touched.
  DataReader start = *reader;
  start.CollectFaults(nullptr);
  std::optional<DataError> thrown;
  try {
    level.data = ReadLevelFile(*reader);
  } catch (const DataError& e) {
    thrown = e;
  }
  // On any fault, neither the components nor the board are loaded for this level.
  if (thrown || !faults_.empty()) {
    // Empty lines at the top shift every item: say so before the faults
    // they cause.
    CheckEmptyNotes(start, faults_.empty() ? *thrown : faults_.front(), out_);
    ReportFaults(thrown ? &*thrown : nullptr);
    return;
  }
  CheckEnd(*reader);
  for (std::size_t j = 0; j < level.data.components.size(); ++j) {
    const LevelComponent& comp = level.data.components[j];
    // Failed components are pushed as null, so position j still matches the level's component j.
    level.comps.push_back(Component(
        comp.file, {file, comp.line, "component " + std::to_string(j + 1)}));
  }
  level.board = Board(level.data.BoardFileName,
                      {file, level.data.board_line, "the board file"});
  CheckLevel(level, out_);
}

const LoadedComponent* DataChecker::Component(const std::string& file,
                                              const NamedBy& by) {
  const LoadedComponent* comp =
      Load(comps_, file, by, [](DataReader& reader, LoadedComponent& loaded) {
        loaded.rec = ComponentFile::Read(reader);
      });
  // checked_ makes CheckComponent run once per loaded file, however many levels name it.
  if (comp != nullptr && !checked_.count(comp)) {
    checked_.insert(comp);
    CheckComponent(*comp, folder_, out_);
  }
  return comp;
}

const LoadedBoard* DataChecker::Board(const std::string& file,
                                      const NamedBy& by) {
  const LoadedBoard* board =
      Load(boards_, file, by, [this](DataReader& reader, LoadedBoard& loaded) {
        // A reader copy taken before the read lets the rows be checked from the file's start. On
        // failure the row findings go into out_ before the rethrow, so they come ahead of the read
        // error.
        const DataReader start = reader;
        try {
          loaded.board = BoardFile::Read(reader);
        } catch (const DataError&) {
          CheckBoardRows(start, out_);
          throw;
        }
        CheckBoardRows(start, out_);
      });
  if (board == nullptr || checked_.count(board)) return board;
  checked_.insert(board);
  // Load returns a const pointer, so the entry is fetched again by the same key in order to fill
  // in its types.
  LoadedBoard& loaded = *boards_.at(Key(file));
  for (std::size_t j = 0; j < loaded.board.types.size(); ++j) {
    const BoardFile::TypeEntry& type = loaded.board.types[j];
    // Types are loaded in board order, so types[value - 1] is the type that a square value names.
    loaded.types.push_back(Square(
        type.file, {file, type.line, "square type " + std::to_string(j + 1)}));
  }
  // CheckBoard runs after the types are filled, once per board file.
  CheckBoard(loaded, out_);
  return board;
}

const LoadedSquare* DataChecker::Square(const std::string& file,
                                        const NamedBy& by) {
  const LoadedSquare* square =
      Load(squares_, file, by, [](DataReader& reader, LoadedSquare& loaded) {
        loaded.square = SquareFile::Read(reader);
      });
  if (square == nullptr || checked_.count(square)) return square;
  checked_.insert(square);
  CheckPictureFile(folder_, square->square.picture,
                   "the picture of square type \"" + square->square.name + "\"",
                   file, square->square.picture_line, out_);
  return square;
}

// Names that tie files of different kinds together: the component names in
// the square files' lists and the square names in the productions. Checked
// only when every file has read, since a missing file would make its names
// look unknown.
void DataChecker::CheckNamesAcrossLevels() {
  std::set<std::string> comp_names;
  // This only runs when all_read_ holds, so every cache entry read cleanly and its name is valid.
  for (const auto& [key, comp] : comps_) comp_names.insert(comp->rec.Name);
  std::set<std::string> square_names;
  for (const auto& [key, square] : squares_) {
    square_names.insert(square->square.name);
  }
  for (const auto& [key, loaded] : squares_) {
    const SquareFile& sq = loaded->square;
    auto check_list = [&](const std::vector<std::string>& list,
                          const std::vector<int>& lines) {
      for (std::size_t i = 0; i < list.size(); ++i) {
        if (comp_names.count(list[i])) continue;
        // lines is parallel to list, giving each name's own line.
        out_.Warning(loaded->file, lines[i],
                     "the square type \"" + sq.name + "\" lists \"" + list[i] +
                         "\", which is the name of no component");
      }
    };
    check_list(sq.can_list, sq.can_lines);
    check_list(sq.cnc_list, sq.cnc_lines);
  }
  for (const auto& [key, comp] : comps_) {
    for (std::size_t i = 0; i < comp->rec.Prods.size(); ++i) {
      const std::string& name = comp->rec.Prods[i].SquareName;
      // Square names are gathered from the boards of every level, not only those of the levels
      // that use this component.
      if (square_names.count(name)) continue;
      out_.Warning(comp->file, comp->rec.Prods[i].line,
                   "production block " + std::to_string(i + 1) +
                       " is for the square type \"" + name +
                       "\", which no board has; it never produces");
    }
  }
}

int ReportCheck(const DataFolder& folder, std::FILE* out) {
  FindingList findings = DataChecker(folder).Run();
  for (const Finding& finding : findings.findings()) {
    // Each finding is printed, then a summary such as "1 error, 2 warnings".
    std::fprintf(out, "%s\n", finding.Text().c_str());
  }
  std::fprintf(out, "%d error%s, %d warning%s\n", findings.errors(),
               findings.errors() == 1 ? "" : "s", findings.warnings(),
               findings.warnings() == 1 ? "" : "s");
  // The exit code is 1 on any error; warnings alone give 0.
  return findings.errors() > 0 ? 1 : 0;
}

}  // namespace korvane
