// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the player reads about the board without opening a window: the
// ground under a square and what it takes, a building's Info rows, the
// grounds a component stands on, and why a build was refused. Texts made
// from a level session's state.
#ifndef KORVANE_GAME_READOUTS_H_
#define KORVANE_GAME_READOUTS_H_

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/build_forecast.h"
#include "game/level_session.h"

namespace korvane {

// The names of the level's components the ground under (row, column) takes.
std::vector<std::string> ComponentsTaken(const LevelSession& session, int row,
                                         int column);
// The names of the board's grounds that take component c.
std::vector<std::string> GroundsTaking(const LevelSession& session, int c);

// What one more building of component c would cost the week's patron
// count (as it stands less with it), where the caller can tell.
using PatronCost = std::function<std::optional<int>(int c)>;

// What one more building of component c on the square read would change in
// a week's figures, where the caller can tell: a BuildForecast's Effect for
// that square.
using BuildOutlook = std::function<std::optional<BuildEffect>(int c)>;

// The readout of a square in its parts. `square`: over a square,
// "Forecourt: Fuel Pumps, Diner, Car Park", "Pond: nothing"; over a
// building, its name, its number and its Info rows ("Diner #2 — Income:
// 120, Patrons: 14"); "" off the board. Over a square without a building,
// while a component is chosen: `forecast`, where the ground takes it and
// `outlook` is given, its ForecastText with what `outlook` tells (its price
// alone when it tells nothing); `warning`, the RepeatWarning of that
// component, with the patron cost `outlook` tells. Else both are "".
struct SquareReading {
  std::string square;
  std::string forecast;
  std::string warning;
};
SquareReading ReadSquare(const LevelSession& session, int row, int column,
                         const BuildOutlook& outlook = nullptr);

// ReadSquare's parts in one line, each after " — ".
std::string SquareReadout(const LevelSession& session, int row, int column,
                          const BuildOutlook& outlook = nullptr);

// What a player deciding on one more building of c reads: its price, what
// it would add to a week's booking (income after upkeep) and the patrons
// it would bring or cost. "Diner: $1200, earns about $80 a week after
// upkeep and brings about 14 patrons"; "Snack Cart: $300, loses about $5 a
// week after upkeep and costs about 3 patrons"; "Car Park: $100, earns
// nothing a week after upkeep and brings no one new". Without `effect`
// the price alone ("Diner: $1200"); without `patrons` the patrons are left
// out (a warning beside it tells them).
std::string ForecastText(const LevelSession& session, int c,
                         const std::optional<BuildEffect>& effect,
                         bool patrons = true);

// What one more building of component c would do to the crowd, when it is
// no longer good: each further building of a kind adds less to the patron
// weights (its repeat factor), and past a point it takes away what the first
// one added, from every building on the plot. "a 6th Snack Cart would cost
// you about 8 patrons" when `cost` tells a loss and the level has patrons
// to lose, "a 5th Snack Cart would drive people away" when it does not
// (`cost` is asked only then), "a 3rd Market Garden would bring no one
// new", else "" (also for a component that draws one kind and drives off
// another).
std::string RepeatWarning(const LevelSession& session, int c,
                          const PatronCost& cost = nullptr);

// A toolbox picture's tip: "Diner: $1200 — on Forecourt, Verge".
std::string ToolboxTip(const LevelSession& session, int c);

// Why a click on the highlight built nothing, told to the player; the
// chosen component is the engine's choice.
std::string RefusalText(const LevelSession& session, ActionResult result);

// A week's totals count when the next week begins, and a level with the
// week limit L is lost as week L + 1 begins: the totals of week L - 1 are
// the last that can win it.
//
// The week against the limit: "Week 4 of 10, 6 weeks left to meet the
// goals" (the week in play counts while its totals still can);
// in the last week "Week 10 of 10, the last: its totals come too late";
// once the time has run out "Out of time: the totals of week 9 were the
// last to count"; after a win "Week 6 of 10: won"; "Week 4" for a level
// without a week limit.
std::string WeekLine(const LevelSession& session);

// By which week the goals must be met: "Meet every goal by the end of week
// 9: the totals of week 10 come too late."; "" without a week limit.
std::string DeadlineLine(const LevelSession& session);

// Whether the goals' last readings can no longer win the level: in the
// last week, and after the time ran out.
bool GoalsTooLate(const LevelSession& session);

// Goal i (0-based): "Income: 120 (goal: more than 100)", with "—" for the
// total before the first week closed; `met` tells whether the last week
// boundary found it met.
std::string GoalLine(const LevelSession& session, int i, bool* met);

// A list of names joined with ", ", or `none` when it is empty.
std::string JoinNames(const std::vector<std::string>& names,
                      const std::string& none);

}  // namespace korvane

#endif  // KORVANE_GAME_READOUTS_H_
