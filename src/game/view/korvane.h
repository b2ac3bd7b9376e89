// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Korvane, the main control: it is the game.
//
// A host program places one Korvane in a window, over a LevelController it
// keeps itself. The control holds the board (GameGrid1), the hidden square
// catalogue (SquareBar1), the toolbox (CompBar1), the clock (Timer1,
// through the host), the command buttons and the status bar, and the five
// dialogs.
//
// The game is the LevelController's: it owns the component engine, the
// square catalogue and the level session, and runs the flow of levels:
// starting each level, its loop, its clock, its weeks, its end and what
// follows it. Korvane is its view and owns none of it. It shows what the
// controller tells in its elements (through its FlowView), passes the
// player's commands, clicks and keys in, and answers the controller's
// questions with the dialogs.
//
// Protocol. "Start Game" or "Enter Code" asks the controller for a level:
// the catalogue is read once, the session reads the level's files, the
// Mission dialog briefs the player, and the run loop plays the level while
// the clock advances the weeks. A level ends by setting RunState; the
// controller then starts the next or the same level ("New"), tells the host
// to quit ("Quit"), or stops ("Stop", "End"). A command that asks for a
// level while another level runs ends that level's loop and clock first;
// the controller starts the new level once the old loop has returned.
//
// Keeping a level. A level the player leaves unfinished can be kept and
// played on later: Quit hands it to the host's level keeper at a point
// between two turns of the run loop (where nothing of a pass or a tick is
// half done), and ResumeLevel plays a saved level on where it was left.
//
// The control keeps a fixed size of 9240 x 7980 twips. It tells its host
// when the player wants to quit (QuitGame) or to read the rules (ShowRules).
// A data file that is missing or malformed does not start its level: the
// player sees one message naming the file, the line and what was expected,
// and the game stays usable.
#ifndef KORVANE_GAME_VIEW_KORVANE_H_
#define KORVANE_GAME_VIEW_KORVANE_H_

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/level_controller.h"
#include "game/level_session.h"
#include "game/opened_level.h"
#include "game/player_aids.h"
#include "game/saved_level.h"
#include "host/qt/host.h"

class QLabel;

namespace korvane {

class CodeForm;
class CompBar;
class DoneLevelDialog;
class EndGameDialog;
class GameGrid;
class HostTimer;
class ImageElement;
class ImageElementSet;
class MissionDialog;
class SquareBar;

class Korvane : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidthTwips = 9240;
  static constexpr int kHeightTwips = 7980;

  // The control shows `controller`'s game, made on the same host: it becomes
  // the controller's clock, hears its events and answers its questions
  // until the control goes. The controller belongs to the caller and must
  // outlive the control; a level under way when the control goes ends at
  // its next wait.
  Korvane(Host& host, LevelController& controller, QWidget* parent = nullptr);
  ~Korvane() override;

  // Methods for the host.
  void InitBoard();
  void ShutDown();

  // The commands, as the buttons run them.
  void StartGame();     // Command4, "Start Game"
  void EnterCode();     // Command20, "Enter Code"
  void RestartLevel();  // Command2, "Restart Level"
  void RulesHelp();     // Command3, "Rules/Help"
  // Shows the level's briefing again: the Mission window as the level
  // showed it. Nothing when no level is in progress. It lets the clock run
  // as the other windows of play do, unless the player's aid holds it.
  void ShowBriefing();
  void QuitKorvane();  // Command1, "Quit Korvane 5"
  void TogglePause();  // a click on Pause
  void ToggleSound();  // a click on Sound

  // Starts level n as an accepted code does.
  void PlayLevel(int16_t n);
  // Quits as a confirmed "Quit Korvane 5" does. A level in progress goes to
  // the level keeper first (when the host set one), between two turns of
  // the run loop: at once when the loop waits for its clock, else as soon
  // as the turn under way has ended.
  void Quit();
  // Plays a saved level on from where it was left, as a command starts a
  // level: a level under way ends first. The save is checked against the
  // data folder before anything changes; one that does not fit is told to
  // the player in one message naming the file and what is wrong, and false
  // is returned with the game as it was. The start guard is not asked: the
  // host knows what a resumed save replaces.
  bool ResumeLevel(const SavedLevel& save, const std::string& file_name);
  // The two halves of ResumeLevel, for a host that asks the player between
  // them. OpenLevel reads and checks the save beside the game, once, and
  // throws what is wrong with it (naming `file_name`) with nothing of the
  // game changed; ResumeOpened plays the opened level on as ResumeLevel
  // does.
  std::shared_ptr<OpenedLevel> OpenLevel(const SavedLevel& save,
                                         const std::string& file_name);
  void ResumeOpened(std::shared_ptr<OpenedLevel> opened);

