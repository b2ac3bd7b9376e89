// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/view/korvane.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <exception>
#include <memory>
#include <utility>

#include "board/view/game_grid.h"
#include "board/view/image_element_set.h"
#include "board/view/square_bar.h"
#include "components/comp_record.h"
#include "components/view/comp_bar.h"
#include "game/level_snapshot.h"
#include "game/media_names.h"
#include "game/readouts.h"
#include "game/view/code_form.h"
#include "game/view/done_level_dialog.h"
#include "game/view/end_game_dialog.h"
#include "game/view/korvane_board_view.h"
#include "game/view/korvane_flow_view.h"
#include "game/view/mission_dialog.h"
#include "host/control_error.h"
#include "host/data_error.h"
#include "host/numbers.h"
#include "host/qt/host.h"
#include "host/qt/image_element.h"
#include "host/qt/qt_text.h"
#include "host/qt/text_fit.h"
#include "host/twips.h"

namespace korvane {

namespace {

// Unlike the dialog parts, this label gets no alignment, font or wrapping of its own.
QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int left,
                  int top, int width, int height) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  PlaceTwips(*label, left, top, width, height);
  return label;
}

// Every command button sits in one column, 7815 twips from the left and 1215 × 315 in size; only
// its top differs. NoFocus keeps keyboard focus on the main control, which takes the game's keys.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* text,
                        int top) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setObjectName(name);
  PlaceTwips(*button, 7815, top, 1215, 315);
  button->setFocusPolicy(Qt::NoFocus);
  FitText(*button, 8);
  return button;
}

ImageElement* MakeImage(QWidget* parent, const char* name, int left, int top,
                        int width, int height) {
  auto* image = new ImageElement(parent);
  image->setObjectName(name);
  image->MoveTwips(left, top);
  image->ResizeTwips(width, height);
  return image;
}

}  // namespace

Korvane::Korvane(Host& host, LevelController& controller, QWidget* parent)
    : QWidget(parent), host_(host), controller_(controller) {
  setObjectName("Korvane");
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // The timer runs every 200 ms once enabled, but it starts disabled. Even when enabled, it ticks
  // the controller only while timer_ticks_ is set.
  timer_ = host_.CreateTimer([this] {
    if (timer_ticks_) controller_.Tick();
  });
  timer_->SetInterval(200);
  timer_->SetEnabled(false);
  // The flow view is the controller's clock, observer and decision maker. The destructor takes all
  // three back before the view is freed.
  flow_view_ = std::make_unique<FlowView>(*this);
  board_view_ = std::make_unique<BoardView>(*this);
  controller_.set_clock(flow_view_.get());
  controller_.AddObserver(flow_view_.get());
  controller_.set_decisions(flow_view_.get());

  BuildLayout();
  board_view_->Connect();

  // First creation.
  emit InitProperties();
  // The grid's square width is set before slight_ is sized, since slight_ takes one square's size.
  game_grid_->InitProperties();
  game_grid_->SetSquareWidth(15);
  game_grid_->SetSquarePicture(media::kBoardBase);
  square_bar_->InitProperties();
  comp_bar_->InitProperties();
  slight_->ResizeTwips(game_grid_->SquareSize(), game_grid_->SquareSize());
  // This fixes the control at kWidthTwips × kHeightTwips.
  ApplySize();
}

// The run ends first, then the timer stops, so no tick reaches a controller that is being taken
// apart.
Korvane::~Korvane() {
  // A level still under way has lost its window: its loop ends at its next
  // wait, with nothing after it.
  if (controller_.InFlow()) controller_.EndRun();
  timer_->SetEnabled(false);
  emit QuitGame();
  // The game goes on without this control: it no longer asks, tells or
  // ticks through it.
  controller_.RemoveObserver(flow_view_.get());
  // The views owned through unique_ptr are destroyed only after this body, so the controller must
  // drop its pointers to them here.
  controller_.set_decisions(nullptr);
  controller_.set_clock(nullptr);
}

