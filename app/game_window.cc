// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <algorithm>
#include <exception>

#include "about_text.h"
#include "board/view/game_grid.h"
#include "game/level_controller.h"
#include "game/readouts.h"
#include "game/view/korvane.h"
#include "game_settings.h"
#include "goals_panel.h"
#include "history_window.h"
#include "host/qt/host.h"
#include "host/qt/qt_host.h"
#include "hover_line.h"
#include "level_keeper.h"
#include "main_menus.h"
#include "passcode_list.h"
#include "refusal_notice.h"
#include "rules_window.h"
#include "save_writer.h"
#include "screen_placement.h"
#include "welcome_screen.h"
#include "window_scale.h"

namespace korvane {

// The goals panel hears the controller as the status line does: a build or
// a destroy changes the budget at once, and a run's first week begins with
// no totals yet.
class GameWindow::PanelFeed : public LevelObserver {
 public:
  explicit PanelFeed(GameWindow& window) : window_(window) {}
  void Acted(const PlayerAction&, ActionResult result) override {
    if (result == ActionResult::kDone) window_.RefreshPanel();
  }
  void RunBegun(int32_t) override { window_.RefreshPanel(); }

 private:
  GameWindow& window_;
};

GameWindow::GameWindow(Host& host, GameSettings& settings,
                       std::filesystem::path rules_file,
                       const std::filesystem::path& save_folder)
    : host_(host), settings_(settings), rules_file_(std::move(rules_file)) {
  setObjectName("GameWindow");
  setWindowTitle("Korvane 5");
  controller_ = std::make_unique<LevelController>(host_);
  // Every level begins from a seed of its own, which its replay keeps.
  controller_->set_seed_source([this] { return host_.LevelSeed(); });
  recorder_ = std::make_unique<ReplayRecorder>(*controller_);
  game_ = new Korvane(host_, *controller_, this);
  // The control keeps its size, in the middle of whatever room the window
  // gives it.
  auto* centre = new QWidget(this);
  centre->setObjectName("GameArea");
  auto* layout = new QGridLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(game_, 0, 0, Qt::AlignCenter);
  setCentralWidget(centre);
  game_->session().PrimeSound(settings_.SoundOn());
  keeper_ = std::make_unique<LevelKeeper>(host_, *game_, save_folder);

  panel_ = new GoalsPanel;
  dock_ = new QDockWidget("Goals", this);
  dock_->setObjectName("GoalsDock");
  dock_->setWidget(panel_);
  dock_->setFeatures(QDockWidget::DockWidgetClosable |
                     QDockWidget::DockWidgetMovable |
                     QDockWidget::DockWidgetFloatable);
  addDockWidget(Qt::RightDockWidgetArea, dock_);

  // The history chart is made when it is first shown: most starts never
  // show it.
  history_ = nullptr;
  notice_ = new RefusalNotice(game_);
  // The welcome stands over the board; the toolbox and the command buttons
  // beside it stay in reach.
  welcome_ = new WelcomeScreen(game_);
  welcome_->setGeometry(game_->GameGrid1()->geometry());
  hover_ = new QLabel(this);
  hover_->setObjectName("HoverLine");
  statusBar()->addWidget(hover_, 1);
  statusBar()->setSizeGripEnabled(false);

  menus_ = new MainMenus(*this);
  panel_feed_ = std::make_unique<PanelFeed>(*this);
  controller_->AddObserver(panel_feed_.get());
  ConnectGame();
  ConnectMenus();
  ShowLevelCommands(false);
  ShowWelcome(true);

  SetSpeed(settings_.Speed());
  ShowAids(settings_.Aids());
  dock_->setVisible(settings_.PanelShown());
  menus_->panel->setChecked(settings_.PanelShown());
  menus_->sound->setChecked(game_->SoundOn());
  fitting_ = settings_.ScalePercent(kScaleScreen) == kScaleFit;
  fit_timer_.setSingleShot(true);
  fit_timer_.setInterval(400);
  connect(&fit_timer_, &QTimer::timeout, this, [this] {
    if (!fitting_ || !isVisible()) return;
    const int fit = FitWindowScale();
    if (fit != ScaleInUse()) Rescale(fit);
  });
  RefreshPanel();

  // The control keeps its size.
  game_->setFixedSize(game_->size());
  // The window's natural size is known before it is shown: the scale that
  // fits the screen is chosen from it.
  ensurePolished();
  centralWidget()->updateGeometry();
  ShowScaleChoice();
  if (!settings_.WindowGeometry().isEmpty()) {
    restoreGeometry(settings_.WindowGeometry());
  }
  // A window that fits starts at its natural size for the scale it fits.
  if (fitting_ &&
      !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    resize(sizeHint());
  }
  // A place kept from another screen, or from a larger scale, is brought
  // back whole.
  if (!settings_.WindowGeometry().isEmpty()) KeepOnScreen();
}

GameWindow::~GameWindow() {
  controller_->RemoveObserver(panel_feed_.get());
  // The control, and the keeper that holds on to it, go before the game
  // they show: as a child widget the control would go only after the
  // window's members, the game among them.
  keeper_.reset();
  delete game_;
  game_ = nullptr;
}

void GameWindow::ConnectGame() {
  connect(game_, &Korvane::LevelShown, this, [this] {
    level_loaded_ = true;
    ShowWelcome(false);
    weeks_.clear();
    if (handed_ && handed_->level) {
      // The level goes on from the window before: so do its weeks.
      weeks_ = handed_->weeks;
      if (handed_->history_shown)
        QTimer::singleShot(0, this, [this] { ShowHistory(); });
      handed_.reset();
    }
    settings_.ReachedLevel(game_->LevelNumber());
    // The first briefing of a fresh install tells where the aids are; the
    // note stays for that level.
    panel_->ShowAidsNote(!settings_.AidsTold());
    settings_.SetAidsTold();
    RefreshPanel();
    if (history_) history_->Show(weeks_, game_->session(), true);
    menus_->sound->setChecked(game_->SoundOn());
    // The level runs once its briefing is read.
    ShowLevelCommands(true);
    // Nothing read or told of the level before stays on the line.
    statusBar()->clearMessage();
    notice_->hide();
    Hover(0, 0);
  });
  connect(game_, &Korvane::WeekClosed, this, [this] {
    weeks_.push_back(RecordWeek(game_->session()));
    RefreshPanel();
    if (HistoryShown()) history_->Show(weeks_, game_->session(), true);
    // A building's readout changes with the week.
    if (hover_row_ != 0) Hover(hover_row_, hover_column_);
  });
  connect(game_, &Korvane::LevelEnded, this, [this] {
    ShowLevelCommands(false);
    // Between levels the welcome is back, behind the level's end.
    ShowWelcome(true);
    // The passcode the level's end shows is kept to be read again.
    const LevelSession& session = game_->session();
    settings_.CodeShown(session.outcome() == LevelOutcome::kWon
                            ? session.PlayedLevel() + 1
                            : session.PlayedLevel());
    RefreshPanel();
    if (HistoryShown()) history_->Show(weeks_, game_->session(), true);
  });
  connect(game_, &Korvane::BoardHover, this,
          [this](int row, int column) { Hover(row, column); });
  connect(game_, &Korvane::BuildRefused, this,
          [this](ActionResult, int row, int column) { Refused(row, column); });
  connect(game_, &Korvane::ToolboxHover, this,
          [this](int component) { ToolboxHover(component); });
  connect(panel_, &GoalsPanel::HistoryRequested, this,
          &GameWindow::ShowHistory);
  connect(game_, &Korvane::ShowRules, this, [this] {
    if (rules_ == nullptr) rules_ = new RulesWindow(rules_file_, this);
    rules_->ShowInFront();
  });
}

void GameWindow::ConnectMenus() {
  MainMenus& m = *menus_;
  // The welcome's buttons do what the commands of the same names do.
  connect(welcome_, &WelcomeScreen::ContinueLevel, this,
          [this] { keeper_->Continue(); });
  connect(welcome_, &WelcomeScreen::NewGame, game_, &Korvane::StartGame);
  connect(welcome_, &WelcomeScreen::ChooseLevel, this, &GameWindow::EnterCode);
  connect(welcome_, &WelcomeScreen::HowToPlay, game_, &Korvane::RulesHelp);
  connect(m.start_game, &QAction::triggered, game_, &Korvane::StartGame);
  connect(m.continue_level, &QAction::triggered, this,
          [this] { keeper_->Continue(); });
  connect(m.enter_code, &QAction::triggered, this, &GameWindow::EnterCode);
  connect(m.passcodes, &QAction::triggered, this, [this] {
    host_.MessageBox(PasscodeListText(std::max(settings_.HighestLevel(),
                                               settings_.HighestCodeShown())),
                     "Passcodes", MessageButtons::kOk,
                     MessageIcon::kInformation);
  });
  connect(m.briefing, &QAction::triggered, game_, &Korvane::ShowBriefing);
  connect(m.save_as, &QAction::triggered, this, &GameWindow::SaveLevelAs);
  connect(m.open_saved, &QAction::triggered, this, &GameWindow::OpenSavedLevel);
  connect(m.save_replay, &QAction::triggered, this, &GameWindow::SaveReplay);
  connect(m.watch_replay, &QAction::triggered, this, &GameWindow::WatchReplay);
  connect(m.game_menu(), &QMenu::aboutToShow, this, [this] {
    menus_->continue_level->setEnabled(keeper_->HasContinue());
    ShowLevelCommands(game_->LevelInProgress());
  });
  // The menu's Restart Level acts on a level in play only; the control's
  // own Restart Level button keeps its ways.
  connect(m.restart_level, &QAction::triggered, this, [this] {
    if (game_->LevelInProgress()) game_->RestartLevel();
  });
  // The screen may have changed since: which scales fit is asked anew.
  connect(m.view_menu(), &QMenu::aboutToShow, this,
          &GameWindow::ShowScaleChoice);
  connect(m.sound, &QAction::triggered, this, [this](bool on) {
    if (game_->SoundOn() != on) game_->ToggleSound();
    settings_.SetSoundOn(game_->SoundOn());
  });
  connect(m.quit, &QAction::triggered, game_, &Korvane::QuitKorvane);
  connect(m.panel, &QAction::triggered, this, [this](bool shown) {
    dock_->setVisible(shown);
    settings_.SetPanelShown(shown);
  });
  connect(dock_, &QDockWidget::visibilityChanged, this, [this](bool) {
    // The dock's own close button hides it too.
    if (!isMinimized() && isVisible()) {
      menus_->panel->setChecked(!dock_->isHidden());
      settings_.SetPanelShown(!dock_->isHidden());
    }
  });
  connect(m.history, &QAction::triggered, this, &GameWindow::ShowHistory);
  connect(m.slow, &QAction::triggered, this,
          [this] { SetSpeed(GameSpeed::kSlow); });
  connect(m.normal, &QAction::triggered, this,
          [this] { SetSpeed(GameSpeed::kNormal); });
  connect(m.fast, &QAction::triggered, this,
          [this] { SetSpeed(GameSpeed::kFast); });
  connect(m.slower, &QAction::triggered, this,
          [this] { SetSpeed(Slower(speed_)); });
  connect(m.faster, &QAction::triggered, this,
          [this] { SetSpeed(Faster(speed_)); });
  connect(m.full_screen, &QAction::triggered, this, [this](bool full) {
    if (full) {
      showFullScreen();
    } else {
      showNormal();
    }
  });
  connect(m.scales, &QActionGroup::triggered, this, [this](QAction* a) {
    const int percent = a->data().toInt();
    settings_.SetScalePercent(percent);
    set_fitting(percent == kScaleFit);
    const int target = percent == kScaleFit ? FitWindowScale() : percent;
    if (target != ScaleInUse()) Rescale(target);
  });
  for (QAction* a : {m.hold_clock, m.explain_refusals, m.show_choice_at_once}) {
    connect(a, &QAction::triggered, this, [this] {
      PlayerAids aids;
      aids.hold_clock = menus_->hold_clock->isChecked();
      aids.explain_refusals = menus_->explain_refusals->isChecked();
      aids.show_choice_at_once = menus_->show_choice_at_once->isChecked();
      settings_.SetAids(aids);
      ShowAids(aids);
    });
  }
  connect(m.rules, &QAction::triggered, game_, &Korvane::RulesHelp);
  connect(m.about, &QAction::triggered, this, &GameWindow::About);
}

void GameWindow::SetSpeed(GameSpeed speed) {
  speed_ = speed;
  game_->SetTickInterval(TickMilliseconds(speed));
  settings_.SetSpeed(speed);
  panel_->ShowSpeed(SpeedName(speed));
  menus_->slow->setChecked(speed == GameSpeed::kSlow);
  menus_->normal->setChecked(speed == GameSpeed::kNormal);
  menus_->fast->setChecked(speed == GameSpeed::kFast);
}

HistoryWindow& GameWindow::history() {
  if (history_ == nullptr) history_ = new HistoryWindow(this);
  return *history_;
}

bool GameWindow::HistoryShown() const {
  return history_ != nullptr && history_->isVisible();
}

void GameWindow::ShowAids(const PlayerAids& aids) {
  game_->SetPlayerAids(aids);
  menus_->hold_clock->setChecked(aids.hold_clock);
  menus_->explain_refusals->setChecked(aids.explain_refusals);
  menus_->show_choice_at_once->setChecked(aids.show_choice_at_once);
}

void GameWindow::ShowHistory() {
  history().Show(weeks_, game_->session(), level_loaded_);
  if (!history_->isVisible()) {
    // Beside the game, whole, on the game's screen.
    const QSize frame = history_->size().grownBy(kFrameAllowance);
    const QRect placed = BesideWindow(FrameRect(), frame, ScreenRoom());
    history_->resize(placed.size().shrunkBy(kFrameAllowance));
    history_->move(placed.topLeft());
  }
  history_->show();
  history_->raise();
}

void GameWindow::ShowWelcome(bool shown) {
  if (!shown) {
    const bool had_keys = welcome_->isAncestorOf(QApplication::focusWidget());
    welcome_->hide();
    if (had_keys) game_->setFocus();
    return;
  }
  welcome_->SetKeptLevel(keeper_->KeptLevel());
  welcome_->show();
  welcome_->raise();
  if (isVisible() && !welcome_->isAncestorOf(QApplication::focusWidget())) {
    welcome_->FocusFirst();
  }
}

void GameWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!welcome_->isHidden()) welcome_->FocusFirst();
}

