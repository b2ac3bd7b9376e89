// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes one of the game's text data files item by item, the counterpart of
// the field reads of DataReader.
//
// An item is written the plain way: a number in the shortest form that reads
// back as the same value, a text bare or in double quotes as the format asks
// (quoted anyway when bare it would not read back: empty, with a comma, with
// blanks at either end, or starting with a quote), and then a line end or a
// comma, as the format lays the file out. When the file's DataSpelling keeps
// the item's own spelling and that still reads as the value written, the
// spelling is used instead, with the blanks, blank lines and comma or line
// end that came with it; the file's byte-order mark, line ends and tail come
// from it too. A file read with its spelling kept and written back unchanged
// is therefore the same, byte for byte.
//
// A text that no item can hold (a line end in it, or a double quote where it
// must be quoted) raises a DataError naming the item: Unwritable() tells an
// editor beforehand.
#ifndef KORVANE_HOST_DATA_WRITER_H_
#define KORVANE_HOST_DATA_WRITER_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/data_spelling.h"

namespace korvane {

class DataWriter {
 public:
  // How a text is written when it has no spelling of its own.
  enum class Quote { kAlways, kWhenNeeded };
  // What follows an item in the plain layout.
  enum class Then {
    kLineEnd,
    kComma,       // ", " before the next item
    kTightComma,  // "," before the next item
  };

  // `name` names the file in messages; `kept` may be null.
  DataWriter(std::string name, const DataSpelling* kept);

  void Text(std::string_view what, std::string_view value, Quote quote,
            Then then = Then::kLineEnd);
  // A number read strictly into a double.
  void Number(std::string_view what, double value, Then then = Then::kLineEnd);
  // A whole number read strictly and rounded, as counts, limits and the
  // budget are.
  void Whole(std::string_view what, int64_t value, Then then = Then::kLineEnd);
  // A whole number read leniently and rounded, as a board's values are.
  void Lenient(std::string_view what, int64_t value,
               Then then = Then::kLineEnd);

  // The whole file: the byte-order mark, the items, the tail, and CR LF line
  // ends when the file had them.
  std::string Finish() const;

  // Forgets every spelling in `spelling` that is the plain one: after this
  // the spelling keeps only what the values do not say. `write` writes the
  // file's items into the writer it is given.
  static void Settle(DataSpelling* spelling, const std::string& name,
                     const std::function<void(DataWriter&)>& write);

  // Why `value` cannot be written as a text item quoted as `quote` asks, or
  // "" when it can.
  static std::string Unwritable(std::string_view value, Quote quote);

 private:
  // Writes an item: `plain` is its plain spelling, `reads_as` tells whether
  // a kept spelling (as the reader would take its text) gives the same value.
  void Put(std::string_view what, const std::string& plain,
           const std::function<bool(std::string_view)>& reads_as, Then then);

  std::string name_;
  const DataSpelling* kept_;
  DataSpelling* settling_ = nullptr;
  std::string out_;
  char last_end_ = '\n';  // what ended the item before; '\n' at the start
  bool open_ = false;     // the item before ended the file without a line end
  Then last_then_ = Then::kLineEnd;
};

}  // namespace korvane

#endif  // KORVANE_HOST_DATA_WRITER_H_
