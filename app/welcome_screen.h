// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The welcome over the board while no level is in play: the game's name,
// the service area at night, and large buttons for the ways into a game:
// "Continue Level N" (only while a level is kept), "New Game", "Choose
// Level" and "How to Play". It stands over the board alone; the toolbox
// and the command buttons beside it stay as they are. The window connects
// each button to the command that does the same and shows the welcome
// again whenever the game is between levels.
#ifndef KORVANE_APP_WELCOME_SCREEN_H_
#define KORVANE_APP_WELCOME_SCREEN_H_

#include <QImage>
#include <QWidget>

class QLabel;
class QPushButton;

namespace korvane {

class WelcomeScreen : public QWidget {
  Q_OBJECT

 public:
  explicit WelcomeScreen(QWidget* parent);

  // The level the Continue button offers; 0 hides the button.
  void SetKeptLevel(int level);
  // Gives the keyboard to the first button shown.
  void FocusFirst();

  QPushButton* continue_button() const { return continue_; }
  QPushButton* new_game_button() const { return new_game_; }
  QPushButton* choose_level_button() const { return choose_level_; }
  QPushButton* how_to_play_button() const { return how_to_play_; }
  QLabel* title() const { return title_; }
  QLabel* tagline() const { return tagline_; }

 signals:
  void ContinueLevel();
  void NewGame();
  void ChooseLevel();
  void HowToPlay();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Arrange();

  QImage picture_;
  QLabel* title_;
  QLabel* tagline_;
  QPushButton* continue_;
  QPushButton* new_game_;
  QPushButton* choose_level_;
  QPushButton* how_to_play_;
};

}  // namespace korvane

#endif  // KORVANE_APP_WELCOME_SCREEN_H_