void GameWindow::RefreshPanel() {
  panel_->Refresh(game_->session(), level_loaded_);
}

void GameWindow::Hover(int row, int column) {
  hover_row_ = row;
  hover_column_ = column;
  if (!level_loaded_ || row == 0) {
    ShowKeys();
    return;
  }
  const LevelSession& session = game_->session();
  const BuildOutlook outlook = [&](int c) {
    return forecast_.Effect(session, c, row, column);
  };
  hover_->setText(HoverLineText(ReadSquare(session, row, column, outlook),
                                QFontMetrics(hover_->font()),
                                hover_->contentsRect().width()));
}

void GameWindow::ShowKeys() {
  hover_->setText(KeysLineText(QFontMetrics(hover_->font()),
                               hover_->contentsRect().width()));
}

void GameWindow::ToolboxHover(int component) {
  hover_row_ = 0;
  hover_column_ = 0;
  if (!level_loaded_ || component <= 0) {
    ShowKeys();
    return;
  }
  hover_->setText(
      QString::fromStdString(ToolboxTip(game_->session(), component)));
}

void GameWindow::Refused(int row, int column) {
  const QString text = QString::fromStdString(
      RefusalText(game_->session(), game_->last_build()));
  // Beside the square the build was tried on, whether the pointer or the
  // keys' cursor is there.
  notice_->Tell(text, game_->SquareCentre(row, column));
  statusBar()->showMessage(text, RefusalNotice::kShownMilliseconds);
}

