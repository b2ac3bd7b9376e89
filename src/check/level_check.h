// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks of one level as a whole: what its components share and name of
// one another, its goals, and whether its board can hold its components.
#ifndef KORVANE_CHECK_LEVEL_CHECK_H_
#define KORVANE_CHECK_LEVEL_CHECK_H_

namespace korvane {

class FindingList;
struct LoadedLevel;

void CheckLevel(const LoadedLevel& level, FindingList& out);

}  // namespace korvane

#endif  // KORVANE_CHECK_LEVEL_CHECK_H_
