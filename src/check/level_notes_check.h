// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A level file whose writer left the two notes at its top as empty lines.
// The game passes over empty lines before an item, so those lines stand for
// nothing: the board file name is taken for the first note, and every later
// item two places early, until one fails far from the cause. The checker
// names the cause at line 1.
#ifndef KORVANE_CHECK_LEVEL_NOTES_CHECK_H_
#define KORVANE_CHECK_LEVEL_NOTES_CHECK_H_

namespace korvane {

class DataError;
class DataReader;
class FindingList;

// `start` is a reader at the start of the level file and `failure` what
// the level reader raised on it. Reports the empty lines at the top when
// the file reads further with them taken for empty notes.
void CheckEmptyNotes(const DataReader& start, const DataError& failure,
                     FindingList& out);

}  // namespace korvane

#endif  // KORVANE_CHECK_LEVEL_NOTES_CHECK_H_
