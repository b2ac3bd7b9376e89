// The line of every item of a file read only by field reads (the catalogue,
// level, board and square files), in file order: the checker names the line
// of an item by its position in the file.
#ifndef KORVANE_TOOLS_CHECK_FIELD_ITEM_LINES_H_
#define KORVANE_TOOLS_CHECK_FIELD_ITEM_LINES_H_

#include <string>
#include <vector>

#include "host/data_reader.h"

namespace korvane {

class FieldItemLines {
 public:
  // Splits what `reader` has left into items exactly as the game's field
  // reads do.
  explicit FieldItemLines(DataReader reader);

  // The line of item `i` (0 for the first item); 0 when the file has no
  // such item.
  int Line(std::size_t i) const {
    return i < items_.size() ? items_[i].line : 0;
  }
  // The text of item `i`; empty when the file has no such item.
  std::string Text(std::size_t i) const {
    return i < items_.size() ? items_[i].text : std::string();
  }
  std::size_t size() const { return items_.size(); }

 private:
  struct Item {
    std::string text;
    int line;
  };
  std::vector<Item> items_;
};

}  // namespace korvane

#endif  // KORVANE_TOOLS_CHECK_FIELD_ITEM_LINES_H_
