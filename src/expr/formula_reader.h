// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FormulaReader: the one reader of the reference syntax of formulas, used
// by the translation, the formula compiler, the marker binding and the data
// checker.
//
// Grammar (EBNF). Every rule is one function of the reader.
//
//   formula   = { text | marker | reference } ;
//   text      = character , { character } ;    up to the next "[" or marker
//   marker    = "#" , [ character ] ;          formulas only, not bound texts
//   reference = "[" , name , { "(" , index | "," , index } , "]" ;
//   name      = { symbol } ;                   ends at "]", "(" or ","
//   index     = { symbol } ;                   ends at "]", "(" or ","
//   symbol    = marker | character ;           " " and ")" are skipped, and
//                                              so is "[" in a name
//
// A marker "#x" stands for the building's column, "#y" for its row and
// "#n" for its unit; "#" with any other character behind it, or at the end,
// vanishes together with that character. Binding writes the markers as
// numbers, so a bound text holds no markers and its "#" is a plain
// character.
//
// "(" starts the first index text afresh and "," the second. A reference
// reads the table its last part names: a scalar when it ended in its name,
// an array element when it ended in the first index, a map cell (row, then
// column) when it ended in the second. The index texts carry over from one
// reference to the next within a text: "[M,3]" reads the row that an earlier
// reference left in the first index text. A "[" without its "]" makes the
// whole text unreadable.
#ifndef KORVANE_EXPR_FORMULA_READER_H_
#define KORVANE_EXPR_FORMULA_READER_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

class FormulaReader {
 public:
  enum class Marker : uint8_t { kColumn, kRow, kUnit };
  // Which table a reference reads.
  enum class Form : uint8_t { kScalar, kArray, kMap };

  // A name or an index text, blanks left out. A marker in it is written as
  // in the formula ("#x"), which no character of a formula can be mistaken
  // for: every other "#" vanishes.
  struct Part {
    std::string text;
    int markers = 0;
    // The marker the part consists of, if it is one marker alone.
    std::optional<Marker> LoneMarker() const;
  };

  struct Reference {
    Form form = Form::kScalar;
    const Part* name = nullptr;
    const Part* index1 = nullptr;  // an array's index; a map's row
    const Part* index2 = nullptr;  // a map's column
    // A "," came before any "(" in this reference: the row is whatever an
    // earlier reference left in the first index text.
    bool row_carried = false;
    // Where it stands in the text read: from its "[" to just after its "]".
    std::size_t begin = 0;
    std::size_t end = 0;
  };

  // What a reading reports, in the order of the text.
  class Handler {
   public:
    virtual ~Handler() = default;
    // A run of plain characters outside references.
    virtual void Text(std::string_view text) = 0;
    // A marker outside references (formulas only).
    virtual void OnMarker(Marker marker) = 0;
    // A reference; returning false ends the reading.
    virtual bool OnReference(const Reference& reference) = 0;
  };

  enum class Outcome {
    kRead,      // to the end
    kUnclosed,  // a "[" without its "]"
    kStopped,   // a handler returned false
  };

  // A formula as the component files write it, markers included.
  Outcome ReadFormula(std::string_view formula, Handler& handler);
  // A text whose markers are already bound (what the translation reads).
  Outcome ReadBound(std::string_view text, Handler& handler);
  // The markers alone: everything else, references included, is text.
  static void ReadMarkers(std::string_view formula, Handler& handler);

  // The marker that "#" followed by `c` stands for, if any.
  static std::optional<Marker> MarkerOf(char c);
  // How a marker is written in a part: "#x", "#y" or "#n".
  static std::string_view MarkerText(Marker marker);

 private:
  Outcome Formula(Handler& handler);
  void Text(Handler& handler);
  bool MarkerAt(std::optional<Marker>* marker);
  Outcome ReferenceAt(Handler& handler);
  void Name();
  void Index(Part& part);
  void Symbols(Part& part, bool in_name);

  bool at_end() const { return pos_ >= text_.size(); }
  bool AtMarker() const { return markers_ && text_[pos_] == '#'; }

  std::string_view text_;
  std::size_t pos_ = 0;
  bool markers_ = false;
  // The parts of the reference being read; the index texts outlive it.
  Part name_;
  Part index1_;
  Part index2_;
};

}  // namespace korvane

#endif  // KORVANE_EXPR_FORMULA_READER_H_
