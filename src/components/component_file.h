// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads a component file into a CompRecord.
//
// A component file is read from top to bottom. "Field" items are comma- or
// line-separated and may be quoted; "line" items take a whole line, commas
// included, so formulas with commas go on lines of their own. Every section
// after the fourth field starts with a title (read and ignored) and a count:
//
//   name, toolbox picture, board picture, code          fields
//   title, A, A times: name, kind, mode, low [, high]   attributes
//       kind "I" never goes below 0; mode "C" is a constant (one number),
//       anything else a random range (two numbers)
//   title, S, S times: state name                       states
//   title, R, R times: name (line), amount (line),      requests
//       reach (line), E, E times two lines (extras)
//   title, P, P times: name, K, K times: attribute      replies
//       (line), formula (line)
//   title, B, B times: square type, K, K times:         productions
//       attribute, formula
//   title, F, F times: attribute (line), formula (line) functions
//   title, M, M times: attribute (line), formula (line) maximums
//   title, L, L times: state (line), amount (line),     releases
//       radius (line)
//   title, D, D times: C, C times: formula, threshold;  displays
//       then the picture
//   title, N, N times: attribute, label                 info rows
//
// Nothing after the info rows is read. The reader refuses, with a DataError
// naming the file, the line and the item: a file that ends early, an item
// that is not of its kind, a count below 0 or above its table's capacity, a
// component without any display (it would have no picture on the board), and
// a function whose attribute line names none of the component's attributes.
#ifndef KORVANE_COMPONENTS_COMPONENT_FILE_H_
#define KORVANE_COMPONENTS_COMPONENT_FILE_H_

#include <string>

#include "components/comp_record.h"
#include "host/data_reader.h"

namespace korvane {

class ComponentFile {
 public:
  // Reads the whole file from `reader`. Every picture file is kept as the
  // file writes it (relative to the data folder, with backslashes), and
  // every entry with the line it stands on. CompIndex, CompFile and UnitNo
  // are left for the caller; formula ids stay -1.
  static CompRecord Read(DataReader& reader);
};

}  // namespace korvane

#endif  // KORVANE_COMPONENTS_COMPONENT_FILE_H_
