// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Mission dialog: the level's briefing in green on the mission picture,
// shown when a level starts. "Ok" hides it.
#ifndef KORVANE_GAME_VIEW_MISSION_DIALOG_H_
#define KORVANE_GAME_VIEW_MISSION_DIALOG_H_

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

namespace korvane {

class MissionDialog : public QDialog {
  Q_OBJECT

 public:
  explicit MissionDialog(QWidget* parent = nullptr);

  void SetBackground(const QPixmap& picture);
  // The level's title, briefing and goals, each at the largest size up to
  // its design size at which it fits.
  void SetTexts(const QString& title, const QString& briefing,
                const QString& goals);
  QLabel* Level() const { return level_; }
  QLabel* Super() const { return super_; }
  QLabel* Goals() const { return goals_; }
  QPushButton* Command1() const { return ok_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap background_;
  QLabel* level_;
  QLabel* super_;
  QLabel* goals_;
  QPushButton* ok_;
};

}  // namespace korvane

#endif  // KORVANE_GAME_VIEW_MISSION_DIALOG_H_
