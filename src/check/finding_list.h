// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The findings of a data check: one line each, "FILE:LINE: error: message",
// or "FILE: error: message" for a finding about a whole file, as compilers
// write theirs so that editors can jump to them.
//
// An error is something the game refuses or cannot show: the level does not
// start, or a building has no picture. A warning is something the game
// plays through silently but almost surely not as the level writer meant: a
// misspelt name reads 0, a request is never served.
//
// A finding about a file shared by several levels is listed once, with the
// levels in which it holds: "(levels 1, 2 and 5)".
#ifndef KORVANE_CHECK_FINDING_LIST_H_
#define KORVANE_CHECK_FINDING_LIST_H_

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace korvane {

enum class Severity { kError, kWarning };

struct Finding {
  std::string file;  // as the data names it
  int line = 0;      // 0 when the finding concerns no line
  Severity severity = Severity::kError;
  std::string message;
  std::vector<int> levels;  // the levels it holds in; empty for any

  // The finding's line of output.
  std::string Text() const;
};

class FindingList {
 public:
  // `level` is the level the finding holds in, 0 when it holds whatever the
  // level.
  void Error(const std::string& file, int line, const std::string& message,
             int level = 0);
  void Warning(const std::string& file, int line, const std::string& message,
               int level = 0);

  const std::vector<Finding>& findings() const { return findings_; }
  int errors() const { return errors_; }
  int warnings() const { return warnings_; }

 private:
  void Add(const std::string& file, int line, Severity severity,
           const std::string& message, int level);

  std::vector<Finding> findings_;
  // Where each finding stands in findings_, to merge repeats.
  std::map<std::tuple<std::string, int, Severity, std::string>, std::size_t>
      index_;
  int errors_ = 0;
  int warnings_ = 0;
};

}  // namespace korvane

#endif  // KORVANE_CHECK_FINDING_LIST_H_
