// Korvane, the main control: it is the game.
//
// A host program places one Korvane in a window. The control owns the board
// (GameGrid1), the hidden square catalogue (SquareBar1), the component
// engine and toolbox (CompBar1), the clock (Timer1, through the host), the
// command buttons and the status bar, and the five dialogs.
//
// Protocol. "Start Game" or "Enter Code" starts a level: the catalogue is
// read once, the level's files are read (StartLevel), the Mission dialog
// briefs the player, and the run loop plays the level while the clock
// advances the weeks. A level ends by setting RunState; the loop then starts
// the next or the same level ("New"), tells the host to quit ("Quit"), or
// stops ("Stop", "End"). Levels follow one another in one flow, never one
// inside another: a command that starts a level while another level runs
// ends that level's loop and clock first, and the flow starts the new level
// once the old loop has returned.
//
// The control keeps a fixed size of 9240 x 7980 twips. It tells its host
// when the player wants to quit (QuitGame) or to read the rules (ShowRules).
// A data file that is missing or malformed does not start its level: the
// player sees one message naming the file, the line and what was expected,
// and the game stays usable.
#ifndef KORVANE_GAME_KORVANE_H_
#define KORVANE_GAME_KORVANE_H_

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/building_table.h"
#include "game/level_catalogue.h"
#include "game/level_file.h"

class QLabel;
class QPushButton;
class QFrame;

namespace korvane {

class BoardLoader;
class BuildTools;
class CodeForm;
class CompBar;
class DoneLevelDialog;
class EndGameDialog;
class GameClock;
class GameGrid;
class Host;
class HostTimer;
class ImageElement;
class ImageElementSet;
class MissionDialog;
class RequestMatcher;
class RunLoop;
class SquareBar;

class Korvane : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidthTwips = 9240;
  static constexpr int kHeightTwips = 7980;

  explicit Korvane(Host& host, QWidget* parent = nullptr);
  ~Korvane() override;

  // Methods for the host.
  void InitBoard();
  void ShutDown();

  // The commands, as the buttons run them.
  void StartGame();      // Command4, "Start Game"
  void EnterCode();      // Command20, "Enter Code"
  void RestartLevel();   // Command2, "Restart Level"
  void RulesHelp();      // Command3, "Rules/Help"
  void QuitKorvane();    // Command1, "Quit Korvane 5"
  void TogglePause();    // a click on Pause
  void ToggleSound();    // a click on Sound

  // Starts level n as an accepted code does (the level simulator's entry).
  void PlayLevel(int16_t n);

  // State the game names.
  const std::string& RunState() const { return run_state_; }
  void SetRunState(const std::string& state);
  int16_t LevelNumber() const { return level_number_; }
  bool CatalogueRead() const { return catalogue_read_; }
  bool Paused() const;
  bool SoundOn() const;
  int32_t BudgetAmount() const { return budget_; }
  int16_t PatronCount() const { return patron_count_; }
  // Ticks and weeks count on in 32 bits: a long level never wraps them.
  int32_t TickCount() const { return tick_count_; }
  int32_t WeekNumber() const { return week_number_; }
  int16_t GoalsMet() const { return goals_met_; }
  int16_t GoalCount() const {
    return static_cast<int16_t>(level_.goals.size());
  }
  int16_t UpkeepBusy() const { return upkeep_busy_; }
  int16_t EraseMode() const { return erase_mode_; }
  int16_t InfoMode() const { return info_mode_; }
  const BuildingTable& PlacedBlocks() const { return placed_; }
  const LevelData& level() const { return level_; }
  const LevelCatalogue& catalogue() const { return catalogue_; }
  // True while a level's flow (briefing, run loop) is under way.
  bool LevelRunning() const { return flow_depth_ > 0; }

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
  HostTimer& Timer1() const { return *timer_; }
  MissionDialog& Mission() const { return *mission_; }
  DoneLevelDialog& DoneLevel() const { return *done_level_; }
  EndGameDialog& EndGame() const { return *end_game_; }
  CodeForm& CodeFormDialog() const { return *code_form_; }
  Host& host() const { return host_; }
  BuildTools& build_tools() const { return *build_tools_; }
  GameClock& clock() const { return *clock_; }
  RunLoop& run_loop() const { return *run_loop_; }

 signals:
  void QuitGame();
  void ShowRules();
  void SLightPaint();
  void InitProperties();
  void Paint();
  void Resize();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // Keyboard play: Space pauses, the digit keys pick the toolbox's
  // components (1 to 9, 0 for the tenth), Escape puts the tools and the
  // choice down, F1 shows the rules.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class BoardLoader;
  friend class BuildTools;
  friend class GameClock;
  friend class RequestMatcher;
  friend class RunLoop;

  void BuildLayout();
  void ReadCatalogueOnce();
  // Reads the catalogue if need be; tells the player and returns false when
  // it cannot be read.
  bool TryReadCatalogue();
  // Starts level n as a command does: at once when no level runs, else once
  // the running level's loop has ended.
  void RequestLevel(int16_t n);
  // Plays levels one after the other from n until the flow stops.
  void PlayFrom(int16_t n);
  // Reads level n and briefs the player, or shows the end of the game when n
  // is past the last level; says what the flow is to do next.
  enum class StartResult { kStarted, kFailed, kQuit, kStartOver };
  StartResult StartLevel(int16_t n);
  void ReadLevel(const std::string& path);
  void RemoveBuildings();
  void ShowBudget();
  void PlaySoundIfOn(const std::string& file);
  void ReportDataError(const std::exception& error);
  void ApplySize();

  Host& host_;
  std::unique_ptr<HostTimer> timer_;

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
  std::unique_ptr<MissionDialog> mission_;
  std::unique_ptr<DoneLevelDialog> done_level_;
  std::unique_ptr<EndGameDialog> end_game_;
  std::unique_ptr<CodeForm> code_form_;

  std::unique_ptr<BoardLoader> board_loader_;
  std::unique_ptr<BuildTools> build_tools_;
  std::unique_ptr<GameClock> clock_;
  std::unique_ptr<RequestMatcher> matcher_;
  std::unique_ptr<RunLoop> run_loop_;

  // Run state and level flow.
  std::string run_state_ = "Go!";
  int16_t level_number_ = 0;
  bool catalogue_read_ = false;
  bool sound_primed_ = false;
  int flow_depth_ = 0;
  std::optional<int16_t> pending_level_;

  // The catalogue and the level in play.
  LevelCatalogue catalogue_;
  LevelData level_;
  int32_t budget_ = 0;

  // Clock and loop state.
  int32_t tick_count_ = 0;
  int32_t week_number_ = 0;
  int16_t goals_met_ = 0;
  int16_t upkeep_busy_ = 1;
  int16_t patron_count_ = 0;
  int16_t shown_comp_ = 0;

  // Building.
  BuildingTable placed_;
  int16_t erase_mode_ = 0;
  int16_t info_mode_ = 0;
};

}  // namespace korvane

#endif  // KORVANE_GAME_KORVANE_H_