void GameWindow::EnterCode() {
  const int highest = settings_.HighestLevel();
  if (highest <= 1) {
    game_->EnterCode();
    return;
  }
  // Shown through the host, like every window of the game, so the clock
  // holds still while the player decides.
  QMessageBox box(QMessageBox::Question, "Enter Code",
                  QString("You have reached level %1. Play it, or type a "
                          "passcode for another level?")
                      .arg(highest),
                  QMessageBox::NoButton, this);
  box.setObjectName("EnterCodeChoice");
  FitTitle(box);
  QPushButton* play = box.addButton(QString("Play Level %1").arg(highest),
                                    QMessageBox::AcceptRole);
  play->setObjectName("PlayLevel");
  QPushButton* code =
      box.addButton("Type a Code\u2026", QMessageBox::ActionRole);
  code->setObjectName("TypeCode");
  box.addButton(QMessageBox::Cancel)->setObjectName("Cancel");
  host_.ShowModal(box);
  if (box.clickedButton() == code) {
    game_->EnterCode();
  } else if (box.clickedButton() == play) {
    if (game_->LevelInProgress() &&
        host_.MessageBox("Leave the level in progress?", "Enter Code",
                         MessageButtons::kYesNoDefaultNo,
                         MessageIcon::kQuestion) != MessageAnswer::kYes) {
      return;
    }
    game_->PlayLevel(static_cast<int16_t>(highest));
  }
}

