// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "expr/formula_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

// Writes down what a reading reports: text as it is, a marker as <x>, a
// reference as {form:name(index1,index2)} with "!" after the form when its
// row carried over, and "|unclosed" or "|stopped" at the end.
class Recorder : public FormulaReader::Handler {
 public:
  void Text(std::string_view text) override { out.append(text); }
  // MarkerText returns the marker with its "#", and substr(1) drops it, so #n is recorded as <n>.
  void OnMarker(FormulaReader::Marker marker) override {
    out += "<" + std::string(FormulaReader::MarkerText(marker).substr(1)) + ">";
  }
  // The form's integer value indexes "s", "a" and "m". Returning false for a reference named
  // "Stop" ends the reading, and Read then reports "|stopped".
  bool OnReference(const FormulaReader::Reference& ref) override {
    const char* forms[] = {"s", "a", "m"};
    out += "{" + std::string(forms[static_cast<int>(ref.form)]);
    if (ref.row_carried) out += "!";
    out += ":" + ref.name->text;
    if (ref.form == FormulaReader::Form::kArray) {
      out += "(" + ref.index1->text + ")";
    } else if (ref.form == FormulaReader::Form::kMap) {
      out += "(" + ref.index1->text + "," + ref.index2->text + ")";
    }
    out += "}";
    // Adds up the marker counts of the name and both index parts, whatever the form.
    markers += ref.name->markers + ref.index1->markers + ref.index2->markers;
    return ref.name->text != "Stop";
  }
  std::string out;
  int markers = 0;
};

// A bound reading goes through ReadBound, in which "#" is ordinary text. Otherwise ReadFormula is
// used. The outcome is added at the end of the record.
std::string Read(std::string_view text, bool bound) {
  Recorder recorder;
  FormulaReader reader;
  FormulaReader::Outcome o = bound ? reader.ReadBound(text, recorder)
                                   : reader.ReadFormula(text, recorder);
  if (o == FormulaReader::Outcome::kUnclosed) recorder.out += "|unclosed";
  if (o == FormulaReader::Outcome::kStopped) recorder.out += "|stopped";
  return recorder.out;
}

struct Case {
  const char* text;
  const char* read;
};

TEST(FormulaReaderTest, ReadsFormulas) {
  const Case cases[] = {
      {"[Families]*2", "{s:Families}*2"},
      {"[IStat.Patrons( 3)]+1", "{a:IStat.Patrons(3)}+1"},
      {"[B(2,7)]", "{m:B(2,7)}"},
      {"[Noise(#y,#x)]-#n", "{m:Noise(#y,#x)}-<n>"},
      {"[my var]", "{s:myvar}"},
      // "#" takes the one character behind it; only small x, y, n stay.
      {"[A#X(#n)]", "{a:A(#n)}"},
      {"2#", "2"},
      {"##n", "n"},
      {"#x#y", "<x><y>"},
      {"[A#](1)", "|unclosed"},
      {"[A#n]", "{s:A#n}"},
      // The index texts carry over; the last "(" or "," decides.
      {"[A(1)]+[M,3]", "{a:A(1)}+{m!:M(1,3)}"},
      {"[A(1)(2)]", "{a:A(2)}"},
      {"[A(1,2)(3)]", "{a:A(3)}"},
      {"[[A]", "{s:A}"},
      {"[A([2)]", "{a:A([2)}"},
      {"[Families", "|unclosed"},
      {"1+[A]+[B", "1+{s:A}+|unclosed"},
      {"(1+2)*3]", "(1+2)*3]"},
      {"[Stop]+[A]", "{s:Stop}|stopped"},
      {"", ""},
  };
  // Each case compares the whole record, so a change in text, form, carried row or outcome shows
  // up in the message.
  for (const Case& c : cases) EXPECT_EQ(Read(c.text, false), c.read) << c.text;
}

TEST(FormulaReaderTest, BoundTextsHaveNoMarkers) {
  const Case cases[] = {
      {"[A( 7)]+ 3", "{a:A(7)}+ 3"},
      {"[A(#n)]#x", "{a:A(#n)}#x"},
      {"[A#](1)]", "{s:A#}(1)]"},
      {"[B(2,-7)]", "{m:B(2,-7)}"},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.text, true), c.read) << c.text;
}

TEST(FormulaReaderTest, MarkersCountInTheirPart) {
  Recorder recorder;
  FormulaReader reader;
  reader.ReadFormula("[A(#n)]+[M(#y,#x)]", recorder);
  // The array's index holds one marker and the map's two indexes hold one each.
  EXPECT_EQ(recorder.markers, 1 + 2);
  FormulaReader::Part part{"#n", 1};
  // LoneMarker gives a marker only when the text is exactly one marker and the part's count is 1.
  // Extra text, or a count of 0, gives nullopt.
  EXPECT_EQ(part.LoneMarker(), FormulaReader::Marker::kUnit);
  EXPECT_EQ((FormulaReader::Part{"#n1", 1}).LoneMarker(), std::nullopt);
  EXPECT_EQ((FormulaReader::Part{"#n", 0}).LoneMarker(), std::nullopt);
}

TEST(FormulaReaderTest, ReadMarkersLeavesReferencesAsText) {
  Recorder recorder;
  // References are not parsed here, so the brackets stay as text. "#q" and the final "#" are
  // dropped like any "#" in front of something that is no marker.
  FormulaReader::ReadMarkers("[A(#n)]+#x#q-#", recorder);
  EXPECT_EQ(recorder.out, "[A(<n>)]+<x>-");
}

}  // namespace
}  // namespace korvane
