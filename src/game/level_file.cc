// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/level_file.h"

#include "game/patron_globals.h"
#include "host/data_writer.h"
#include "host/numbers.h"
#include "host/text_excerpt.h"

namespace korvane {

namespace {

using Quote = DataWriter::Quote;
using Then = DataWriter::Then;

// The items in the order ReadLevelFile takes them, under the same names.
void WriteLevelItems(const LevelData& level, DataWriter& out) {
  // Items are written in the order and under the names ReadLevelFile reads them, so one list of
  // labels serves both directions; notes, title and text lines are always quoted, while file names
  // and goal fields are quoted only when needed.
  out.Text("the first note of the level file", level.notes[0], Quote::kAlways);
  out.Text("the second note of the level file", level.notes[1], Quote::kAlways);
  out.Text("the board file", level.BoardFileName, Quote::kWhenNeeded);
  out.Text("the level title", level.LevelTitle, Quote::kAlways);
  // The count is the vector's size, so a read-back takes exactly as many briefing lines as are
  // written here.
  out.Whole("the number of briefing lines", level.briefing_lines.size());
  for (std::size_t i = 0; i < level.briefing_lines.size(); ++i) {
    out.Text("briefing line " + std::to_string(i + 1), level.briefing_lines[i],
             Quote::kAlways);
  }
  out.Whole("the number of goal text lines", level.goal_lines.size());
  for (std::size_t i = 0; i < level.goal_lines.size(); ++i) {
    out.Text("goal text line " + std::to_string(i + 1), level.goal_lines[i],
             Quote::kAlways);
  }
  // The four base weights share one line: k = 0, 1 and 2 are followed by a comma, and k = 3 ends
  // the line.
  for (int k = 0; k < 4; ++k) {
    out.Number(std::string("the base weight of ") + kPatronGlobals[k],
               level.BaseWeights[k], k < 3 ? Then::kComma : Then::kLineEnd);
  }
  out.Whole("the number of components", level.components.size());
  for (std::size_t j = 0; j < level.components.size(); ++j) {
    const LevelComponent& c = level.components[j];
    std::string which = "component " + std::to_string(j + 1);
    // A component's file, price and four weights are written comma-separated, followed by its
    // repeat factor.
    out.Text("the file of " + which, c.file, Quote::kWhenNeeded, Then::kComma);
    out.Number("the price of " + which, c.price, Then::kComma);
    for (int k = 0; k < 4; ++k) {
      out.Number(
          std::string("the weight of ") + kPatronGlobals[k] + " for " + which,
          c.weights[k], Then::kComma);
    }
    out.Number("the repeat factor of " + which, c.repeat);
  }
  out.Whole("the starting budget", level.BudgetAmount);
  out.Whole("the number of goals", level.goals.size());
  for (std::size_t k = 0; k < level.goals.size(); ++k) {
    const LevelGoal& goal = level.goals[k];
    // The threshold is written as the text it was read as, not as a number.
    out.Text("the attribute of goal " + std::to_string(k + 1), goal.attribute,
             Quote::kWhenNeeded, Then::kComma);
    out.Text("the threshold of goal " + std::to_string(k + 1), goal.limit,
             Quote::kWhenNeeded);
  }
  out.Whole("the week limit", level.WeekLimit);
  out.Whole("the raid limit", level.RaidLimit);
}

}  // namespace

LevelData ReadLevelFile(DataReader& reader) {
  LevelData level;
  level.notes[0] = reader.ReadText("the first note of the level file");
  level.notes[1] = reader.ReadText("the second note of the level file");
  level.BoardFileName = reader.ReadFileName("the board file");
  // The reader's line number right after the board file name is kept in board_line, beside the
  // name it belongs to.
  level.board_line = reader.line();
  level.LevelTitle = reader.ReadText("the level title");

  // Each briefing line is kept on its own for writing back and is also appended to Briefing with
  // no separator between lines.
  int16_t lines =
      reader.ReadCount("the number of briefing lines", 0, kMaxBriefingLines);
  for (int i = 1; i <= lines; ++i) {
    level.briefing_lines.push_back(
        reader.ReadText("briefing line " + std::to_string(i)));
    level.Briefing += level.briefing_lines.back();
  }
  lines =
      reader.ReadCount("the number of goal text lines", 0, kMaxGoalTextLines);
  for (int i = 1; i <= lines; ++i) {
    level.goal_lines.push_back(
        reader.ReadText("goal text line " + std::to_string(i)));
    level.Goals += level.goal_lines.back();
    // Only the first goal text line sets goals_line; with zero lines it keeps its default.
    if (i == 1) level.goals_line = reader.line();
  }
  for (int k = 0; k < 4; ++k) {
    level.BaseWeights[k] = reader.ReadDouble(
        std::string("the base weight of ") + kPatronGlobals[k]);
  }

  int16_t count =
      reader.ReadCount("the number of components", 0, kMaxLevelComponents);
  // Components are appended in file order, so component j in the labels sits at index j - 1.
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
  // The line number is taken right after the goal count is read, before any goal is read.
  level.goal_count_line = reader.line();
  for (int k = 1; k <= count; ++k) {
    LevelGoal goal;
    goal.attribute =
        reader.ReadText("the attribute of goal " + std::to_string(k));
    goal.line = reader.line();
    // The threshold is kept as text, and StrictNumber only checks it, so writing it back gives the
    // same spelling rather than a reformatted number.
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
  // With spelling kept, the reader's spelling is taken into the level, and Settle is given it, the
  // reader's name, and a callback that runs WriteLevelItems over the level just read.
  if (reader.keeps_spelling()) {
    level.spelling = reader.TakeSpelling();
    DataWriter::Settle(&level.spelling, reader.name(),
                       [&](DataWriter& out) { WriteLevelItems(level, out); });
  }
  return level;
}

std::string WriteLevelFile(const LevelData& level, const std::string& name) {
  // The writer is built over the level's kept spelling, the same one ReadLevelFile settled.
  DataWriter out(name, &level.spelling);
  WriteLevelItems(level, out);
  return out.Finish();
}

}  // namespace korvane
