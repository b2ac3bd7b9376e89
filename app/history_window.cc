// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history_window.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <optional>

#include "game/level_session.h"

namespace korvane {

namespace {

// Goals on these quantities are money and read on the money axis.
bool IsMoney(const std::string& attribute) {
  // Exact names only; a goal on any other attribute is drawn against the right-hand patrons and
  // suspicion axis.
  return attribute == "Income" || attribute == "Opcost" ||
         attribute == "Budget";
}

// A legend entry: a stretch of the series' line in its colour, then its
// name, kept together on one line.
QString LegendEntry(const QString& name, const QColor& color, bool solid) {
  // Solid series get the heavy solid stroke; dotted series and the dashed goal and limit lines get
  // the dashed stroke.
  const QString line =
      QString::fromUtf8(solid ? "\u2501\u2501" : "\u2505\u2505");
  QString words = name.toHtmlEscaped();
  // Non-breaking spaces keep one name together. The " &nbsp; " between entries still holds
  // ordinary spaces, so the label wraps only between entries.
  words.replace(' ', "&nbsp;");
  return QString("<span style=\"color:%1\">%2</span>&nbsp;%3")
      .arg(color.name(), line, words);
}

}  // namespace

int WeekStep(int first, int last) {
  // The span is at least 1, so the loop always returns. Steps are tried as 1, 2, 5, 10, 20, 50…
  // until the span holds at most 12 of them. For weeks 1 to 31 the span is 30: 30/1 and 30/2
  // exceed 12, and 30/5 = 6, so the step is 5.
  const int span = std::max(1, last - first);
  for (int power = 1;; power *= 10) {
    for (int factor : {1, 2, 5}) {
      if (span / (factor * power) <= 12) return factor * power;
    }
  }
}

HistoryWindow::HistoryWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), chart_(new QChart) {
  setObjectName("History");
  setWindowTitle("Korvane 5: history of the weeks");
  // The view is given the chart made in the initializer and owns it from here on.
  view_ = new QChartView(chart_, this);
  view_->setRenderHint(QPainter::Antialiasing);
  // The chart's own legend is hidden; the wrapping label below it lists the series instead.
  chart_->legend()->hide();
  legend_ = new QLabel(this);
  legend_->setObjectName("HistoryLegend");
  legend_->setWordWrap(true);
  legend_->setTextFormat(Qt::RichText);
  legend_->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 6);
  layout->addWidget(view_, 1);
  layout->addWidget(legend_);
  // Narrower than this, the chart itself is no longer read.
  setMinimumSize(420, 320);
  resize(640, 420);

  weeks_axis_ = new QValueAxis;
  weeks_axis_->setTitleText("Week");
  weeks_axis_->setLabelFormat("%d");
  weeks_axis_->setTickType(QValueAxis::TicksDynamic);
  // Dynamic ticks anchored at 1 fall on week 1 and every step after it; Show sets the step.
  weeks_axis_->setTickAnchor(1);
  money_axis_ = new QValueAxis;
  money_axis_->setTitleText("$");
  money_axis_->setLabelFormat("%.0f");
  count_axis_ = new QValueAxis;
  count_axis_->setTitleText("Patrons, suspicion");
  count_axis_->setLabelFormat("%.0f");
  // The three axes are made once and kept; each Show only replaces the series on them.
  chart_->addAxis(weeks_axis_, Qt::AlignBottom);
  chart_->addAxis(money_axis_, Qt::AlignLeft);
  chart_->addAxis(count_axis_, Qt::AlignRight);
}

