// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The host window: the game's main control in the middle, the goals panel
// docked beside it, a status line that reads out the square under the
// pointer, the menu bar, the history of the weeks, the settings kept
// between runs, and the level kept for the next run: closing the window
// during a level quits the game, which keeps the level in `save_folder`.
#ifndef KORVANE_APP_GAME_WINDOW_H_
#define KORVANE_APP_GAME_WINDOW_H_

#include <QMainWindow>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "game/week_record.h"
#include "game_speed.h"

class QDockWidget;
class QLabel;

namespace korvane {

class GameSettings;
class GoalsPanel;
class HistoryWindow;
class Host;
class Korvane;
class LevelKeeper;
class MainMenus;
class RefusalNotice;
class RulesWindow;

class GameWindow : public QMainWindow {
  Q_OBJECT

 public:
  GameWindow(Host& host, GameSettings& settings,
             std::filesystem::path rules_file,
             const std::filesystem::path& save_folder);
  ~GameWindow() override;

  Korvane& game() const { return *game_; }
  GoalsPanel& panel() const { return *panel_; }
  QDockWidget& panel_dock() const { return *dock_; }
  HistoryWindow& history() const { return *history_; }
  MainMenus& menus() const { return *menus_; }
  LevelKeeper& keeper() const { return *keeper_; }
  QLabel* HoverLine() const { return hover_; }
  RefusalNotice& notice() const { return *notice_; }
  const std::vector<WeekRecord>& weeks() const { return weeks_; }
  GameSpeed speed() const { return speed_; }
  void SetSpeed(GameSpeed speed);
  void ShowHistory();
  // Game > Save Level As… and Open Saved Level…: the player picks a file.
  void SaveLevelAs();
  void OpenSavedLevel();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectGame();
  void ConnectMenus();
  void RefreshPanel();
  void Hover(int row, int column);
  void Refused();
  void EnterCode();
  // Asks for a saved level's file to write (`saving`) or to read.
  std::optional<std::filesystem::path> AskSaveFile(bool saving);
  void About();

  Host& host_;
  GameSettings& settings_;
  std::filesystem::path rules_file_;
  Korvane* game_;
  GoalsPanel* panel_;
  QDockWidget* dock_;
  HistoryWindow* history_;
  MainMenus* menus_;
  std::unique_ptr<LevelKeeper> keeper_;
  QLabel* hover_;
  RefusalNotice* notice_;
  RulesWindow* rules_ = nullptr;
  std::vector<WeekRecord> weeks_;
  bool level_loaded_ = false;
  int hover_row_ = 0;
  int hover_column_ = 0;
  GameSpeed speed_ = GameSpeed::kNormal;
};

}  // namespace korvane

#endif  // KORVANE_APP_GAME_WINDOW_H_
