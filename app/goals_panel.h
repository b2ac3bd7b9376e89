// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The goals panel beside the game: the level's title, the week against the
// week limit and by which week the goals must be met, each goal's total
// against its threshold (no ticks once its totals come too late), the police's
// suspicion against the raid limit, the budget and last week's money, and
// the game's speed. It reads the level session when told to refresh.
#ifndef KORVANE_APP_GOALS_PANEL_H_
#define KORVANE_APP_GOALS_PANEL_H_

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace korvane {

class LevelSession;

class GoalsPanel : public QWidget {
  Q_OBJECT

 public:
  // The panel's least width, wider where a word needs it. Where the window
  // has room, the panel is as wide as its texts' longest lines; where it
  // has less, the texts wrap.
  static constexpr int kNarrowest = 220;

  explicit GoalsPanel(QWidget* parent = nullptr);

  // The room the panel's texts need wrapped, and never less than
  // kNarrowest: the window may squeeze the panel down to this and no
  // further.
  QSize minimumSizeHint() const override;

  // Shows the session's state; `level_loaded` is false before any level.
  void Refresh(const LevelSession& session, bool level_loaded);
  void ShowSpeed(const QString& speed);
  // The note that tells a new player where the player aids are.
  void ShowAidsNote(bool shown);

  QLabel* Title() const { return title_; }
  QLabel* Week() const { return week_; }
  QLabel* Deadline() const { return deadline_; }
  QLabel* AidsNote() const { return aids_note_; }
  QLabel* Goals() const { return goals_; }
  QProgressBar* Suspicion() const { return suspicion_; }
  QLabel* Budget() const { return budget_; }
  QLabel* Money() const { return money_; }
  QLabel* Speed() const { return speed_; }
  // Whether the suspicion bar shows the raid as near.
  bool RaidNear() const { return raid_near_; }

 signals:
  void HistoryRequested();

 private:
  QLabel* title_;
  QLabel* week_;
  QLabel* deadline_;
  QLabel* aids_note_;
  QLabel* goals_;
  QProgressBar* suspicion_;
  QLabel* budget_;
  QLabel* money_;
  QLabel* speed_;
  QPushButton* history_;
  bool raid_near_ = false;
};

}  // namespace korvane

#endif  // KORVANE_APP_GOALS_PANEL_H_