  // The host's part in keeping levels.
  // Called by Quit for a level in progress, between two turns and before
  // anything of the level stops; returns false to stay in the level (it
  // could not be kept and the player chose to stay).
  void set_level_keeper(std::function<bool()> keeper) {
    level_keeper_ = std::move(keeper);
  }
  // Asked before a command starts a level from its beginning (Start Game,
  // an accepted code, PlayLevel); false leaves the game as it is.
  void set_start_guard(std::function<bool()> guard) {
    start_guard_ = std::move(guard);
  }
  // True while the run loop waits between two turns: the level's state is
  // whole and can be saved.
  bool BetweenTurns() const { return controller_.BetweenTurnsNow(); }
  // Runs `act` when the level in play is next between two turns: at once
  // when it is, or when no level is in progress; else when the turn under
  // way has ended (or the level's loop has). What still waits when the
  // control goes is dropped.
  void WhenBetweenTurns(std::function<void()> act);

  // The game, and the rules and the state of the level in play.
  LevelController& controller() { return controller_; }
  const LevelController& controller() const { return controller_; }
  // The session in play: the controller's, a new one after it adopted a
  // saved level.
  LevelSession& session() { return controller_.session(); }
  const LevelSession& session() const { return controller_.session(); }
  RunState run_state() const { return session().run_state(); }
  int16_t LevelNumber() const { return session().LevelNumber(); }
  bool CatalogueRead() const { return session().CatalogueRead(); }
  bool Paused() const { return session().Paused(); }
  bool SoundOn() const { return session().SoundOn(); }
  int32_t BudgetAmount() const { return session().BudgetAmount(); }
  int16_t PatronCount() const { return session().PatronCount(); }
  int32_t TickCount() const { return session().TickCount(); }
  int32_t WeekNumber() const { return session().WeekNumber(); }
  int16_t GoalsMet() const { return session().GoalsMet(); }
  int16_t GoalCount() const { return session().GoalCount(); }
  int16_t UpkeepBusy() const { return session().UpkeepBusy(); }
  int16_t EraseMode() const { return session().EraseMode(); }
  int16_t InfoMode() const { return session().InfoMode(); }
  const BuildingTable& PlacedBlocks() const { return session().PlacedBlocks(); }
  const LevelData& level() const { return session().level(); }
  const LevelCatalogue& catalogue() const { return session().catalogue(); }
  // True while a level's flow (briefing, run loop) is under way.
  bool LevelRunning() const { return controller_.InFlow(); }
  // True while a level is being played: something the player would lose.
  bool LevelInProgress() const;
  // Why the last build (a click on the highlight or a scripted player's)
  // built nothing; kDone after a building went up. Without a square under
  // the highlight a click tries nothing: `HighlightSet` tells that case.
  ActionResult last_build() const;
  bool HighlightSet() const;
  // The middle of board square (row, column), in the control's
  // coordinates.
  QPoint SquareCentre(int row, int column) const;
  // Called at each week boundary, before the level-end dialog: the tests
  // and tools that watch a level read the session there.
  void set_week_observer(std::function<void()> observer) {
    week_observer_ = std::move(observer);
  }
  // The clock's interval in milliseconds while a level runs (400 unless
  // set). It changes how fast the weeks go by, not what happens in them:
  // the session runs one pass per tick interval at any speed.
  int TickInterval() const { return controller_.tick_interval(); }
  void SetTickInterval(int milliseconds);

  // The aids the player turned on; none unless the host sets them.
  const PlayerAids& aids() const { return aids_; }
  void SetPlayerAids(const PlayerAids& aids);

  // Elements, by the names the game gives them.
  GameGrid* GameGrid1() const { return game_grid_; }
  SquareBar* SquareBar1() const { return square_bar_; }
  CompBar* CompBar1() const { return comp_bar_; }
  ImageElement* Block(int n) const;
  ImageElement* SLight() const { return slight_; }
  ImageElement* Image1() const { return image1_; }
  ImageElement* LightIcon() const { return light_icon_; }
  ImageElement* Erase1() const { return erase1_; }
  ImageElement* Info1() const { return info1_; }
  ImageElement* Pause() const { return pause_; }
  ImageElement* Sound() const { return sound_; }
  QLabel* Week() const { return week_; }
  QLabel* CLabel() const { return clabel_; }
  QLabel* Patrons() const { return patrons_; }
  QLabel* Budget() const { return budget_label_; }
  QLabel* Label3() const { return label3_; }
  // The sign over the board while the game is paused.
  QLabel* PausedSign() const { return paused_sign_; }
  HostTimer& Timer1() const { return *timer_; }
  // Whether the clock's timer ticks the level, as in play, or only paces
  // the run loop's waits: a replay being watched brings its own ticks.
  void set_timer_ticks(bool ticks) { timer_ticks_ = ticks; }
  MissionDialog& Mission() const { return *mission_; }
  DoneLevelDialog& DoneLevel() const { return *done_level_; }
  EndGameDialog& EndGame() const { return *end_game_; }
  CodeForm& CodeFormDialog() const { return *code_form_; }
  Host& host() const { return host_; }