void GameWindow::SaveLevelAs() {
  // The level is saved whole, between two turns; while the player picks
  // the file the clock holds still.
  game_->WhenBetweenTurns([this] {
    if (!game_->LevelInProgress()) return;
    if (const auto path = AskFile(FileAsk::kSaveLevel)) keeper_->SaveAs(*path);
  });
}

void GameWindow::OpenSavedLevel() {
  if (const auto path = AskFile(FileAsk::kOpenLevel)) keeper_->Open(*path);
}

void GameWindow::WatchReplay() {
  if (const auto path = AskFile(FileAsk::kOpenReplay)) WatchReplayFile(*path);
}

void GameWindow::WatchReplayFile(const std::filesystem::path& path) {
  if (watch_ != nullptr) return;
  const auto refuse = [this](const std::string& why) {
    host_.MessageBox(why, "Watch Replay", MessageButtons::kOk,
                     MessageIcon::kInformation);
  };
  Plan plan;
  try {
    plan = ReadPlanFile(path.string());
  } catch (const PlanError& e) {
    refuse(e.what());
    return;
  }
  if (!plan.Timed() || plan.level == 0 || !plan.seed) {
    refuse(path.string() +
           ": this is a plan, not a replay the game kept: a replay names its "
           "level and seed and says when each action came (\"at\")");
    return;
  }
  try {
    controller_->ReadCatalogue();
  } catch (const std::exception& e) {
    refuse(e.what());
    return;
  }
  const int levels = game_->session().catalogue().LevelCount;
  if (plan.level > levels) {
    refuse(path.string() + ": the replay is of level " +
           std::to_string(plan.level) + ", but this data folder has " +
           std::to_string(levels) + " levels");
    return;
  }
  if (game_->LevelInProgress() &&
      host_.MessageBox("Leave the level in progress to watch the replay?",
                       "Watch Replay", MessageButtons::kYesNoDefaultNo,
                       MessageIcon::kQuestion) != MessageAnswer::kYes) {
    return;
  }
  watch_ = std::make_unique<ReplayWatch>(host_, *game_, std::move(plan),
                                         path.string());
  connect(watch_.get(), &ReplayWatch::Ended, this, [this](const QString& how) {
    ShowWatching(false);
    hover_->setText(how);
    // The watch goes once the controller's work that told its end is over.
    QTimer::singleShot(0, this, [this] { watch_.reset(); });
  });
  ShowWatching(true);
  watch_->Begin();
}

