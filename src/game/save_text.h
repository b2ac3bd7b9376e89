// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text of a saved level: written by WriteSaveText, read back by
// ReadSaveText, which checks the text in full before it returns anything.
//
// The format is line-oriented text: LF line ends (a CR before one is
// ignored), one item per line, fields separated by one blank, items in the
// fixed order below. A name is the rest of its line after the fields before
// it, blanks included. Numbers of the simulation are written as the
// shortest decimal text that reads back as the same double ("0.1",
// "1e+300", "inf", "-inf", "nan"); counts and flags as whole numbers.
//
//   korvane-save VERSION          the format version, 2 (1 reads too)
//   folder PATH                   the data folder
//   level N                       the level number in the catalogue, 1+
//   files K                       then K lines: HASH NAME, the FNV-1a 64
//                                 fingerprint (16 hex digits) of each data
//                                 file the level read, named as it was
//   budget B / tick T / week W / goals-met G / patrons P
//   weights W1 W2 W3 W4           the four patron weights
//   income I / opcost O / suspect S   what the last week boundary took
//   last-pass-tick T / passes N   when the last pass ran, how many ran
//   level-number N / played-level N
//   run-state Go|Stop|New|Quit|End|Ready
//   outcome none|won|raided|out-of-time
//   passcode C
//   paused 0|1 / sound 0|1 / sound-primed 0|1
//   erase-mode M / info-mode M    the tool flags, -1, 0 or 1
//   chosen C                      the toolbox's choice, 0 for none
//   random WORDS                  the random generator's state words
//   buildings N                   then N lines: ROW COLUMN COMPONENT UNIT
//                                 (an erased entry: -1 COLUMN -1 -1)
//   block-map                     then 15 lines of 15 entry numbers
//   units N U1 ... UN             the unit count of each component
//   vars N                        then N lines: VALUE NAME
//   arrays N                      then per array a line LENGTH NAME and a
//                                 line of LENGTH values (elements 1 on;
//                                 the rest are 0)
//   maps N                        then per map a line SIDE NAME (15 or 50)
//                                 and SIDE lines of SIDE values
//   goal-totals N T1 ... TN       each goal's total at the last week's
//                                 close, N = 0 before the first (format 2
//                                 on; format 1 ends at the maps)
//   end
//
// A file that does not start with "korvane-save", a version above the one
// this game reads, a line that is not what its place asks for or longer
// than kMaxSaveLine, a number out of its range, or a file without its
// "end" raise SaveError with the file's name, the line and what is wrong;
// the message quotes at most a short excerpt of the line. A save is of a
// level in play: its run state is Go, its outcome none, and its tick and
// week agree as the clock keeps them.
#ifndef KORVANE_GAME_SAVE_TEXT_H_
#define KORVANE_GAME_SAVE_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "game/saved_level.h"

namespace korvane {

// No line of a save comes near this, nor a whole save near kMaxSaveSize.
inline constexpr std::size_t kMaxSaveLine = 64 * 1024;
inline constexpr std::size_t kMaxSaveSize = 16 * 1024 * 1024;

std::string WriteSaveText(const SavedLevel& save);

// `file_name` is only used in messages.
SavedLevel ReadSaveText(std::string_view text, const std::string& file_name);

// The line of an item in the text of a save that ReadSaveText accepted
// (whose layout its counts decide), for a message about a value that does
// not fit the level.
enum class SaveItem { kWeek, kGoalsMet };
int SaveLineOf(const SavedLevel& save, SaveItem item);
// The line of building entry n, from 1.
int SaveLineOfBuilding(const SavedLevel& save, int n);

}  // namespace korvane

#endif  // KORVANE_GAME_SAVE_TEXT_H_
