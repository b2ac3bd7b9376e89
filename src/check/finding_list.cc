// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/finding_list.h"

#include <algorithm>

namespace korvane {

namespace {

// Joins the levels with ", " and puts " and " before the last, so {1, 2, 5} gives " (levels 1, 2
// and 5)" and {4} gives " (level 4)"; an empty list gives nothing, which is how a finding that
// holds for any level is shown.
std::string LevelsText(const std::vector<int>& levels) {
  if (levels.empty()) return "";
  std::string text = levels.size() == 1 ? " (level " : " (levels ";
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (i > 0) text += i + 1 == levels.size() ? " and " : ", ";
    text += std::to_string(levels[i]);
  }
  return text + ")";
}

}  // namespace

std::string Finding::Text() const {
  const std::string where =
      line > 0 ? file + ":" + std::to_string(line) + ": " : file + ": ";
  return where + (severity == Severity::kError ? "error: " : "warning: ") +
         message + LevelsText(levels);
}

void FindingList::Error(const std::string& file, int line,
                        const std::string& message, int level) {
  Add(file, line, Severity::kError, message, level);
}

void FindingList::Warning(const std::string& file, int line,
                          const std::string& message, int level) {
  Add(file, line, Severity::kWarning, message, level);
}

void FindingList::Add(const std::string& file, int line, Severity severity,
                      const std::string& message, int level) {
  // The level is left out of the key, so the same message about the same place, given once per
  // level that uses a shared file, lands on one finding.
  auto key = std::make_tuple(file, line, severity, message);
  auto it = index_.find(key);
  if (it != index_.end()) {
    std::vector<int>& levels = findings_[it->second].levels;
    // A finding that holds for any level stays so; otherwise it gathers
    // the levels it holds in.
    if (level == 0) {
      // Once the list is emptied it stays empty: the empty-list test below keeps later levels from
      // being added to a finding that already holds for any level.
      levels.clear();
    } else if (!levels.empty() &&
               std::find(levels.begin(), levels.end(), level) == levels.end()) {
      levels.push_back(level);
    }
    return;
  }
  Finding finding{file, line, severity, message, {}};
  if (level > 0) finding.levels.push_back(level);
  index_.emplace(key, findings_.size());
  findings_.push_back(std::move(finding));
  (severity == Severity::kError ? errors_ : warnings_) += 1;
}

}  // namespace korvane