void GameWindow::ShowWatching(bool watching) {
  // What the player does to a level waits while a replay plays it.
  game_->setEnabled(!watching);
  for (QAction* a : {menus_->sound, menus_->save_as, menus_->restart_level,
                     menus_->watch_replay}) {
    a->setEnabled(!watching);
  }
  if (!watching) ShowLevelCommands(game_->LevelInProgress());
  setWindowTitle(watching ? "Korvane 5: watching a replay" : "Korvane 5");
}

void GameWindow::SaveReplay() {
  const char* why_not = nullptr;
  switch (recorder_->state()) {
    case ReplayRecorder::State::kRecorded:
      break;
    case ReplayRecorder::State::kNothing:
    case ReplayRecorder::State::kNoSeed:
      why_not =
          "No level has been played yet. A replay keeps the level "
          "you play, from its first week.";
      break;
    case ReplayRecorder::State::kResumed:
      why_not =
          "This level went on from a save, so the weeks before it are "
          "not known here. A replay keeps a level played from its "
          "first week: restart it, or play the next one.";
      break;
  }
  if (why_not != nullptr) {
    host_.MessageBox(why_not, "Save Replay", MessageButtons::kOk,
                     MessageIcon::kInformation);
    return;
  }
  // What was played until now: the level goes on while the player picks
  // the file.
  const std::string text = recorder_->Text(game_->level().LevelTitle);
  const auto path = AskFile(FileAsk::kSaveReplay);
  if (!path) return;
  try {
    WriteTextFile(*path, text, "replay");
  } catch (const SaveError& e) {
    host_.MessageBox(e.what(), "Save Replay", MessageButtons::kOk,
                     MessageIcon::kInformation);
  }
}

