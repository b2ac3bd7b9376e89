// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text of a small component file with every section empty but one
// display; a test replaces the sections it is about.
#ifndef KORVANE_TESTS_COMPONENTS_COMPONENT_TEXT_H_
#define KORVANE_TESTS_COMPONENTS_COMPONENT_TEXT_H_

#include <string>

namespace korvane {

struct ComponentText {
  std::string head = "Shed, comps\\shedt.bmp, comps\\shed.bmp, Shd\n";
  std::string attbs = "Attributes, 1\nIncome, N, C, 0\n";
  std::string states = "States, 0\n";
  std::string reqs = "Requests, 0\n";
  std::string plis = "Replies, 0\n";
  std::string prods = "Productions, 0\n";
  std::string funcs = "Functions, 0\n";
  std::string maxes = "Maximums, 0\n";
  std::string rels = "Releases, 0\n";
  std::string disps = "Displays, 1\n0, comps\\shed.bmp\n";
  std::string infos = "Info, 0\n";
  std::string whole;  // when set, the file's text instead of the sections

  // A component `name` with code `code` and otherwise the defaults.
  static ComponentText Named(const std::string& name, const std::string& code) {
    ComponentText text;
    text.head = name + ", comps\\" + code + "t.bmp, comps\\" + code + ".bmp, " +
                code + "\n";
    return text;
  }

  std::string Text() const {
    if (!whole.empty()) return whole;
    return head + attbs + states + reqs + plis + prods + funcs + maxes + rels +
           disps + infos;
  }
};

}  // namespace korvane

#endif  // KORVANE_TESTS_COMPONENTS_COMPONENT_TEXT_H_
