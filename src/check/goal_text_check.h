// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The goal text tells the player what to reach; the game tests the goals'
// thresholds, and nothing keeps the two in step. A writer who changes a
// threshold and not the text has the player aim at the wrong number.
#ifndef KORVANE_CHECK_GOAL_TEXT_CHECK_H_
#define KORVANE_CHECK_GOAL_TEXT_CHECK_H_

#include <string>
#include <vector>

namespace korvane {

class FindingList;
struct LoadedLevel;

// The numbers a text names ("$2,000" and "2000" alike), in order.
std::vector<double> NumbersInText(const std::string& text);

// Warns where a threshold is missing from the goal text, or the text names
// a number that is neither a threshold nor the week or raid limit (or the
// suspicion that raids, one above the raid limit).
void CheckGoalText(const LoadedLevel& level, FindingList& out);

}  // namespace korvane

#endif  // KORVANE_CHECK_GOAL_TEXT_CHECK_H_
