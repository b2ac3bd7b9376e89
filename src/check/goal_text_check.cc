// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/goal_text_check.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "check/finding_list.h"
#include "check/loaded_data.h"
#include "host/numbers.h"

namespace korvane {

// Scans left to right and reads each run of digits as one number. "Earn $2,000 by week 3." gives
// {2000, 3}: the comma is dropped because a digit follows it, and the final "." ends the run
// because none does. "1.2.3" gives {1.2, 3}.
std::vector<double> NumbersInText(const std::string& text) {
  std::vector<double> numbers;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    // Digits with thousands commas ("2,000") and a decimal point that has
    // a digit behind it; a comma or point at a sentence's end is not part.
    std::string digits;
    while (i < text.size()) {
      const char c = text[i];
      const bool digit_follows =
          i + 1 < text.size() &&
          std::isdigit(static_cast<unsigned char>(text[i + 1]));
      if (std::isdigit(static_cast<unsigned char>(c))) {
        digits += c;
      } else if (c == ',' && digit_follows) {
        // thousands separator: dropped
      } else if (c == '.' && digit_follows &&
                 digits.find('.') == std::string::npos) {
        digits += c;
      } else {
        break;
      }
      ++i;
    }
    // The collected text holds only digits and at most one point followed by a digit, so strtod
    // reads all of it.
    numbers.push_back(std::strtod(digits.c_str(), nullptr));
  }
  return numbers;
}

void CheckGoalText(const LoadedLevel& level, FindingList& out) {
  const LevelData& data = level.data;
  // With no goal text line or no goals there is nothing to compare.
  if (data.goals_line == 0 || data.goals.empty()) return;
  const std::vector<double> said = NumbersInText(data.Goals);
  std::vector<double> known;
  for (std::size_t k = 0; k < data.goals.size(); ++k) {
    const LevelGoal& goal = data.goals[k];
    // The threshold is compared by exact value, so a limit of "2000" matches "$2,000" in the text.
    const double threshold = std::strtod(goal.limit.c_str(), nullptr);
    known.push_back(threshold);
    if (std::find(said.begin(), said.end(), threshold) == said.end()) {
      out.Warning(level.file, data.goals_line,
                  "the goal text never says " + DecimalText(threshold) +
                      ", the threshold of goal " + std::to_string(k + 1) +
                      " (" + goal.attribute +
                      "); the player aims at what the text says");
    }
  }
  // These numbers may appear in the text without being thresholds, but they are not required to
  // appear.
  known.push_back(data.WeekLimit);
  known.push_back(data.RaidLimit);
  known.push_back(data.RaidLimit + 1.0);
  // A number the text repeats is warned about once per occurrence, but FindingList merges the
  // identical messages into one.
  for (double n : said) {
    if (std::find(known.begin(), known.end(), n) != known.end()) continue;
    out.Warning(level.file, data.goals_line,
                "the goal text says " + DecimalText(n) +
                    ", which is no goal's threshold, nor the week or raid "
                    "limit");
  }
}

}  // namespace korvane