 signals:
  void QuitGame();
  void ShowRules();
  void SLightPaint();
  void InitProperties();
  void Paint();
  void Resize();
  // A level's files were read and its board is shown (before the briefing).
  void LevelShown();
  // A week closed: the session holds the week's figures.
  void WeekClosed();
  // A level ended (won, raided or out of time), before its window opens.
  void LevelEnded();
  // The mouse is over board square (row, column); (0, 0) when it left the
  // board.
  void BoardHover(int row, int column);
  // A build on square (row, column), by a click on the highlight or by
  // the keys, built nothing, for `result` (told only with the aid that
  // explains refused builds).
  void BuildRefused(korvane::ActionResult result, int row, int column);
  // The pointer entered toolbox picture `component`; 0 when it left it.
  void ToolboxHover(int component);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // The pointer leaving the control leaves the board with it (BoardHover
  // with (0, 0)), however fast it went.
  void leaveEvent(QEvent* event) override;
  // Keyboard play: Space pauses, the digit keys pick the toolbox's
  // components (1 to 9, 0 for the tenth) and Tab / Shift+Tab step through
  // all of them, Escape puts the tools and the choice down, F1 shows the
  // rules. The arrow keys move a square cursor over the board (the
  // highlight follows it); Return builds the chosen component there,
  // Delete destroys the building there and I inspects it.
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab pick components rather than move the focus.
  bool event(QEvent* event) override;
  // The pointer entering and leaving the toolbox's pictures.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Layout and mirroring of the session's state (korvane.cc).
  void BuildLayout();
  void ApplySize();
  void ShowBudget();
  // The borders of the Destroy and Info tools, as their modes are. A level
  // load turns both tools off and leaves their borders as they were.
  void ShowToolBorders();
  // The pause and sound flags, and the sign over a paused board.
  void ShowFlags();
  // CLabel: the name and price of the chosen component, shown at the
  // clock's tick after the choice changed (at once with the aid). A cleared
  // choice leaves the last text standing.
  void ShowChoice();
  // How the windows of play (Info, the Restart and Quit questions, the code
  // box) treat the clock: they let it run unless the player's aid holds it.
  WindowClock PlayClock() const {
    return aids_.hold_clock ? WindowClock::kHolds : WindowClock::kRuns;
  }
  void ShowLevel();
  void ReportDataError(const std::exception& error);

  // Reads the catalogue if need be; tells the player and returns false when
  // it cannot be read.
  bool TryReadCatalogue();
  // EndGame's text, as the catalogue read has it.
  void ShowEndText();
  // What the controller tells and asks, answered by the views: the clock
  // (Timer1), the state shown in the elements, the dialogs
  // (korvane_flow_view.h).
  class FlowView;
  // The board side: the highlight, the clicks on the board and the tools,
  // and the mirror of the player's actions (korvane_board_view.h).
  class BoardView;

  Host& host_;
  // The game this control shows; its owner keeps it for longer than the
  // control.
  LevelController& controller_;
  std::unique_ptr<HostTimer> timer_;
  bool timer_ticks_ = true;
  std::unique_ptr<FlowView> flow_view_;
  std::unique_ptr<BoardView> board_view_;

  GameGrid* game_grid_ = nullptr;
  SquareBar* square_bar_ = nullptr;
  CompBar* comp_bar_ = nullptr;
  ImageElement* image1_ = nullptr;
  ImageElement* slight_ = nullptr;
  ImageElement* light_icon_ = nullptr;
  ImageElement* erase1_ = nullptr;
  ImageElement* info1_ = nullptr;
  ImageElement* pause_ = nullptr;
  ImageElement* sound_ = nullptr;
  std::unique_ptr<ImageElementSet> blocks_;
  QLabel* week_ = nullptr;
  QLabel* clabel_ = nullptr;
  QLabel* patrons_ = nullptr;
  QLabel* budget_label_ = nullptr;
  QLabel* label3_ = nullptr;
  QLabel* paused_sign_ = nullptr;
  std::unique_ptr<MissionDialog> mission_;
  std::unique_ptr<DoneLevelDialog> done_level_;
  std::unique_ptr<EndGameDialog> end_game_;
  std::unique_ptr<CodeForm> code_form_;

  // The host's part in the flow.
  std::function<bool()> level_keeper_;
  std::function<bool()> start_guard_;
  int16_t shown_comp_ = 0;
  std::function<void()> week_observer_;
  PlayerAids aids_;
  // How many level ends the flow has shown: a question answered after a
  // level ended behind it finds the count moved on.
  int level_ends_ = 0;
};

}  // namespace korvane

#endif  // KORVANE_GAME_VIEW_KORVANE_H_
