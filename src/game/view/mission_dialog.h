// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Mission dialog: the level's briefing in green on the mission picture,
// shown when a level starts. "Ok" hides it.
//
// In the game the briefing opens as a level's end closes, under the hands of
// a player who may still be pressing: made with the game's host, it is
// guarded as the level-end windows are (OpeningGuard). "Ok" waits half a
// second, and of the keys only a fresh Return after that presses it; a
// Return held down since the board, or since the level's end, never does.
// Made without a host (a preview of a briefing) it takes Return and Escape
// as a dialog does.
#ifndef KORVANE_GAME_VIEW_MISSION_DIALOG_H_
#define KORVANE_GAME_VIEW_MISSION_DIALOG_H_

#include <QDialog>
#include <QPixmap>
#include <memory>

#include "game/view/opening_guard.h"

class QLabel;
class QPushButton;

namespace korvane {

class Host;

class MissionDialog : public QDialog {
  Q_OBJECT

 public:
  explicit MissionDialog(QWidget* parent = nullptr);
  MissionDialog(Host& host, QWidget* parent);
  ~MissionDialog() override;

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
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPixmap background_;
  QLabel* level_;
  QLabel* super_;
  QLabel* goals_;
  QPushButton* ok_;
  std::unique_ptr<OpeningGuard> guard_;
};

}  // namespace korvane

#endif  // KORVANE_GAME_VIEW_MISSION_DIALOG_H_