void Korvane::BuildLayout() {
  auto* board_frame = new QFrame(this);
  board_frame->setObjectName("Label1");
  board_frame->setFrameShape(QFrame::Box);
  PlaceTwips(*board_frame, 90, 90, 7485, 7485);

  // The grid is moved in pixels, 30 twips inside the board frame (120 against 90).
  game_grid_ = new GameGrid(host_, this);
  game_grid_->setObjectName("GameGrid1");
  game_grid_->move(Px(120), Px(120));

  // Image1, the blocks and slight_ are children of the grid, so their twips positions are measured
  // inside the board.
  image1_ = MakeImage(game_grid_, "Image1", 0, 0, 495, 495);
  image1_->hide();
  // Only the set's first element is placed here, and it stays hidden.
  blocks_ = std::make_unique<ImageElementSet>(game_grid_, "Block");
  blocks_->At(0)->MoveTwips(1440, 3000);
  blocks_->At(0)->ResizeTwips(495, 495);
  blocks_->At(0)->hide();
  // slight_ is raised above the grid's other children.
  slight_ = MakeImage(game_grid_, "SLight", 5040, 2520, 495, 495);
  slight_->raise();

  light_icon_ = MakeImage(this, "LightIcon", 0, 0, 495, 495);
  light_icon_->hide();

  square_bar_ = new SquareBar(host_, controller_.squares(), this);
  square_bar_->setObjectName("SquareBar1");
  PlaceTwips(*square_bar_, 7680, 6840, 1080, 375);
  square_bar_->hide();

  auto* toolbox_frame = new QFrame(this);
  toolbox_frame->setObjectName("Shape1");
  toolbox_frame->setFrameShape(QFrame::Box);
  PlaceTwips(*toolbox_frame, 7755, 75, 1335, 5010);
  MakeLabel(this, "Label2", "Toolbox", 7815, 120, 1215, 255)
      ->setAlignment(Qt::AlignCenter);
  comp_bar_ = new CompBar(host_, controller_.engine(), this);
  comp_bar_->setObjectName("CompBar1");
  PlaceTwips(*comp_bar_, 7815, 375, 1215, 4665);
  // The erase and info tools sit at the bottom of the toolbox bar: 4260 + 375 = 4635 of its 4665
  // twips.
  erase1_ = MakeImage(comp_bar_, "Erase1", 120, 4260, 375, 375);
  erase1_->setToolTip("Destroy");
  info1_ = MakeImage(comp_bar_, "Info1", 720, 4260, 375, 375);
  info1_->setToolTip("Info");

  // The tops step by 330 twips, one 315-twip button plus a 15-twip gap, from 5160 down to 6480.
  QPushButton* start = MakeButton(this, "Command4", "Start Game", 5160);
  QPushButton* code = MakeButton(this, "Command20", "Enter Code", 5490);
  QPushButton* restart = MakeButton(this, "Command2", "Restart Level", 5820);
  QPushButton* rules = MakeButton(this, "Command3", "Rules/Help", 6150);
  QPushButton* quit = MakeButton(this, "Command1", "Quit Korvane 5", 6480);
  connect(start, &QPushButton::clicked, this, &Korvane::StartGame);
  connect(code, &QPushButton::clicked, this, &Korvane::EnterCode);
  connect(restart, &QPushButton::clicked, this, &Korvane::RestartLevel);
  connect(rules, &QPushButton::clicked, this, &Korvane::RulesHelp);
  connect(quit, &QPushButton::clicked, this, &Korvane::QuitKorvane);

  pause_ = MakeImage(this, "Pause", 7935, 6930, 375, 375);
  pause_->setToolTip("Pause Game");
  sound_ = MakeImage(this, "Sound", 8535, 6930, 375, 375);
  sound_->setToolTip("Toggle Sound");
  connect(pause_, &ImageElement::Click, this, &Korvane::TogglePause);
  connect(sound_, &ImageElement::Click, this, &Korvane::ToggleSound);

  label3_ = MakeLabel(this, "Label3", "Go!", 0, 0, 600, 255);
  label3_->hide();

  // A level that starts paused (the flag carries from level to level) must
  // not look like a board that ignores its clicks.
  paused_sign_ = MakeLabel(this, "PausedSign",
                           "Paused \u2014 press Space or the pause button",
                           1200, 3480, 5085, 525);
  paused_sign_->setAlignment(Qt::AlignCenter);
  paused_sign_->setStyleSheet(
      "background-color: rgba(0, 0, 0, 170); color: white; "
      "border-radius: 6px; font-weight: bold;");
  // Clicks pass through the sign to the board beneath it.
  paused_sign_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The sign stays hidden until ShowFlags decides otherwise.
  paused_sign_->hide();

  auto* status_frame = new QFrame(this);
  status_frame->setObjectName("Label4");
  status_frame->setFrameShape(QFrame::Box);
  PlaceTwips(*status_frame, 60, 7620, 9120, 315);
  clabel_ = MakeLabel(this, "CLabel", "", 150, 7650, 2880, 255);
  MakeLabel(this, "Label6", "Patrons:", 3180, 7650, 900, 255);
  patrons_ = MakeLabel(this, "Patrons", "", 4080, 7650, 960, 255);
  MakeLabel(this, "Label5", "Budget:", 5160, 7650, 840, 255);
  budget_label_ = MakeLabel(this, "Budget", "", 6000, 7650, 1560, 255);
  week_ = MakeLabel(this, "Week", "", 7815, 7650, 1215, 255);

  // The four dialogs are made once here and reused for every showing.
  mission_ = std::make_unique<MissionDialog>(host_, this);
  done_level_ = std::make_unique<DoneLevelDialog>(host_, this);
  end_game_ = std::make_unique<EndGameDialog>(host_, this);
  code_form_ = std::make_unique<CodeForm>(host_, this);
}

