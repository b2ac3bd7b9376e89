// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "campaign.h"

#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "host/data_error.h"
#include "host/data_reader.h"
#include "host/file_access.h"

namespace korvane {

namespace {

// Reads a data folder's board files, ground types, level catalogue and the level files it lists
// into a Campaign, and writes a Campaign back out as file texts by name. Every file goes through
// Bytes, so a text given in `instead` stands in for the disk's copy of that name. A file that
// reads is kept as data with its bytes cleared. A board or level that cannot be read keeps its
// bytes and the reader's message, and Files() writes those bytes back, while an unreadable ground
// type is left out and so is never written.
std::string Bytes(const DataFolder& folder,
                  const std::map<std::string, std::string>& instead,
                  const std::string& name, std::string* error) {
  // `instead` wins over the disk, so an unsaved text is read even where no file exists.
  if (auto found = instead.find(name); found != instead.end()) {
    return found->second;
  }
  // A read failure becomes a DataError message for the file in *error, and the text returned is
  // empty.
  try {
    return ReadWholeFile(folder.Resolve(name), DataReader::kMaxFileSize);
  } catch (const FileError& e) {
    *error = DataError(name, 0, "the file " + e.reason()).what();
    return "";
  }
}

// The names of the files of `subfolder` ending in `extension`, as the data
// writes them ("boards\layby.brd"), with those of `instead` there.
std::set<std::string> FilesIn(const DataFolder& folder,
                              const std::map<std::string, std::string>& instead,
                              const std::string& subfolder,
                              const std::string& extension) {
  std::set<std::string> names;
  std::error_code error;
  // A missing folder sets `error` instead of throwing, and then only the names in `instead` are
  // listed.
  std::filesystem::directory_iterator it(folder.root() / subfolder, error);
  if (!error) {
    for (const auto& file : it) {
      if (file.path().extension() == extension) {
        // Named with a backslash, as the data writes names, whatever the platform's separator; the
        // extension compared includes its dot.
        names.insert(subfolder + "\\" + file.path().filename().string());
      }
    }
  }
  // The set keeps a name that is both on disk and in `instead` only once, and keeps the names
  // sorted.
  for (const auto& [name, text] : instead) {
    if (name.starts_with(subfolder + "\\") && name.ends_with(extension)) {
      names.insert(name);
    }
  }
  return names;
}

void ReadBoardsAndGround(const DataFolder& folder,
                         const std::map<std::string, std::string>& instead,
                         Campaign* campaign) {
  for (const std::string& name : FilesIn(folder, instead, "boards", ".brd")) {
    CampaignBoard board;
    board.bytes = Bytes(folder, instead, name, &board.error);
    if (board.error.empty()) {
      try {
        DataReader reader(name, board.bytes);
        reader.KeepSpelling();
        board.data = BoardFile::Read(reader);
        // Once the board is read the bytes are not needed, since Files() writes the board from its
        // data.
        board.bytes.clear();
      } catch (const DataError& e) {
        board.error = e.what();
      }
    }
    campaign->boards[name] = std::move(board);
  }
  for (const std::string& name : FilesIn(folder, instead, "squares", ".sq")) {
    std::string error;
    std::string bytes = Bytes(folder, instead, name, &error);
    // A ground type whose file cannot be read is left out of campaign->ground, so Files() never
    // writes over it.
    if (!error.empty()) continue;
    try {
      DataReader reader(name, bytes);
      reader.KeepSpelling();
      campaign->ground[name] = SquareFile::Read(reader);
    } catch (const DataError&) {
      // The folder's list of ground types shows the fault.
    }
  }
}

}  // namespace

std::string Campaign::LevelFileName(int n) const {
  // Empty when there is no catalogue to name the file.
  return catalogue ? catalogue->LevelFilePath(static_cast<int16_t>(n)) : "";
}

std::map<std::string, std::string> Campaign::Files() const {
  std::map<std::string, std::string> files;
  // With no catalogue nothing is written, not even the boards and ground types.
  if (!catalogue) return files;
  files[kCatalogueName] = WriteCatalogue(*catalogue, kCatalogueName);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    std::string name = LevelFileName(static_cast<int>(i) + 1);
    const CampaignLevel& level = levels[i];
    // A level that could not be read is written back as the bytes it was read from.
    files[name] = level.data ? WriteLevelFile(*level.data, name) : level.bytes;
  }
  for (const auto& [name, board] : boards) {
    files[name] = board.data ? board.data->Write(name) : board.bytes;
  }
  for (const auto& [name, square] : ground) files[name] = square.Write(name);
  return files;
}

Campaign ReadCampaign(const DataFolder& folder,
                      const std::map<std::string, std::string>& instead) {
  Campaign campaign;
  // Boards and ground are read before the catalogue, so they are kept even when the catalogue
  // fails and the campaign returns early with no levels.
  ReadBoardsAndGround(folder, instead, &campaign);
  std::string error;
  campaign.catalogue_bytes =
      Bytes(folder, instead, Campaign::kCatalogueName, &error);
  if (!error.empty()) {
    campaign.catalogue_error = error;
    return campaign;
  }
  try {
    DataReader reader(Campaign::kCatalogueName, campaign.catalogue_bytes);
    reader.KeepSpelling();
    campaign.catalogue = ReadCatalogue(reader);
  } catch (const DataError& e) {
    campaign.catalogue_error = e.what();
    return campaign;
  }
  // Levels are read in catalogue order, level n at index n - 1, and an unreadable one still takes
  // its place so the later levels keep their numbers.
  for (int n = 1; n <= campaign.catalogue->LevelCount; ++n) {
    CampaignLevel level;
    std::string name = campaign.LevelFileName(n);
    level.bytes = Bytes(folder, instead, name, &level.error);
    if (level.error.empty()) {
      try {
        DataReader reader(name, level.bytes);
        reader.KeepSpelling();
        level.data = ReadLevelFile(reader);
        level.bytes.clear();
      } catch (const DataError& e) {
        level.error = e.what();
      }
    }
    campaign.levels.push_back(std::move(level));
  }
  return campaign;
}

LevelData NewLevel(int number, const LevelData* model) {
  LevelData level;
  // A model gives its notes, board, weights, facilities, budget, goals and limits; its title and
  // texts are not copied.
  if (model != nullptr) {
    level.notes = model->notes;
    level.BoardFileName = model->BoardFileName;
    level.BaseWeights = model->BaseWeights;
    level.components = model->components;
    level.BudgetAmount = model->BudgetAmount;
    level.goals = model->goals;
    level.WeekLimit = model->WeekLimit;
    level.RaidLimit = model->RaidLimit;
  } else {
    level.BaseWeights = {20, 8, 20, 10};
    level.BudgetAmount = 1000;
    level.WeekLimit = 12;
    level.RaidLimit = 50;
  }
  // For number 4 the title is "Level 4: New Level".
  level.LevelTitle = "Level " + std::to_string(number) + ": New Level";
  level.briefing_lines = {"A new level. Tell the player what to build."};
  // Briefing and Goals each hold the single line of their list.
  level.Briefing = level.briefing_lines[0];
  level.goal_lines = {"Say here what wins the level."};
  level.Goals = level.goal_lines[0];
  return level;
}

void SyncLevelCount(Campaign* campaign) {
  if (campaign->catalogue) {
    // Narrowed to int16_t for the catalogue's count.
    campaign->catalogue->LevelCount =
        static_cast<int16_t>(campaign->levels.size());
  }
}

}  // namespace korvane
