// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks of one component file on its own, whatever level names it: its
// pictures, its attribute names, and the attributes that its maximums,
// info rows, productions and replies name.
#ifndef KORVANE_CHECK_COMPONENT_CHECK_H_
#define KORVANE_CHECK_COMPONENT_CHECK_H_

namespace korvane {

class DataFolder;
class FindingList;
struct LoadedComponent;

void CheckComponent(const LoadedComponent& comp, const DataFolder& folder,
                    FindingList& out);

}  // namespace korvane

#endif  // KORVANE_CHECK_COMPONENT_CHECK_H_