ImageElement* Korvane::Block(int n) const { return blocks_->At(n); }

ActionResult Korvane::last_build() const { return board_view_->last_build(); }

bool Korvane::HighlightSet() const { return board_view_->HighlightSet(); }

// Rows and columns count from 1, and SquareSize is in twips. For example, with a size of 495,
// column 2 gives 495 + 247 = 742 twips across. The point is then turned into pixels and mapped
// from the grid into this control.
QPoint Korvane::SquareCentre(int row, int column) const {
  const int size = game_grid_->SquareSize();
  const QPoint in_board(Px((column - 1) * size + size / 2),
                        Px((row - 1) * size + size / 2));
  return game_grid_->mapTo(this, in_board);
}

// Resizing only when the size differs stops the loop: resize raises resizeEvent, which calls this
// again and then finds nothing to change.
void Korvane::ApplySize() {
  QSize fixed(Px(kWidthTwips), Px(kHeightTwips));
  if (size() != fixed) resize(fixed);
}

void Korvane::paintEvent(QPaintEvent*) {
  emit Paint();
  ApplySize();
}

void Korvane::resizeEvent(QResizeEvent*) {
  emit Resize();
  ApplySize();
}

// Plain Tab and Backtab are taken before QWidget::event, which would otherwise move the focus, and
// are handled as game keys. With Ctrl or Alt held they go on as usual.
bool Korvane::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool plain =
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
      keyPressEvent(key);
      return true;
    }
  }
  return QWidget::event(event);
}

// Space, Escape and F1 are the control's own keys. Every other key goes to the board view first,
// and only keys the board view does not take reach QWidget.
void Korvane::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Space) {
    // Space is a key of our own: before the first level it does nothing.
    if (session().run_state() != RunState::kReady) TogglePause();
  } else if (key == Qt::Key_Escape) {
    board_view_->PutDown();
  } else if (key == Qt::Key_F1) {
    RulesHelp();
  } else if (!board_view_->Key(key, event->modifiers())) {
    QWidget::keyPressEvent(event);
  }
}