std::optional<std::filesystem::path> GameWindow::AskFile(FileAsk ask) {
  const bool replay =
      ask == FileAsk::kSaveReplay || ask == FileAsk::kOpenReplay;
  const bool saving = ask == FileAsk::kSaveLevel || ask == FileAsk::kSaveReplay;
  // Where the game keeps levels, and replays beside them: made on first
  // use, the home folder when it cannot be.
  std::error_code ec;
  const std::filesystem::path saves =
      replay ? keeper_->saved_levels_folder().parent_path() / "Replays"
             : keeper_->saved_levels_folder();
  std::filesystem::create_directories(saves, ec);
  const QString folder = std::filesystem::is_directory(saves, ec)
                             ? QString::fromStdString(saves.string())
                             : QDir::homePath();
  const char* title = "Open Saved Level";
  const char* name = "OpenSavedLevel";
  switch (ask) {
    case FileAsk::kSaveLevel:
      title = "Save Level As";
      name = "SaveLevelAs";
      break;
    case FileAsk::kOpenLevel:
      break;
    case FileAsk::kSaveReplay:
      title = "Save Replay";
      name = "SaveReplay";
      break;
    case FileAsk::kOpenReplay:
      title = "Watch Replay";
      name = "WatchReplay";
      break;
  }
  QFileDialog dialog(this, title, folder,
                     replay ? "Replays (*.kreplay);;All files (*)"
                            : "Saved levels (*.ksave);;All files (*)");
  dialog.setObjectName(name);
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave
                              : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (ask == FileAsk::kSaveReplay) {
    dialog.setDefaultSuffix("kreplay");
    dialog.selectFile(QString("level%1.kreplay").arg(recorder_->level()));
  } else if (ask == FileAsk::kSaveLevel) {
    dialog.setDefaultSuffix("ksave");
    dialog.selectFile(QString("level%1-week%2.ksave")
                          .arg(game_->session().PlayedLevel())
                          .arg(game_->WeekNumber()));
  }
  host_.ShowModal(dialog);
  if (dialog.result() != QDialog::Accepted ||
      dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return std::filesystem::path(dialog.selectedFiles().first().toStdString());
}

void GameWindow::set_fitting(bool fitting) {
  fitting_ = fitting;
  ShowScaleChoice();
}

void GameWindow::ShowLevelCommands(bool in_play) {
  in_play = in_play && watch_ == nullptr;
  menus_->save_as->setEnabled(in_play);
  menus_->restart_level->setEnabled(in_play);
  menus_->briefing->setEnabled(in_play);
}

void GameWindow::set_scale_too_large(int percent) {
  scale_too_large_ = percent;
  ShowScaleChoice();
}

void GameWindow::ShowScaleChoice() {
  const int shown = fitting_ ? kScaleFit : ScaleInUse();
  // Scales above the largest that fits this screen are not offered; the
  // choice says why.
  const int largest = FitScreenScale();
  for (QAction* a : menus_->scales->actions()) {
    const int percent = a->data().toInt();
    const bool too_large = percent > std::max(largest, ScaleInUse());
    // The menu's own words, kept from before any note was added.
    if (!a->property("menu_text").isValid()) {
      a->setProperty("menu_text", a->text());
    }
    QString text = a->property("menu_text").toString();
    if (too_large) text += " (too large for this screen)";
    if (percent == shown && scale_too_large_) {
      text += QString(" (%1 % is too large for this screen)")
                  .arg(*scale_too_large_);
    }
    a->setText(text);
    a->setChecked(percent == shown);
    // A scale set by the environment (QT_SCALE_FACTOR) stays.
    a->setEnabled(!ScaleSetByEnvironment() && !too_large);
  }
}

QSize GameWindow::NaturalSize() const {
  // The device pixels of the screen at 100 %: the window's own ratio
  // without the game's scale.
  const qreal screen_ratio = devicePixelRatioF() * 100 / ScaleInUse();
  return sizeHint().expandedTo(minimumSizeHint()) * screen_ratio;
}

int GameWindow::FitScreenScale() const {
  const QScreen* on = screen();
  if (on == nullptr) return ScaleInUse();
  // Room for the window's frame, which the desktop adds.
  const QSize room = on->availableGeometry().size().shrunkBy(kFrameAllowance) *
                     devicePixelRatioF();
  const QSize need = NaturalSize();
  return FitScale(need.width(), need.height(), room.width(), room.height());
}

int GameWindow::FitWindowScale() const {
  const QSize room = size() * devicePixelRatioF();
  const QSize need = NaturalSize();
  return FitScale(need.width(), need.height(), room.width(), room.height());
}

void GameWindow::Rescale(int percent) {
  if (rescale_ || ScaleSetByEnvironment()) return;
  // The level is handed over whole, between two turns.
  game_->WhenBetweenTurns([this, percent] {
    if (rescale_) return;
    handover_ = Handover();
    if (game_->LevelInProgress()) {
      handover_.level = keeper_->Capture();
      handover_.weeks = weeks_;
      handover_.history_shown = HistoryShown();
    }
    const qreal ratio = devicePixelRatioF();
    // The frame's corner, which move() places: the inside's corner would
    // let the window drift down by its title bar at each change.
    handover_.geometry = QRect(pos() * ratio, size() * ratio);
    handover_.states = windowState();
    rescale_ = percent;
    if (history_) history_->close();
    game_->ShutDown();
    QCoreApplication::exit(0);
  });
}

void GameWindow::TakeOver(const Handover& handover) {
  handed_ = handover;
  // The level plays on at once: no welcome in between.
  if (handover.level) ShowWelcome(false);
  const qreal ratio = devicePixelRatioF();
  const QPoint at = handover.geometry.topLeft() / ratio;
  if (handover.states & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
    move(at);
    setWindowState(handover.states);
  } else if (fitting_) {
    move(at);
    resize(handover.geometry.size() / ratio);
  } else {
    move(at);
    resize(sizeHint());
  }
  KeepOnScreen();
  menus_->full_screen->setChecked(handover.states & Qt::WindowFullScreen);
}

QRect GameWindow::FrameRect() const {
  const QRect frame = frameGeometry();
  // Before the desktop has framed the window its frame is the window
  // itself: allow for the frame to come.
  const QSize size = frame.size() != this->size()
                         ? frame.size()
                         : this->size().grownBy(kFrameAllowance);
  return QRect(pos(), size);
}

QRect GameWindow::ScreenRoom() const {
  const QScreen* on = QGuiApplication::screenAt(FrameRect().center());
  if (on == nullptr) on = screen();
  return on != nullptr ? on->availableGeometry() : QRect();
}

void GameWindow::KeepOnScreen() {
  if (windowState() &
      (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) {
    return;
  }
  const QRect frame = FrameRect();
  const QRect placed = KeepInside(frame, ScreenRoom());
  if (placed.size() != frame.size()) {
    resize(size() - (frame.size() - placed.size()));
  }
  if (placed.topLeft() != frame.topLeft()) move(placed.topLeft());
}

void GameWindow::ResumeHandedOver() {
  if (handed_ && handed_->level) {
    const SavedLevel level = *handed_->level;
    game_->ResumeLevel(level, "The level in play");
  }
  handed_.reset();
}

void GameWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (fitting_ && !rescale_) fit_timer_.start();
}

void GameWindow::About() {
  QMessageBox box(this);
  box.setObjectName("About");
  box.setWindowTitle("About Korvane 5");
  box.setIconPixmap(windowIcon().pixmap(64));
  box.setText(
      QString("<p>A building-and-management game: turn a roadside stop into "
              "a thriving service area, week by week.</p>") +
      QString::fromStdString(
          AboutSection(QApplication::applicationVersion().toStdString())));
  host_.ShowModal(box);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  if (game_->LevelInProgress()) {
    // Closing quits the game, which keeps the level first; the program
    // closes the window on the game's QuitGame.
    event->ignore();
    game_->Quit();
    return;
  }
  settings_.SetWindowGeometry(saveGeometry());
  settings_.SetSoundOn(game_->SoundOn());
  if (history_) history_->close();
  game_->ShutDown();
  event->accept();
}

}  // namespace korvane
