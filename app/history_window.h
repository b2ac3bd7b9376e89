// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history of the level in play: budget, income, upkeep, patrons and
// suspicion week by week, with the goals' thresholds and the raid limit
// drawn as lines. Money is read on the left axis, counts on the right.
#ifndef KORVANE_APP_HISTORY_WINDOW_H_
#define KORVANE_APP_HISTORY_WINDOW_H_

#include <QWidget>
#include <vector>

#include "game/week_record.h"

class QChart;
class QChartView;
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

 private:
  QChart* chart_;
  QChartView* view_;
  QValueAxis* weeks_axis_;
  QValueAxis* money_axis_;
  QValueAxis* count_axis_;
};

}  // namespace korvane

#endif  // KORVANE_APP_HISTORY_WINDOW_H_
