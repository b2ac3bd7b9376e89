// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The host window's menu bar: Game, View, Settings and Help with the
// commands a player looks for and the desktop's shortcuts. Every item has a
// mnemonic of its own in its menu, so the whole game is played by keys. The
// window connects the actions; other features add their own actions to the
// menus.
#ifndef KORVANE_APP_MAIN_MENUS_H_
#define KORVANE_APP_MAIN_MENUS_H_

#include <QObject>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

namespace korvane {

class MainMenus : public QObject {
  Q_OBJECT

 public:
  explicit MainMenus(QMainWindow& window);

  QMenu* game_menu() const { return game_; }
  QMenu* view_menu() const { return view_; }
  QMenu* settings_menu() const { return settings_; }
  QMenu* help_menu() const { return help_; }

  // Game
  QAction* start_game = nullptr;
  QAction* continue_level = nullptr;
  QAction* enter_code = nullptr;
  // The passcodes of the levels reached, to be read again.
  QAction* passcodes = nullptr;
  // The level's briefing again, while a level is in progress.
  QAction* briefing = nullptr;
  QAction* restart_level = nullptr;
  QAction* save_as = nullptr;
  QAction* open_saved = nullptr;
  QAction* save_replay = nullptr;
  QAction* watch_replay = nullptr;
  QAction* sound = nullptr;  // checkable
  QAction* quit = nullptr;
  // View
  QAction* panel = nullptr;  // checkable
  QAction* history = nullptr;
  QAction* slow = nullptr;  // the three speeds are exclusive
  QAction* normal = nullptr;
  QAction* fast = nullptr;
  QAction* slower = nullptr;  // the - key
  QAction* faster = nullptr;  // the + key
  QAction* full_screen = nullptr;
  // The scales, one per choice, with the percent as the action's data
  // (kScaleFit for Fit to Window).
  QActionGroup* scales = nullptr;
  // Settings > Player Aids, each checkable and off by default
  QAction* hold_clock = nullptr;
  QAction* explain_refusals = nullptr;
  QAction* show_choice_at_once = nullptr;
  // Help
  QAction* rules = nullptr;
  QAction* about = nullptr;

 private:
  QMenu* game_;
  QMenu* view_;
  QMenu* settings_;
  QMenu* help_;
  QActionGroup* speeds_;
};

}  // namespace korvane

#endif  // KORVANE_APP_MAIN_MENUS_H_
