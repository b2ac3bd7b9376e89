// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A level file (".lts"): the briefing, the components that may be built with
// their prices and patron effects, the starting budget, the goals, the week
// and raid limits and the board file.
//
// Format, item by item (field reads):
//   two text items, read and ignored (a level writer's notes: the level's
//     name and its author, say)
//   board file name                       text
//   level title                           text
//   B, then B briefing lines              whole 0..30, texts joined as they are
//   G, then G goal text lines             whole 0..30, texts joined as they are
//   four base patron weights              numbers: Families, Businesses,
//                                         Truckers, Singles
//   C, then C component records           whole 0..20; each: component file,
//                                         price, four weights, repeat factor
//   starting budget                       whole number (32-bit)
//   N, then N goals                       whole 0..40; each: attribute name,
//                                         threshold (a number, kept as text)
//   week limit, raid limit                whole numbers
// Briefing lines are joined without separators: a line that should end with
// a blank carries it inside its quotes. The board file name, each component
// and each goal keep the line they stand on, for messages about them.
//
// For the level writers' tools the notes and the briefing and goal text
// lines are kept one by one too, and a reader that keeps spellings leaves
// them in `spelling`, so that WriteLevelFile gives the file back as it was.
#ifndef KORVANE_GAME_LEVEL_FILE_H_
#define KORVANE_GAME_LEVEL_FILE_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/data_reader.h"
#include "host/data_spelling.h"

namespace korvane {

inline constexpr int kMaxBriefingLines = 30;
inline constexpr int kMaxGoalTextLines = 30;
inline constexpr int kMaxLevelComponents = 20;
inline constexpr int kMaxGoals = 40;

struct LevelComponent {
  std::string file;
  double price = 0;
  std::array<double, 4> weights{};
  double repeat = 0;
  int line = 0;  // of the file's name
};

struct LevelGoal {
  std::string attribute;
  std::string limit;  // a number, converted strictly at each test
  int line = 0;       // of the attribute
  int limit_line = 0;
};

struct LevelData {
  std::array<std::string, 2> notes;  // read and not used by the game
  std::string BoardFileName;
  int board_line = 0;
  std::string LevelTitle;
  std::string Briefing;  // the briefing lines joined
  std::string Goals;     // the goal text lines joined
  std::vector<std::string> briefing_lines;
  std::vector<std::string> goal_lines;
  int goals_line = 0;  // of the first goal text line; 0 when there is none
  std::array<double, 4> BaseWeights{};
  std::vector<LevelComponent> components;
  int32_t BudgetAmount = 0;
  std::vector<LevelGoal> goals;
  int goal_count_line = 0;
  int16_t WeekLimit = 0;
  int week_limit_line = 0;
  int16_t RaidLimit = 0;
  int raid_limit_line = 0;
  DataSpelling spelling;
};

// Reads a whole level file; raises DataError on any fault, a goal threshold
// that is not a number included.
LevelData ReadLevelFile(DataReader& reader);

// The text of the level file `name` holding `level`: its notes, its
// briefing and goal text lines (not the joined texts) and the rest of its
// values, spelt as `level.spelling` keeps them. Raises DataError for a text
// that no item can hold.
std::string WriteLevelFile(const LevelData& level, const std::string& name);

}  // namespace korvane

#endif  // KORVANE_GAME_LEVEL_FILE_H_
