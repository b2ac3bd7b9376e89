// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/level_file.h"

#include "game/patron_globals.h"
#include "host/numbers.h"
#include "host/text_excerpt.h"

namespace korvane {

LevelData ReadLevelFile(DataReader& reader) {
  LevelData level;
  reader.ReadText("the first note of the level file");
  reader.ReadText("the second note of the level file");
  level.BoardFileName = reader.ReadFileName("the board file");
  level.board_line = reader.line();
  level.LevelTitle = reader.ReadText("the level title");

  int16_t lines =
      reader.ReadCount("the number of briefing lines", 0, kMaxBriefingLines);
  for (int i = 1; i <= lines; ++i) {
    level.Briefing += reader.ReadText("briefing line " + std::to_string(i));
  }
  lines =
      reader.ReadCount("the number of goal text lines", 0, kMaxGoalTextLines);
  for (int i = 1; i <= lines; ++i) {
    level.Goals += reader.ReadText("goal text line " + std::to_string(i));
    if (i == 1) level.goals_line = reader.line();
  }
  for (int k = 0; k < 4; ++k) {
    level.BaseWeights[k] = reader.ReadDouble(
        std::string("the base weight of ") + kPatronGlobals[k]);
  }

  int16_t count =
      reader.ReadCount("the number of components", 0, kMaxLevelComponents);
  for (int j = 1; j <= count; ++j) {
    std::string which = "component " + std::to_string(j);
    LevelComponent c;
    c.file = reader.ReadFileName("the file of " + which);
    c.line = reader.line();
    c.price = reader.ReadDouble("the price of " + which);
    for (int k = 0; k < 4; ++k) {
      c.weights[k] = reader.ReadDouble(std::string("the weight of ") +
                                       kPatronGlobals[k] + " for " + which);
    }
    c.repeat = reader.ReadDouble("the repeat factor of " + which);
    level.components.push_back(std::move(c));
  }

  level.BudgetAmount = reader.ReadInt32("the starting budget");
  count = reader.ReadCount("the number of goals", 0, kMaxGoals);
  level.goal_count_line = reader.line();
  for (int k = 1; k <= count; ++k) {
    LevelGoal goal;
    goal.attribute =
        reader.ReadText("the attribute of goal " + std::to_string(k));
    goal.line = reader.line();
    goal.limit = reader.ReadText("the threshold of goal " + std::to_string(k));
    goal.limit_line = reader.line();
    if (!StrictNumber(goal.limit)) {
      reader.Fault("expected a number for the threshold of goal " +
                   std::to_string(k) + ", found " + Excerpt(goal.limit));
    }
    level.goals.push_back(std::move(goal));
  }
  level.WeekLimit = reader.ReadInt16("the week limit");
  level.week_limit_line = reader.line();
  level.RaidLimit = reader.ReadInt16("the raid limit");
  level.raid_limit_line = reader.line();
  return level;
}

}  // namespace korvane
