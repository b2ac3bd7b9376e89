// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads one of the game's text data files: the level catalogue, level files,
// board files, square files and component files.
//
// A file is read once, from the start, in a fixed order of items. Two ways of
// reading serve every format:
//
//   Field read    The next item, ended by a comma or a line end (which is
//                 consumed). Blanks before an item are skipped and blanks
//                 after an unquoted item are dropped. An item that begins with
//                 a double quote runs to the next double quote on its line;
//                 commas and blanks inside belong to it, and whatever follows
//                 the closing quote up to the next comma or line end is
//                 skipped. A field read that starts at the beginning of a
//                 line passes over empty and blank lines, so level writers may
//                 space their files out; an empty item is written "" or as
//                 nothing between two commas.
//   Whole line    The rest of the current line exactly as written, commas,
//                 quotes and blanks included; the line end is consumed. After
//                 a field read that ended at a line end this is the next line,
//                 after one that ended at a comma the rest of the same line.
//
// A numeric field must be a decimal number in full (optional sign, digits,
// optional point and fraction, optional exponent; the point whatever the
// locale). Into a 16-bit or 32-bit target it is rounded to the nearest whole
// number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
//
// Lines end with CR LF or LF. A UTF-8 byte-order mark at the start of the
// file is skipped. Bytes outside ASCII are kept as they are.
//
// Every failure raises a DataError naming the file, the line and the item:
//   levels\lev3.lts, line 12: expected a whole number for the number of
//   goals, found "ten"
// The file's whole text is read when it is opened, so a reader holds no open
// file while the game reads a file that it names. Only a regular file of at
// most kMaxFileSize bytes is read (a folder, a device or a pipe is refused
// by its kind), and a line longer than kMaxLine is refused at once: no data
// file comes near either bound. A message quotes at most a short excerpt of
// the text it refuses, with bytes that are not printable written as \xNN.
//
// The game stops at a file's first fault. The checker wants every fault a
// level writer can mend in one go, so a reader can also collect faults: an
// item whose value the rest of the file does not depend on (a number that is
// not one, a threshold, an attribute's name) is then kept as a fault, reads as
// 0, and reading goes on. A fault after which the items no longer line up (a
// count, a file that ends early, an overlong line) is raised at once in
// either mode.
//
// For an editor that writes the file back, a reader can also keep how each
// field read was spelt (DataSpelling), under the name it was read by.
#ifndef KORVANE_HOST_DATA_READER_H_
#define KORVANE_HOST_DATA_READER_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/data_error.h"
#include "host/data_folder.h"
#include "host/data_spelling.h"

namespace korvane {

class DataReader {
 public:
  // Files larger than this are refused: no data file of the game comes near.
  static constexpr std::size_t kMaxFileSize = 16 * 1024 * 1024;
  static constexpr std::size_t kMaxLine = 64 * 1024;

  // Opens the data file `name` (as a data file writes it) in `folder`;
  // raises DataError when it is missing or unreadable.
  static DataReader Open(const DataFolder& folder, std::string_view name);

  // A reader over `contents`, reported under `name`: for tests and fuzzers.
  // Raises DataError at a line longer than kMaxLine.
  DataReader(std::string name, std::string contents);

  // Field reads. `what` names the item for messages ("the number of goals").
  std::string ReadText(std::string_view what);
  int16_t ReadInt16(std::string_view what);
  int32_t ReadInt32(std::string_view what);
  double ReadDouble(std::string_view what);

  // A count of the items that follow, from `low` to `high`: the tables that
  // receive them have fixed sizes, and a level writer wants to hear of an
  // overlong section rather than see it cut. A count's fault is never
  // collected: the items after a wrong count cannot be told apart.
  int16_t ReadCount(std::string_view what, int low, int high);
  // A count kept as the number written, for a format that rounds it its own
  // way; likewise never collected.
  double ReadCountNumber(std::string_view what);

  // Whole-line read.
  std::string ReadLine(std::string_view what);

  // A field read of a file name, which must name a file inside the data
  // folder (DataFolder::Outside); refused at its line otherwise.
  std::string ReadFileName(std::string_view what);

  // True when nothing but blank lines is left.
  bool AtEnd() const;

  // The line of the item read last (1 for the first line).
  int line() const { return item_line_; }
  const std::string& name() const { return name_; }
  // The file's text as the reader takes it: lines ended by LF alone, and no
  // byte-order mark.
  const std::string& text() const { return text_; }

  // Raises a DataError at the line of the item read last.
  [[noreturn]] void Fail(const std::string& message) const;
  // A fault in the item read last that leaves the following items in
  // place: raised as Fail does, or kept when the reader collects faults.
  void Fault(const std::string& message);

  // From now on keeps faults that leave the items in place in `faults`
  // instead of raising them (nullptr raises them again).
  void CollectFaults(std::vector<DataError>* faults) { faults_ = faults; }

  // From now on keeps the spelling of every field read, under its `what`.
  void KeepSpelling() { keep_spelling_ = true; }
  bool keeps_spelling() const { return keep_spelling_; }
  // The spellings kept so far, the file's form and whatever is left unread
  // as its tail.
  DataSpelling TakeSpelling();

 private:
  struct Item {
    std::string text;
    bool quoted = false;
  };
  Item ReadItem(std::string_view what, std::string_view expected);
  // A value's fault may be collected; a count's is always raised.
  enum class Kind { kValue, kCount };
  void Refuse(Kind kind, const std::string& message);
  // Give no value when the item does not fit and its fault was kept.
  std::optional<double> ReadNumber(std::string_view what,
                                   std::string_view expected, Kind kind);
  std::optional<int16_t> ReadWhole16(std::string_view what, Kind kind);
  [[noreturn]] void FailAtEnd(std::string_view expected) const;
  bool AtLineEnd() const;
  void ConsumeLineEnd();

  std::string name_;
  std::string text_;
  std::size_t pos_ = 0;
  int line_ = 1;       // line of the read position
  int item_line_ = 0;  // line of the item read last
  bool at_line_start_ = true;
  std::vector<DataError>* faults_ = nullptr;
  bool keep_spelling_ = false;
  DataSpelling spelling_;
};

}  // namespace korvane

#endif  // KORVANE_HOST_DATA_READER_H_
