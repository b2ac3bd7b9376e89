// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "goals_panel.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "game/level_session.h"
#include "game/readouts.h"
#include "host/numbers.h"

namespace korvane {

namespace {

// The suspicion bar turns red at this share of the raid limit.
constexpr double kRaidNearShare = 0.8;

// A text of the panel: as wide as its longest line where the window has
// room, wrapped at its words where the window squeezes the panel. (A
// wrapping label of its own would ask for a fraction of its line.)
class PanelText : public QLabel {
 public:
  explicit PanelText(const QString& text, QWidget* parent)
      : QLabel(text, parent) {
    setWordWrap(true);
  }

  QSize sizeHint() const override {
    QSize lines;
    // Rich text is laid out in a QTextDocument with no width set, so it takes its natural,
    // unwrapped width; plain text is measured with no wrap flag. Either way the hint is the size
    // of the longest line, plus the contents margins and the label's margin on each side, while
    // the wrapped minimum comes from the label itself.
    if (textFormat() == Qt::RichText) {
      QTextDocument document;
      document.setDefaultFont(font());
      document.setDocumentMargin(0);
      document.setHtml(text());
      lines = document.size().toSize();
    } else {
      lines = fontMetrics().boundingRect(QRect(), 0, text()).size();
    }
    const QMargins margins = contentsMargins();
    return lines.grownBy(margins) + QSize(2 * margin(), 2 * margin());
  }
};

// An empty panel text; its callers set its text later, mostly in Refresh.
QLabel* Text(QWidget* parent) { return new PanelText(QString(), parent); }

QLabel* Heading(const QString& text, QWidget* parent) {
  auto* label = new PanelText(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// Goal lines go into the rich-text goals label, so a '<' or '&' in a line would otherwise be read
// as markup.
QString Html(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped();
}

}  // namespace

GoalsPanel::GoalsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("GoalsPanel");
  auto* layout = new QVBoxLayout(this);
  title_ = Heading("No level yet", this);
  QFont big = title_->font();
  // The title is 1.2 times the bold heading's point size.
  big.setPointSizeF(big.pointSizeF() * 1.2);
  title_->setFont(big);
  week_ = Text(this);
  week_->setObjectName("Week");
  deadline_ = Text(this);
  deadline_->setObjectName("Deadline");
  aids_note_ = Text(this);
  aids_note_->setObjectName("AidsNote");
  aids_note_->setText(
      "Help while you play: Settings \u203a Player Aids, each off until "
      "you turn it on.");
  aids_note_->setStyleSheet("background-color: #fff6d5;");
  // Stays hidden until ShowAidsNote(true).
  aids_note_->hide();
  goals_ = Text(this);
  goals_->setObjectName("Goals");
  // Rich text because Refresh builds the goals from coloured spans joined with <br>.
  goals_->setTextFormat(Qt::RichText);
  suspicion_ = new QProgressBar(this);
  suspicion_->setObjectName("Suspicion");
  // Only until the first Refresh, which writes the decimal suspicion and the limit in its place.
  suspicion_->setFormat("%v of %m");
  budget_ = Text(this);
  money_ = Text(this);
  speed_ = Text(this);
  history_ = new QPushButton("History\u2026", this);
  // The button never takes the keyboard focus, by click or by Tab.
  history_->setFocusPolicy(Qt::NoFocus);
  // Forwards the click as the panel's own HistoryRequested signal.
  connect(history_, &QPushButton::clicked, this, &GoalsPanel::HistoryRequested);

  layout->addWidget(title_);
  layout->addWidget(week_);
  layout->addWidget(deadline_);
  layout->addWidget(aids_note_);
  layout->addSpacing(6);
  layout->addWidget(Heading("Goals (each week)", this));
  layout->addWidget(goals_);
  layout->addSpacing(6);
  layout->addWidget(Heading("Police suspicion (raid above the limit)", this));
  layout->addWidget(suspicion_);
  layout->addSpacing(6);
  layout->addWidget(budget_);
  layout->addWidget(money_);
  layout->addSpacing(6);
  layout->addWidget(speed_);
  layout->addWidget(history_);
  layout->addStretch(1);
}

QSize GoalsPanel::minimumSizeHint() const {
  // Not a fixed least width, which would stand in for the one the layout
  // asks of its texts.
  return QWidget::minimumSizeHint().expandedTo(QSize(kNarrowest, 0));
}

void GoalsPanel::Refresh(const LevelSession& s, bool level_loaded) {
  // Without a level the labels are emptied and the bar is hidden; the aids note and the speed line
  // keep what they show.
  if (!level_loaded) {
    title_->setText("No level yet");
    week_->setText("Start a game from the Game menu.");
    deadline_->clear();
    deadline_->hide();
    goals_->clear();
    budget_->clear();
    money_->clear();
    suspicion_->hide();
    return;
  }
  suspicion_->show();
  const LevelData& level = s.level();
  title_->setText(QString::fromStdString(level.LevelTitle));
  week_->setText(QString::fromStdString(WeekLine(s)));
  const std::string deadline = DeadlineLine(s);
  deadline_->setText(QString::fromStdString(deadline));
  // An empty deadline line is hidden rather than left as a blank gap.
  deadline_->setVisible(!deadline.empty());

  // Totals that come too late win nothing: they are shown without ticks.
  const bool too_late = GoalsTooLate(s);
  QString goals;
  // With no goals the loop below does not run, so this sentence is the whole text.
  if (s.GoalCount() == 0)
    goals = "No goals: keep going until the weeks run out.";
  for (int i = 0; i < s.GoalCount(); ++i) {
    bool met = false;
    const std::string line = GoalLine(s, i, &met);
    // A <br> goes before every line but the first.
    if (!goals.isEmpty()) goals += "<br>";
    // Too late: a grey dash; otherwise a green tick when the goal is met, an empty box when not.
    if (too_late) {
      goals += "<span style='color:#777777'>\u2013 " + Html(line) + "</span>";
    } else {
      goals +=
          met ? "<span style='color:#1a8a2a'>\u2714 " + Html(line) + "</span>"
              : "\u2610 " + Html(line);
    }
  }
  // The wording follows the week. With WeekLimit 12, week 13 reads "These totals of week 12 came
  // too late to count." Week 12 reads "The totals of this last week, week 12, come too late to
  // count."
  if (too_late && s.GoalCount() > 0) {
    const std::string last = PlainText(s.level().WeekLimit);
    goals +=
        "<br><i>" +
        Html(s.WeekNumber() > s.level().WeekLimit
                 ? "These totals of week " + last + " came too late to count."
                 : "The totals of this last week, week " + last +
                       ", come too late to count.") +
        "</i>";
  }
  goals_->setText(goals);

  // At least 1, so the bar's range never collapses to 0..0, which a QProgressBar shows as busy.
  const int limit = std::max<int>(1, level.RaidLimit);
  // Before the run begins the bar reads 0; a negative figure also reads 0.
  const double suspect =
      s.RunBegun() ? std::max(0.0, WholePart(s.last_suspect())) : 0.0;
  // The bar stops at the limit while its text keeps the full figure. With suspicion 63 and limit
  // 50, the bar is full and reads 63 of 50.
  const int value = static_cast<int>(std::min<double>(suspect, limit));
  suspicion_->setRange(0, limit);
  suspicion_->setValue(value);
  suspicion_->setFormat(QString::fromStdString(DecimalText(suspect) + " of " +
                                               PlainText(level.RaidLimit)));
  // Red from 80 % of the limit: with RaidLimit 50, a suspicion of 40 or more turns the chunk red.
  raid_near_ = suspect >= kRaidNearShare * level.RaidLimit;
  suspicion_->setStyleSheet(
      raid_near_ ? "QProgressBar::chunk { background-color: #c62828; }"
                 : "QProgressBar::chunk { background-color: #2e7d32; }");

  budget_->setText(
      QString::fromStdString("Budget: $" + PlainText(s.BudgetAmount())));
  // Before the first week of a run there is no last week to tell.
  money_->setText(QString::fromStdString(
      s.RunBegun()
          ? "Last week: income $" + PlainText(WholePart(s.last_income())) +
                ", upkeep $" + PlainText(WholePart(s.last_opcost())) +
                ", patrons " + PlainText(s.PatronCount())
          : std::string("Last week: \u2014")));
}

void GoalsPanel::ShowAidsNote(bool shown) { aids_note_->setVisible(shown); }

void GoalsPanel::ShowSpeed(const QString& speed) {
  speed_->setText("Speed: " + speed + "  (- and + keys)");
}

}  // namespace korvane
