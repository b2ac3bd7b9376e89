// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "expr/formula_reader.h"

namespace korvane {

// Only lowercase letters count: "#X" is no marker and vanishes with its "X".
std::optional<FormulaReader::Marker> FormulaReader::MarkerOf(char c) {
  switch (c) {
    case 'x':
      return Marker::kColumn;
    case 'y':
      return Marker::kRow;
    case 'n':
      return Marker::kUnit;
    default:
      return std::nullopt;
  }
}

std::string_view FormulaReader::MarkerText(Marker marker) {
  switch (marker) {
    case Marker::kColumn:
      return "#x";
    case Marker::kRow:
      return "#y";
    case Marker::kUnit:
      break;
  }
  // kUnit, and any value outside the three enumerators, gives "#n".
  return "#n";
}

std::optional<FormulaReader::Marker> FormulaReader::Part::LoneMarker() const {
  // A marker is stored as two characters starting with "#", so "#n" alone gives kUnit while "#n1"
  // (size 3) or "#x#y" (two markers) gives nothing.
  if (markers != 1 || text.size() != 2) return std::nullopt;
  return MarkerOf(text[1]);
}

FormulaReader::Outcome FormulaReader::ReadFormula(std::string_view formula,
                                                  Handler& handler) {
  // Both entry points share Formula() and differ only in markers_. The reader keeps its position
  // in members, and `formula` must outlive the reading.
  text_ = formula;
  markers_ = true;
  return Formula(handler);
}

FormulaReader::Outcome FormulaReader::ReadBound(std::string_view text,
                                                Handler& handler) {
  text_ = text;
  markers_ = false;
  return Formula(handler);
}

void FormulaReader::ReadMarkers(std::string_view formula, Handler& handler) {
  std::size_t pos = 0;
  while (pos < formula.size()) {
    std::size_t hash = formula.find('#', pos);
    if (hash == std::string_view::npos) hash = formula.size();
    if (hash > pos) handler.Text(formula.substr(pos, hash - pos));
    // This also ends the loop when no "#" remains, because hash was set to the size after the last
    // run of text was reported.
    if (hash + 1 >= formula.size()) break;  // a "#" at the end vanishes
    if (std::optional<Marker> m = MarkerOf(formula[hash + 1])) {
      handler.OnMarker(*m);
    }
    // An unknown character after "#" is skipped with it: "a#zb" reports "a" and then "b".
    pos = hash + 2;
  }
}

// formula = { text | marker | reference }
FormulaReader::Outcome FormulaReader::Formula(Handler& handler) {
  pos_ = 0;
  // The index texts carry over between references of one text only.
  index1_ = Part();
  index2_ = Part();
  while (!at_end()) {
    if (text_[pos_] == '[') {
      Outcome o = ReferenceAt(handler);
      // On kUnclosed or kStopped, nothing after the reference is reported.
      if (o != Outcome::kRead) return o;
    } else if (AtMarker()) {
      std::optional<Marker> marker;
      if (MarkerAt(&marker)) handler.OnMarker(*marker);
    } else {
      Text(handler);
    }
  }
  return Outcome::kRead;
}

// text = character { character }, up to the next "[" or marker
void FormulaReader::Text(Handler& handler) {
  // In a bound text "#" is plain, so only "[" ends a run.
  std::size_t end = text_.find_first_of(markers_ ? "[#" : "[", pos_);
  if (end == std::string_view::npos) end = text_.size();
  handler.Text(text_.substr(pos_, end - pos_));
  pos_ = end;
}

// marker = "#" [ character ]; true when it stands for a marker.
bool FormulaReader::MarkerAt(std::optional<Marker>* marker) {
  ++pos_;  // the "#"
  if (at_end()) {
    *marker = std::nullopt;
    return false;
  }
  *marker = MarkerOf(text_[pos_++]);
  return marker->has_value();
}

// reference = "[" name { "(" index | "," index } "]"
FormulaReader::Outcome FormulaReader::ReferenceAt(Handler& handler) {
  Reference ref;
  ref.begin = pos_++;
  // The reference points at the reader's own parts. Those parts are only valid during OnReference,
  // and the next reference overwrites them.
  ref.name = &name_;
  ref.index1 = &index1_;
  ref.index2 = &index2_;
  Name();
  bool opened = false;
  for (;;) {
    // A missing "]" fails before the handler sees this reference.
    if (at_end()) return Outcome::kUnclosed;
    // Symbols stops only at "]", "(" or ",", so c is one of these and the last branch is ",".
    char c = text_[pos_++];
    if (c == ']') break;
    if (c == '(') {
      opened = true;
      // The last "(" or "," decides the form. In "[M(1,2)]" the "(" makes it kArray and the ","
      // then makes it kMap, with no carried row.
      ref.form = Form::kArray;
      Index(index1_);
    } else {  // ","
      if (!opened) ref.row_carried = true;
      ref.form = Form::kMap;
      Index(index2_);
    }
  }
  ref.end = pos_;
  return handler.OnReference(ref) ? Outcome::kRead : Outcome::kStopped;
}

// name = { symbol }
void FormulaReader::Name() {
  // The name is cleared for every reference. An index text is cleared only when a "(" or ","
  // rewrites it, which is how index texts carry over.
  name_.text.clear();
  name_.markers = 0;
  Symbols(name_, /*in_name=*/true);
}

// index = { symbol }
void FormulaReader::Index(Part& part) {
  part.text.clear();
  part.markers = 0;
  Symbols(part, /*in_name=*/false);
}

// symbol = marker | character, up to "]", "(" or ","
void FormulaReader::Symbols(Part& part, bool in_name) {
  while (!at_end()) {
    const char c = text_[pos_];
    // The stop characters are left for ReferenceAt to read.
    if (c == ']' || c == '(' || c == ',') return;
    if (AtMarker()) {
      std::optional<Marker> marker;
      if (MarkerAt(&marker)) {
        // A "#" that is no marker adds nothing, so every "#" in a part begins one of these marker
        // texts.
        part.text += MarkerText(*marker);
        ++part.markers;
      }
      continue;
    }
    ++pos_;
    // A "[" is kept in an index, but skipped in a name, so "[[A]" names "A".
    if (c == ' ' || c == ')' || (in_name && c == '[')) continue;
    part.text.push_back(c);
  }
}

}  // namespace korvane
