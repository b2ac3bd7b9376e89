// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/readouts.h"

#include <cctype>

#include "board/square_catalogue.h"
#include "components/comp_record.h"
#include "components/component_engine.h"
#include "host/numbers.h"

namespace korvane {

namespace {

std::string Money(double amount) { return "$" + DecimalText(amount); }

// "1st", "2nd", "3rd", "4th", ..., "11th", "12th", "13th", "21st".
std::string Ordinal(int n) {
  const int tens = n % 100;
  const int units = n % 10;
  const char* suffix = "th";
  if (tens < 11 || tens > 13) {
    if (units == 1) suffix = "st";
    if (units == 2) suffix = "nd";
    if (units == 3) suffix = "rd";
  }
  return PlainText(n) + suffix;
}

// "a 5th", "an 8th", "an 11th", "an 18th", "an 80th", "a 180th": "an"
// where the number is said with a vowel first.
std::string OrdinalWithArticle(int n) {
  const std::string ordinal = Ordinal(n);
  const bool vowel = ordinal[0] == '8' || n == 11 || n == 18;
  return (vowel ? "an " : "a ") + ordinal;
}

}  // namespace

std::string JoinNames(const std::vector<std::string>& names,
                      const std::string& none) {
  if (names.empty()) return none;
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

std::vector<std::string> ComponentsTaken(const LevelSession& session, int row,
                                         int column) {
  std::vector<std::string> names;
  for (int c = 1; c <= session.ComponentCount(); ++c) {
    if (session.GroundTakes(row, column, c)) {
      names.push_back(session.ComponentName(c));
    }
  }
  return names;
}

std::vector<std::string> GroundsTaking(const LevelSession& session, int c) {
  std::vector<std::string> names;
  const std::string component = session.ComponentName(c);
  if (component.empty()) return names;
  const SquareCatalogue& squares = session.squares();
  for (int16_t index = 1; index <= squares.Sqs(); ++index) {
    const SquareCatalogue::SquareType* type = squares.FindByIndex(index);
    if (type == nullptr || !squares.CanHold(index, component)) continue;
    bool seen = false;
    for (const std::string& name : names)
      seen = seen || name == type->data.name;
    if (!seen) names.push_back(type->data.name);
  }
  return names;
}

SquareReading ReadSquare(const LevelSession& session, int row, int column,
                         const BuildOutlook& outlook) {
  const int n = session.PlacedBlocks().BlockMap(row, column);
  if (n != 0) {
    const PlacedBlock b = session.PlacedBlocks().Entry(n);
    const std::optional<UnitInfo> info =
        session.engine().GetUnitInfo(b.component, b.unit);
    if (info) {
      std::string number = info->number;
      // "# 2" in the signed style reads "#2" in a line of text.
      if (number.rfind("# ", 0) == 0) number.erase(1, 1);
      std::string text = info->title + " " + number;
      std::string rows;
      for (const UnitInfo::Row& r : info->rows) {
        if (!rows.empty()) rows += ", ";
        rows += r.label + " " + r.value;
      }
      if (!rows.empty()) text += " \u2014 " + rows;
      // Spaces that the signed style and the labels' colons leave doubled.
      std::string tidy;
      for (char ch : text) {
        if (ch == ' ' && !tidy.empty() && tidy.back() == ' ') continue;
        tidy += ch;
      }
      return {tidy, "", ""};
    }
  }
  const std::string ground = session.GroundName(row, column);
  if (ground.empty()) return {};
  SquareReading reading;
  reading.square = ground + ": " +
                   JoinNames(ComponentsTaken(session, row, column), "nothing");
  const int c = session.engine().GetCompIndex();
  // The outlook is asked once, where the ground takes the component, and
  // serves both the forecast and the warning.
  std::optional<BuildEffect> effect;
  const bool takes = n == 0 && IsComponentIndex(c, session.ComponentCount()) &&
                     session.GroundTakes(row, column, c);
  if (takes && outlook != nullptr) effect = outlook(c);
  bool cost_told = false;
  const PatronCost cost = [&](int) -> std::optional<int> {
    if (!effect) return std::nullopt;
    cost_told = effect->patrons < 0;
    return -effect->patrons;
  };
  reading.warning =
      RepeatWarning(session, c, outlook != nullptr ? cost : PatronCost());
  if (takes && outlook != nullptr) {
    // The warning already names the patrons one more would cost.
    reading.forecast = ForecastText(session, c, effect, !cost_told);
  }
  return reading;
}

std::string SquareReadout(const LevelSession& session, int row, int column,
                          const BuildOutlook& outlook) {
  const SquareReading reading = ReadSquare(session, row, column, outlook);
  std::string text = reading.square;
  for (const std::string* part : {&reading.forecast, &reading.warning}) {
    if (!part->empty()) text += " \u2014 " + *part;
  }
  return text;
}

std::string ForecastText(const LevelSession& session, int c,
                         const std::optional<BuildEffect>& effect,
                         bool patrons) {
  std::string text = session.ComponentName(c) + ": " + Money(session.Price(c));
  if (!effect) return text;
  const double net = RoundHalfEven(effect->net());
  if (net > 0) {
    text += ", earns about " + Money(net);
  } else if (net < 0) {
    text += ", loses about " + Money(-net);
  } else {
    text += ", earns nothing";
  }
  text += " a week after upkeep";
  if (!patrons) return text;
  const int count = effect->patrons;
  const int size = count < 0 ? -count : count;
  const std::string people =
      PlainText(size) + (size == 1 ? " patron" : " patrons");
  if (count > 0) return text + " and brings about " + people;
  if (count < 0) return text + " and costs about " + people;
  return text + " and brings no one new";
}

std::string RepeatWarning(const LevelSession& session, int c,
                          const PatronCost& cost) {
  if (!IsComponentIndex(c, session.ComponentCount())) return "";
  const LevelComponent& component = session.level().components[c - 1];
  // Only a kind that draws people and drives off none loses them all alike.
  bool draws = false;
  for (double weight : component.weights) {
    if (weight < 0) return "";
    draws = draws || weight > 0;
  }
  if (!draws) return "";
  // The clock counts the standing buildings of c before the next one.
  int standing = 0;
  const BuildingTable& placed = session.PlacedBlocks();
  for (int n = 1; n <= placed.PlacedCount(); ++n) {
    const PlacedBlock& entry = placed.Entry(n);
    if (!entry.erased() && entry.component == c) ++standing;
  }
  const double share = 1 + component.repeat * standing;
  const std::string next =
      OrdinalWithArticle(standing + 1) + " " + session.ComponentName(c);
  if (share < 0) {
    const std::optional<int> lost =
        cost != nullptr && session.PatronCount() > 0 ? cost(c) : std::nullopt;
    if (lost && *lost > 0) {
      return next + " would cost you about " + PlainText(*lost) +
             (*lost == 1 ? " patron" : " patrons");
    }
    return next + " would drive people away";
  }
  if (share == 0) return next + " would bring no one new";
  return "";
}

std::string ToolboxTip(const LevelSession& session, int c) {
  return session.ComponentName(c) + ": " + Money(session.Price(c)) +
         " \u2014 on " + JoinNames(GroundsTaking(session, c), "no ground here");
}

std::string WeekLine(const LevelSession& session) {
  // Before the clock starts, the level is about to begin its first week
  // (what the session counts is still the last run's).
  const bool begun = session.RunBegun();
  const int week =
      !begun || session.WeekNumber() < 1 ? 1 : session.WeekNumber();
  const int limit = session.level().WeekLimit;
  std::string text = "Week " + PlainText(week);
  if (limit <= 0) return text;
  if (begun &&
      (week > limit || session.outcome() == LevelOutcome::kOutOfTime)) {
    if (limit < 2) return "Out of time: no week's totals counted in time";
    return "Out of time: the totals of week " + PlainText(limit - 1) +
           " were the last to count";
  }
  text += " of " + PlainText(limit);
  if (begun && session.outcome() == LevelOutcome::kWon) return text + ": won";
  if (GoalsTooLate(session)) {
    return text + ", the last: its totals come too late";
  }
  // Weeks whose totals still count: this one to week limit - 1.
  const int left = limit - week;
  if (left <= 0) return text;
  return text + ", " + PlainText(left) +
         (left == 1 ? " week left" : " weeks left") + " to meet the goals";
}

std::string DeadlineLine(const LevelSession& session) {
  const int limit = session.level().WeekLimit;
  if (limit <= 0) return "";
  if (limit < 2) {
    return "One week: the time runs out before a week's totals count.";
  }
  return "Meet every goal by the end of week " + PlainText(limit - 1) +
         ": the totals of week " + PlainText(limit) + " come too late.";
}

bool GoalsTooLate(const LevelSession& session) {
  const int limit = session.level().WeekLimit;
  if (!session.RunBegun() || limit <= 0 ||
      session.outcome() == LevelOutcome::kWon) {
    return false;
  }
  if (session.outcome() == LevelOutcome::kOutOfTime) return true;
  if (session.WeekNumber() > limit) return true;
  // In the last week only a win read as it began (every goal met, the run
  // loop about to declare it) is still to come.
  return session.WeekNumber() == limit &&
         session.GoalsMet() != session.GoalCount();
}

std::string GoalLine(const LevelSession& session, int i, bool* met) {
  const LevelGoal& goal = session.level().goals[i];
  const auto& readings = session.goal_readings();
  const bool read = session.RunBegun() && i < static_cast<int>(readings.size());
  if (met != nullptr) *met = read && readings[i].met;
  const std::optional<double> limit = session.GoalLimit(i);
  return goal.attribute + ": " +
         (read ? PlainText(readings[i].total) : std::string("\u2014")) +
         " (goal: more than " + (limit ? DecimalText(*limit) : goal.limit) +
         ")";
}

std::string RefusalText(const LevelSession& session, ActionResult result) {
  const int c = session.engine().GetCompIndex();
  const std::string name = session.ComponentName(c);
  // The words are the refusal's own (ActionResultText), made a sentence;
  // the player is told what to do about it where there is something to do.
  std::string words = ActionResultText(result);
  if (!words.empty()) words[0] = static_cast<char>(std::toupper(words[0]));
  switch (result) {
    case ActionResult::kNotEnoughMoney:
      return words + ": " + name + " costs " + Money(session.Price(c)) +
             ", the budget is " + Money(session.BudgetAmount()) + ".";
    case ActionResult::kGroundRefuses:
      // Named, since the player may not know which component is chosen.
      return "This ground takes no " + name + ".";
    case ActionResult::kPaused:
      return words + ": press Space to build.";
    case ActionResult::kNothingChosen:
      return "Choose a component in the toolbox first.";
    case ActionResult::kSquareTaken:
    case ActionResult::kTableFull:
    case ActionResult::kNoSuchComponent:
    case ActionResult::kNoSuchSquare:
    case ActionResult::kNoBuilding:
    case ActionResult::kAlreadyPaused:
    case ActionResult::kNotPaused:
      return words + ".";
    case ActionResult::kDone:
      return "";
  }
  return "";
}

}  // namespace korvane
