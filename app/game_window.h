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
#include <QRect>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "game/build_forecast.h"
#include "game/player_aids.h"
#include "game/saved_level.h"
#include "game/week_record.h"
#include "game_speed.h"
#include "plan/replay_recorder.h"
#include "replay_watch.h"

class QDockWidget;
class QLabel;

namespace korvane {

class GameSettings;
class GoalsPanel;
class HistoryWindow;
class Host;
class Korvane;
class LevelController;
class LevelKeeper;
class MainMenus;
class RefusalNotice;
class RulesWindow;
class WelcomeScreen;

// Scaling. A scale chosen from View > Scale applies at once: the window
// takes the level in play between two turns, shuts the game down and ends
// the application's event loop with rescale() set; the program starts its
// application again at that scale, makes a new window, and that window
// TakeOver()s the handover: its place on the screen, the weeks so far, and
// the level, which ResumeHandedOver() plays on exactly where it was. With
// "Fit to Window" the scale follows the window: a resize that makes room
// for a larger scale, or leaves too little for this one, rescales the same
// way once the resizing has stopped.
class GameWindow : public QMainWindow {
  Q_OBJECT

 public:
  // What a window hands to the one that replaces it at another scale.
  struct Handover {
    // The level in play, taken between two turns; nothing at the title.
    std::optional<SavedLevel> level;
    std::vector<WeekRecord> weeks;
    bool history_shown = false;
    // The window's place and size in device pixels, and its state.
    QRect geometry;
    Qt::WindowStates states;
  };

  GameWindow(Host& host, GameSettings& settings,
             std::filesystem::path rules_file,
             const std::filesystem::path& save_folder);
  ~GameWindow() override;

  Korvane& game() const { return *game_; }
  GoalsPanel& panel() const { return *panel_; }
  QDockWidget& panel_dock() const { return *dock_; }
  // The history chart, made on first use.
  HistoryWindow& history();
  MainMenus& menus() const { return *menus_; }
  LevelKeeper& keeper() const { return *keeper_; }
  QLabel* HoverLine() const { return hover_; }
  RefusalNotice& notice() const { return *notice_; }
  // The welcome over the board, shown while no level is in play.
  WelcomeScreen& welcome() const { return *welcome_; }
  const std::vector<WeekRecord>& weeks() const { return weeks_; }
  GameSpeed speed() const { return speed_; }
  void SetSpeed(GameSpeed speed);
  void ShowHistory();
  // Game > Save Level As… and Open Saved Level…: the player picks a file.
  void SaveLevelAs();
  void OpenSavedLevel();
  // Game > Save Replay…: keeps the level just played, or in play, as a
  // replay (a text file korvane-sim plays again, row for row).
  void SaveReplay();
  const ReplayRecorder& recorder() const { return *recorder_; }
  // Game > Watch Replay…: the player picks a replay, which the window then
  // plays (WatchReplayFile) with the player's input held off.
  void WatchReplay();
  void WatchReplayFile(const std::filesystem::path& path);
  bool watching() const { return watch_ != nullptr; }

  // Scaling.
  // Whether the scale follows the window (View > Scale > Fit to Window).
  bool fitting() const { return fitting_; }
  void set_fitting(bool fitting);
  // Hands over and ends the event loop to start again at `percent`.
  void Rescale(int percent);
  // The scale a rescaling asked for; nothing when the window just closed.
  std::optional<int> rescale() const { return rescale_; }
  const Handover& handover() const { return handover_; }
  // Places the window as its predecessor was and keeps the handover for
  // ResumeHandedOver, which plays its level on (call it once the event
  // loop runs).
  void TakeOver(const Handover& handover);
  void ResumeHandedOver();
  // The largest scale at which the window, at its natural size, fits its
  // screen's free area, and the one at which it fits the window as it is.
  int FitScreenScale() const;
  int FitWindowScale() const;
  // Tells, in View > Scale, that `percent` was asked for and does not fit
  // this screen: the window runs at the largest scale that does.
  void set_scale_too_large(int percent);
  // Moves the window (and makes it smaller where it must) so that all of
  // it, frame included, is on the screen that holds most of it.
  void KeepOnScreen();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class PanelFeed;

  void ConnectGame();
  void ConnectMenus();
  void RefreshPanel();
  // Shows the welcome over the board (with the level kept, if any) or
  // takes it away; the keyboard goes to its first button or to the game.
  void ShowWelcome(bool shown);
  void Hover(int row, int column);
  // The status line over toolbox picture `component` (0: none): its name,
  // price and grounds.
  void ToolboxHover(int component);
  // The status line's list of the keys, shown when nothing else is read.
  void ShowKeys();
  // Hands the aids to the game and shows them in the menu.
  void ShowAids(const PlayerAids& aids);
  // Tells why the build on square (row, column) was refused, beside it.
  void Refused(int row, int column);
  void EnterCode();
  // Asks for a file of the player's to write or to read.
  enum class FileAsk { kSaveLevel, kOpenLevel, kSaveReplay, kOpenReplay };
  void ShowWatching(bool watching);
  std::optional<std::filesystem::path> AskFile(FileAsk ask);
  void About();
  void ShowScaleChoice();
  // Save Level As, Restart Level and Briefing act on a level in play only.
  void ShowLevelCommands(bool in_play);
  // The window's natural size at 100 %, in device pixels.
  QSize NaturalSize() const;
  // The window's frame on the screen, estimated before the desktop has
  // drawn one, and the free area of the screen that holds it.
  QRect FrameRect() const;
  QRect ScreenRoom() const;
  bool HistoryShown() const;

  Host& host_;
  GameSettings& settings_;
  std::filesystem::path rules_file_;
  // The game, and the control that shows it; the control goes first (see
  // the destructor).
  std::unique_ptr<LevelController> controller_;
  std::unique_ptr<ReplayRecorder> recorder_;
  std::unique_ptr<ReplayWatch> watch_;
  Korvane* game_;
  GoalsPanel* panel_;
  QDockWidget* dock_;
  HistoryWindow* history_;
  MainMenus* menus_;
  std::unique_ptr<LevelKeeper> keeper_;
  QLabel* hover_;
  // What one more building of the chosen kind would do, for the hover line.
  BuildForecast forecast_;
  RefusalNotice* notice_;
  WelcomeScreen* welcome_;
  RulesWindow* rules_ = nullptr;
  std::vector<WeekRecord> weeks_;
  bool level_loaded_ = false;
  int hover_row_ = 0;
  int hover_column_ = 0;
  GameSpeed speed_ = GameSpeed::kNormal;
  // Keeps the goals panel with the controller between weeks.
  std::unique_ptr<PanelFeed> panel_feed_;
  bool fitting_ = false;
  std::optional<int> scale_too_large_;
  QTimer fit_timer_;
  std::optional<int> rescale_;
  Handover handover_;
  std::optional<Handover> handed_;
};

}  // namespace korvane

#endif  // KORVANE_APP_GAME_WINDOW_H_