void HistoryWindow::Show(const std::vector<WeekRecord>& weeks,
                         const LevelSession& session, bool level_loaded) {
  // removeAllSeries deletes the previous call's series, so repeated Show calls do not pile them
  // up.
  chart_->removeAllSeries();
  chart_->setTitle(level_loaded
                       ? QString::fromStdString(session.level().LevelTitle)
                       : QString("No level yet"));
  QValueAxis* weeks_axis = weeks_axis_;
  QValueAxis* money_axis = money_axis_;
  QValueAxis* count_axis = count_axis_;

  const int first = 1;
  // The axis reaches the last recorded week and one past the level's week limit, and is never
  // shorter than 1..2. With WeekLimit 12 and five weeks recorded, it runs 1 to 13.
  const int last_week =
      std::max({2, weeks.empty() ? 2 : weeks.back().week,
                level_loaded ? session.level().WeekLimit + 1 : 2});
  // Starting ranges give an empty history usable axes; money_lo starts at 0, so negative money
  // drags the axis below zero.
  double money_lo = 0, money_hi = 100, count_hi = 10;

  QStringList entries;
  auto add = [&](const QString& name, QValueAxis* axis, QColor color,
                 Qt::PenStyle style, auto&& value) {
    entries << LegendEntry(name, color, style == Qt::SolidLine);
    auto* series = new QLineSeries;
    series->setName(name);
    // One point per recorded week, at that week's number.
    for (const WeekRecord& r : weeks) series->append(r.week, value(r));
    QPen pen(color);
    pen.setWidth(2);
    pen.setStyle(style);
    series->setPen(pen);
    chart_->addSeries(series);
    series->attachAxis(weeks_axis);
    series->attachAxis(axis);
    return series;
  };
  auto level_line = [&](const QString& name, QValueAxis* axis, QColor color,
                        double y) {
    entries << LegendEntry(name, color, false);
    auto* series = new QLineSeries;
    series->setName(name);
    // A flat line at y across the whole week range, drawn dashed and thinner than the series.
    series->append(first, y);
    series->append(last_week, y);
    QPen pen(color);
    pen.setWidth(1);
    pen.setStyle(Qt::DashLine);
    series->setPen(pen);
    chart_->addSeries(series);
    series->attachAxis(weeks_axis);
    series->attachAxis(axis);
  };

  // The ranges gathered here, widened by goal limits and the raid limit below, are applied only at
  // the end.
  for (const WeekRecord& r : weeks) {
    money_lo = std::min({money_lo, r.budget, r.income, r.upkeep});
    money_hi = std::max({money_hi, r.budget, r.income, r.upkeep});
    count_hi = std::max({count_hi, r.patrons, r.suspicion});
  }
  add("Budget", money_axis, QColor(21, 101, 192), Qt::SolidLine,
      [](const WeekRecord& r) { return r.budget; });
  add("Income", money_axis, QColor(46, 125, 50), Qt::SolidLine,
      [](const WeekRecord& r) { return r.income; });
  add("Upkeep", money_axis, QColor(239, 108, 0), Qt::SolidLine,
      [](const WeekRecord& r) { return r.upkeep; });
  add("Patrons", count_axis, QColor(106, 27, 154), Qt::DotLine,
      [](const WeekRecord& r) { return r.patrons; });
  add("Suspicion", count_axis, QColor(198, 40, 40), Qt::DotLine,
      [](const WeekRecord& r) { return r.suspicion; });

  if (level_loaded) {
    const LevelData& level = session.level();
    for (int i = 0; i < session.GoalCount(); ++i) {
      const std::optional<double> limit = session.GoalLimit(i);
      // A goal whose limit GoalLimit does not give draws no line and leaves the ranges as they
      // are.
      if (!limit) continue;
      const std::string& attribute = level.goals[i].attribute;
      const bool money = IsMoney(attribute);
      if (money) {
        money_hi = std::max(money_hi, *limit);
      } else {
        count_hi = std::max(count_hi, *limit);
      }
      level_line(QString::fromStdString(attribute + " goal ") +
                     QString::number(*limit),
                 money ? money_axis : count_axis, QColor(46, 125, 50), *limit);
    }
    count_hi = std::max<double>(count_hi, level.RaidLimit);
    level_line(QString("Raid limit ") + QString::number(level.RaidLimit),
               count_axis, QColor(198, 40, 40), level.RaidLimit);
  }
  weeks_axis->setRange(first, last_week);
  weeks_axis->setTickInterval(WeekStep(first, last_week));
  legend_->setText(entries.join(" &nbsp; "));
  // Ten per cent headroom above the highest value: a top of 500 makes the axis end at 550. The
  // lower end gets no margin.
  money_axis->setRange(money_lo, money_hi * 1.1);
  count_axis->setRange(0, count_hi * 1.1);
}

}  // namespace korvane
