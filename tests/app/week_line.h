// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A week's close as one line of text, the same in a game that is killed and
// in the one that continues its kept level.
#ifndef KORVANE_TESTS_APP_WEEK_LINE_H_
#define KORVANE_TESTS_APP_WEEK_LINE_H_

#include <string>

#include "game/level_observer.h"
#include "host/numbers.h"

namespace korvane {

inline std::string WeekLine(const WeekFigures& f) {
  return "week " + PlainText(f.week) + " budget " + PlainText(f.budget) +
         " patrons " + PlainText(f.patrons) + " income " +
         DecimalText(f.income) + " upkeep " + DecimalText(f.opcost) +
         " suspicion " + DecimalText(f.suspect) + " goals " +
         PlainText(f.goals_met);
}

}  // namespace korvane

#endif  // KORVANE_TESTS_APP_WEEK_LINE_H_
