/*
 * Splits a file into field items, each with the reader's line after it, until the reader's end.
 */
#include "check/field_item_lines.h"

#include <utility>

namespace korvane {

FieldItemLines::FieldItemLines(DataReader reader) {
  while (!reader.AtEnd()) {
    std::string text = reader.ReadText("an item");
    items_.push_back({std::move(text), reader.line()});
  }
}

}  // namespace korvane
