// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How a data file was written where its values alone do not say: what a
// writer needs, beside the values, to give a file back byte for byte.
//
// A data file read with field reads is a row of items; where the line ends
// fall, the blanks and blank lines around an item, whether a text is quoted
// and how a number is spelt ("1.0", "+5", "1e3") change nothing the game
// reads. The writers of the data formats lay a file out in one plain way of
// their own; a file laid out that way keeps nothing here. An item written
// otherwise keeps its spelling under the name the reader gives it ("the
// price of component 2"), and a writer uses that spelling again as long as
// it still reads as the item's value. An edited value is written the plain
// way; the items around it keep their own spellings.
#ifndef KORVANE_HOST_DATA_SPELLING_H_
#define KORVANE_HOST_DATA_SPELLING_H_

#include <map>
#include <string>

namespace korvane {

struct ItemSpelling {
  // Blank lines and blanks between the end of the item before and this one.
  std::string lead;
  // The item as written, from its first character that is not a blank up to
  // the comma or line end that ends it (quotes and trailing blanks included).
  std::string body;
  // ',' or '\n'; 0 for an item that ends the file without a line end.
  char end = '\n';

  bool operator==(const ItemSpelling&) const = default;
};

struct DataSpelling {
  bool byte_order_mark = false;
  bool crlf = false;  // lines end with CR LF
  // Whatever follows the last item the reader took, kept as written: blank
  // lines, or text that the format does not read.
  std::string tail;
  std::map<std::string, ItemSpelling, std::less<>> items;

  bool operator==(const DataSpelling&) const = default;
};

}  // namespace korvane

#endif  // KORVANE_HOST_DATA_SPELLING_H_