// Only toolbox pictures carry toolbox_index (ShowLevel sets it). Entering one reports its index,
// and leaving it reports 0. The event is not consumed.
bool Korvane::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
    const QVariant index = watched->property("toolbox_index");
    if (index.isValid()) {
      emit ToolboxHover(event->type() == QEvent::Enter ? index.toInt() : 0);
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Mouse tracking is on, so these moves arrive without a button held. A move over the control
// itself reports no square, as (0, 0), and hides slight_.
void Korvane::mouseMoveEvent(QMouseEvent*) {
  if (slight_->isVisible()) slight_->hide();
  emit BoardHover(0, 0);
}

void Korvane::leaveEvent(QEvent*) { emit BoardHover(0, 0); }

void Korvane::InitBoard() { game_grid_->DrawBoard(); }

void Korvane::ShutDown() { controller_.EndRun(); }

// ---- The commands ----

bool Korvane::TryReadCatalogue() {
  // On a DataError the player is told and false is returned. On success the end text is refreshed
  // from the catalogue.
  try {
    controller_.ReadCatalogue();
  } catch (const DataError& e) {
    ReportDataError(e);
    return false;
  }
  ShowEndText();
  return true;
}

void Korvane::ShowEndText() {
  end_game_->Label2()->setText(ToQString(session().catalogue().EndText));
  end_game_->FitTexts();
}

// A level counts as in progress only while the controller is in its flow with the run state Go.
bool Korvane::LevelInProgress() const {
  return controller_.InFlow() && session().run_state() == RunState::kGo;
}

// The question is asked only when a level is in progress, and its default answer is No.
void Korvane::StartGame() {
  if (LevelInProgress() &&
      host_.MessageBox("Do you really wish to start a new game?", "Start Game?",
                       MessageButtons::kYesNoDefaultNo,
                       MessageIcon::kQuestion) != MessageAnswer::kYes) {
    return;
  }
  PlayLevel(1);
}

void Korvane::EnterCode() {
  if (!TryReadCatalogue()) return;
  // Codes can reach at most level 50, whatever the catalogue holds.
  code_form_->SetLevels(50);
  code_form_->CodeText()->setText("");
  code_form_->SetLevelInProgress(LevelInProgress());
  // The count is taken before the modal box, since a level may end while the box is open.
  const int ends = level_ends_;
  host_.ShowModal(*code_form_, PlayClock());
  // A level that ended behind the box closed it: its answer comes too late.
  if (level_ends_ != ends) return;
  const int16_t n = code_form_->ChosenLevel();
  // -1 is a cancel. With no level in progress an invalid code comes back as 1 and starts level 1.
  if (n != -1) PlayLevel(n);
}

void Korvane::PlayLevel(int16_t n) {
  // An unset start_guard_ lets every start through; when set, a false answer stops the start.
  if (start_guard_ && !start_guard_()) return;
  if (!TryReadCatalogue()) return;
  controller_.Play(n);
}

// Any exception from opening is shown and answered with false, and the level in play is left as it
// was.
bool Korvane::ResumeLevel(const SavedLevel& save,
                          const std::string& file_name) {
  std::shared_ptr<OpenedLevel> opened;
  try {
    opened = OpenLevel(save, file_name);
  } catch (const std::exception& e) {
    host_.MessageBox(e.what(), "Korvane 5: the saved level cannot be played",
                     MessageButtons::kOk, MessageIcon::kNone);
    return false;
  }
  ResumeOpened(std::move(opened));
  return true;
}

std::shared_ptr<OpenedLevel> Korvane::OpenLevel(const SavedLevel& save,
                                                const std::string& file_name) {
  // Beside the game: the level in play stays as it is until the opened one
  // takes its place.
  return std::make_shared<OpenedLevel>(
      OpenSavedLevel(controller_.host(), save, file_name));
}

void Korvane::ResumeOpened(std::shared_ptr<OpenedLevel> opened) {
  controller_.Request({0, true, std::move(opened)});
}

void Korvane::WhenBetweenTurns(std::function<void()> act) {
  // With no level in progress, or between turns, act runs now. Otherwise it runs later through the
  // controller, only if this control still exists then.
  if (!LevelInProgress() || controller_.BetweenTurnsNow()) {
    act();
  } else {
    // The game may outlive this control: what was left for it to do goes
    // with it.
    controller_.Defer([alive = QPointer<Korvane>(this), act = std::move(act)] {
      if (alive) act();
    });
  }
}

void Korvane::RestartLevel() {
  // Before the catalogue is read there is no level to restart, so nothing is asked.
  if (!session().CatalogueRead()) return;
  const int ends = level_ends_;
  const MessageAnswer answer = host_.MessageBox(
      "Do you really wish to restart this level?", "Restart Level?",
      MessageButtons::kYesNoDefaultNo, MessageIcon::kQuestion, PlayClock());
  // A level that ended behind the question closed it: the answer is late.
  if (level_ends_ != ends) return;
  if (answer == MessageAnswer::kYes) controller_.RestartLevel();
}

void Korvane::RulesHelp() { emit ShowRules(); }

void Korvane::ShowBriefing() {
  if (!LevelInProgress()) return;
  mission_->SetBackground(host_.Picture(media::kBriefing));
  host_.ShowModal(*mission_, PlayClock());
}

void Korvane::QuitKorvane() {
  const int ends = level_ends_;
  const MessageAnswer answer = host_.MessageBox(
      "Do you really wish to quit Korvane 5?", "Quit Korvane 5?",
      MessageButtons::kYesNo, MessageIcon::kQuestion, PlayClock());
  // The level-end count works as in EnterCode: a level that ended during the question makes the
  // answer late.
  if (level_ends_ != ends) return;
  if (answer == MessageAnswer::kYes) Quit();
}

void Korvane::Quit() {
  // An unset level_keeper_ quits at once. When set, a false answer cancels the quit.
  if (LevelInProgress() && level_keeper_) {
    if (!controller_.BetweenTurnsNow()) {
      // A pass or a tick is under way: the level is kept once it is whole.
      WhenBetweenTurns([this] { Quit(); });
      return;
    }
    if (!level_keeper_()) return;
  }
  controller_.Quit();
}

void Korvane::TogglePause() {
  // Also before the first level: the flag carries into it.
  if (session().Paused()) {
    controller_.Resume();
  } else {
    controller_.Pause();
  }
}

void Korvane::ToggleSound() {
  // Also before the first level: the switch carries into it.
  controller_.SetSound(!session().SoundOn());
}

void Korvane::SetTickInterval(int milliseconds) {
  controller_.set_tick_interval(milliseconds);
  // The controller and the timer take the same interval, so they stay in step.
  timer_->SetInterval(milliseconds);
}

// ---- Showing the session's state ----

void Korvane::ShowBudget() {
  // The budget uses the signed form, so 250 shows as "$ 250" and −250 as "$-250".
  budget_label_->setText(ToQString("$" + SignedText(session().BudgetAmount())));
}

void Korvane::ShowToolBorders() {
  // Only a mode of 1 draws a border; -1 and 0 both leave it plain.
  erase1_->SetBorderStyle(session().EraseMode() == 1 ? 1 : 0);
  info1_->SetBorderStyle(session().InfoMode() == 1 ? 1 : 0);
}

void Korvane::ShowFlags() {
  pause_->SetBorderStyle(session().Paused() ? 1 : 0);
  // The sign shows only when paused and past the Ready state, that is, once a level has run.
  paused_sign_->setVisible(session().Paused() &&
                           session().run_state() != RunState::kReady);
  sound_->SetBorderStyle(session().SoundOn() ? 1 : 0);
}

void Korvane::ShowChoice() {
  const int16_t chosen = comp_bar_->GetCompIndex();
  // Unchanged choices are skipped. ShowLevel resets shown_comp_ to 0 so that the next call shows
  // its choice again.
  if (chosen == shown_comp_) return;
  shown_comp_ = chosen;
  // A choice of 0, or one beyond the level's components, leaves the text as it was.
  if (chosen > 0 &&
      chosen <= static_cast<int>(session().level().components.size())) {
    clabel_->setText(ToQString(comp_bar_->GetCompName() + ": $" +
                               DecimalText(session().Price(chosen))));
  }
}

void Korvane::SetPlayerAids(const PlayerAids& aids) {
  aids_ = aids;
  // Both places that open boxes get the clock behaviour these aids choose.
  comp_bar_->set_info_clock(PlayClock());
  code_form_->set_window_clock(PlayClock());
  // The highlight shows the look the aids give it from now on.
  board_view_->RefreshHighlight();
  if (aids_.show_choice_at_once) ShowChoice();
}

void Korvane::ReportDataError(const std::exception& error) {
  host_.MessageBox(error.what(), "Korvane 5: the level cannot start",
                   MessageButtons::kOk, MessageIcon::kNone);
}

void Korvane::ShowLevel() {
  const LevelSession& s = session();
  auto picture = [this](ImageElement* element, const char* file) {
    element->SetPicture(host_.Picture(file), file);
  };
  picture(erase1_, media::kEraseTool);
  picture(info1_, media::kInfoTool);
  picture(pause_, media::kPauseButton);
  picture(sound_, media::kSoundButton);
  ShowFlags();

  // The week limit is told beside the briefing, not in it.
  const LevelData& level = s.level();
  mission_->SetTexts(ToQString(level.LevelTitle), ToQString(level.Briefing),
                     ToQString(level.Goals));

  comp_bar_->ShowToolbox();
  for (int c = 1; c <= comp_bar_->comp_count(); ++c) {
    // The tip is the component's name; its price and grounds are read out
    // in the status line while the pointer is over the picture.
    if (ImageElement* element = comp_bar_->Component(c)) {
      // The property and the filter together make eventFilter report hovering over this picture.
      element->setProperty("toolbox_index", c);
      element->installEventFilter(this);
    }
  }
  ShowBudget();
  // The patron count starts at 0 for each new level.
  patrons_->setText("0");
  // The briefing of a new level shows nothing of the last level's week; the
  // run loop shows week 1. The chosen component's name stays until the
  // clock shows the choice that stands (at once with the aid).
  week_->clear();
  shown_comp_ = 0;
  if (aids_.show_choice_at_once) clabel_->clear();

  // A new board: the keys' cursor waits for the next key.
  board_view_->HideCursor();
  square_bar_->ShowCatalogue();
  game_grid_->DrawBoard();
  const SquareCatalogue& squares = square_bar_->catalogue();
  // Every piece type, from 1 to Sqs, is registered before the squares use it.
  for (int16_t type = 1; type <= squares.Sqs(); ++type) {
    game_grid_->AddPiece(type, squares.GetPict(type));
  }
  // Rows and columns are set from 1 to kBoardSide, each from the session's board layout.
  for (int16_t row = 1; row <= kBoardSide; ++row) {
    for (int16_t column = 1; column <= kBoardSide; ++column) {
      game_grid_->SetSquare(row, column, s.BoardLayout(row, column));
    }
  }
}

}  // namespace korvane
