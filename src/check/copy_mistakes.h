// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a level writer leaves behind when a new component is made by copying
// another: the game plays on, and the new building serves nobody.
//   - Formulas that still read the old component's variables
//     ([Snk.Patrons(#n)], [TSnk]) read the other component's buildings.
//   - A ground that takes the component where it has no production block
//     for that ground leaves it idle there.
// Both are warnings: reading another component's figures can be meant.
#ifndef KORVANE_CHECK_COPY_MISTAKES_H_
#define KORVANE_CHECK_COPY_MISTAKES_H_

namespace korvane {

class FindingList;
struct LoadedLevel;

void CheckBorrowedNames(const LoadedLevel& level, FindingList& out);
void CheckIdleGrounds(const LoadedLevel& level, FindingList& out);

}  // namespace korvane

#endif  // KORVANE_CHECK_COPY_MISTAKES_H_
