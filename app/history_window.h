// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history of the level in play: budget, income, upkeep, patrons and
// suspicion week by week, with the goals' thresholds and the raid limit
// drawn as lines. Money is read on the left axis, counts on the right. The
// legend stands under the chart and wraps, so every series is named in full
// at any width; the week axis labels every week, or a regular step of them.
#ifndef KORVANE_APP_HISTORY_WINDOW_H_
#define KORVANE_APP_HISTORY_WINDOW_H_

#include <QWidget>
#include <vector>

#include "game/week_record.h"

class QChart;
class QChartView;
class QLabel;
class QValueAxis;

namespace korvane {

class LevelSession;

class HistoryWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HistoryWindow(QWidget* parent = nullptr);

  // Draws `weeks` of the level in `session` (its thresholds and title).
  void Show(const std::vector<WeekRecord>& weeks, const LevelSession& session,
            bool level_loaded);
  QChart* chart() const { return chart_; }
  QLabel* legend() const { return legend_; }
  QValueAxis* weeks_axis() const { return weeks_axis_; }

 private:
  QChart* chart_;
  QChartView* view_;
  QValueAxis* weeks_axis_;
  QValueAxis* money_axis_;
  QValueAxis* count_axis_;
  QLabel* legend_;
};

// The step between two labelled weeks of an axis from week `first` to
// `last`: 1, 2 or 5 times a power of ten, the least that takes at most a
// dozen steps.
int WeekStep(int first, int last);

}  // namespace korvane

#endif  // KORVANE_APP_HISTORY_WINDOW_H_
