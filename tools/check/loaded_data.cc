#include "check/loaded_data.h"

#include <cmath>

#include "host/numbers.h"

namespace korvane {

namespace {

// The count at item `i` of an accepted level file.
std::size_t CountAt(const FieldItemLines& lines, std::size_t i) {
  std::optional<double> count = StrictNumber(lines.Text(i));
  if (!count || !(*count > 0)) return 0;
  return static_cast<std::size_t>(std::min(RoundHalfEven(*count), 1e6));
}

}  // namespace

// Items of a level file: two notes, the board file, the title, B and the
// briefing lines, G and the goal text lines, four weights, C and seven
// items per component (file, price, four weights, repeat factor), the
// budget, N and two items per goal.
std::size_t LoadedLevel::ComponentItem(int j) const {
  if (!lines) return 0;
  std::size_t goal_texts = 5 + CountAt(*lines, 4);
  std::size_t comps = goal_texts + 1 + CountAt(*lines, goal_texts) + 4;
  return comps + 1 + 7 * static_cast<std::size_t>(j - 1);
}

std::size_t LoadedLevel::GoalItem(int k) const {
  std::size_t goals =
      ComponentItem(static_cast<int>(data.components.size()) + 1) + 1;
  return goals + 1 + 2 * static_cast<std::size_t>(k - 1);
}

int LoadedLevel::BoardLine() const { return lines ? lines->Line(2) : 0; }

int LoadedLevel::ComponentLine(int j) const {
  return lines ? lines->Line(ComponentItem(j)) : 0;
}

int LoadedLevel::GoalLine(int k) const {
  return lines ? lines->Line(GoalItem(k)) : 0;
}

int LoadedLevel::ThresholdLine(int k) const {
  return lines ? lines->Line(GoalItem(k) + 1) : 0;
}

}  // namespace korvane
