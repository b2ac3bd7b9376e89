// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A campaign as the studio edits it: the level catalogue and, in order, the
// level files it lists. Each file is read by the game's own reader with its
// spelling kept, and written by the game's own writer, so a file that was
// not edited is written back byte for byte. A level file that cannot be read
// is kept as its bytes, with the reader's message, and moves with its level.
#ifndef KORVANE_STUDIO_CAMPAIGN_H_
#define KORVANE_STUDIO_CAMPAIGN_H_

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/board_file.h"
#include "board/square_file.h"
#include "game/level_catalogue.h"
#include "game/level_file.h"
#include "host/data_folder.h"

namespace korvane {

struct CampaignLevel {
  std::optional<LevelData> data;  // empty when the file cannot be read
  std::string bytes;              // the file as read, for one that cannot be
  std::string error;              // the reader's message for it
};

// A board file of the folder, read the same way as a level file.
struct CampaignBoard {
  std::optional<BoardFile> data;  // empty when the file cannot be read
  std::string bytes;              // the file as read, for one that cannot be
  std::string error;              // the reader's message for it
};

struct Campaign {
  static constexpr const char* kCatalogueName = "levinfo";

  std::optional<LevelCatalogue> catalogue;  // empty when it cannot be read
  std::string catalogue_bytes;
  std::string catalogue_error;
  std::vector<CampaignLevel> levels;
  // The folder's board files, by name as the data writes it
  // ("boards\layby.brd").
  std::map<std::string, CampaignBoard> boards;
  // The folder's ground types that can be read, by square file name
  // ("squares\lot.sq"). One that cannot be read is left as it is on disk.
  std::map<std::string, SquareFile> ground;

  // Every file of the campaign and its text as it would be written now, by
  // name as the data writes it ("levels\lev3.lts"); raises DataError for a
  // text that no item can hold.
  std::map<std::string, std::string> Files() const;
  // The name of level n's file (1 for the first level).
  std::string LevelFileName(int n) const;
};

// Reads the catalogue of `folder`, every level file it lists, its boards
// and its ground types; a file
// named in `instead` is read from the text given there, not from the disk.
Campaign ReadCampaign(const DataFolder& folder,
                      const std::map<std::string, std::string>& instead = {});

// A new level to add after the others: a copy of `model`'s board, limits and
// facilities when there is one, with a title of its own.
LevelData NewLevel(int number, const LevelData* model);

// Keeps the catalogue's count of levels in step with the levels.
void SyncLevelCount(Campaign* campaign);

}  // namespace korvane

#endif  // KORVANE_STUDIO_CAMPAIGN_H_
