/*
 * Builds and runs the game control. The constructor lays out the board, toolbox, buttons, status
 * bar and dialogs in twips, then creates the helpers, which share its state as friends. Button
 * commands start levels through RequestLevel and PlayFrom: StartLevel reads the level and briefs
 * the player, the run loop plays it, and run_state_ then chooses the next level. flow_depth_ and
 * pending_level_ keep one level flow at a time: a level asked for during a flow is stored, the
 * running level is stopped, and the flow takes it up after its loop returns. A data error is shown
 * in a message box and leaves no level playable.
 */
#include "game/korvane.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <exception>

#include "board/game_grid.h"
#include "board/image_element_set.h"
#include "board/square_bar.h"
#include "components/comp_bar.h"
#include "components/comp_record.h"
#include "game/board_loader.h"
#include "game/build_tools.h"
#include "game/code_form.h"
#include "game/game_clock.h"
#include "game/mission_dialog.h"
#include "game/outcome_dialogs.h"
#include "game/patron_globals.h"
#include "game/request_matcher.h"
#include "game/run_loop.h"
#include "host/control_error.h"
#include "host/data_error.h"
#include "host/host.h"
#include "host/image_element.h"
#include "host/numbers.h"
#include "host/qt_text.h"
#include "host/twips.h"

namespace korvane {

namespace {

// Geometry is given in twips and turned into pixels by Px.
QLabel* MakeLabel(QWidget* parent, const char* name, const char* text,
                  int left, int top, int width, int height) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  label->setGeometry(Px(left), Px(top), Px(width), Px(height));
  return label;
}

// Every command button sits at left 7815 with 1215 x 315 twips; only top differs, 330 twips apart.
// NoFocus leaves keyboard focus with the control after a click.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* text,
                        int top) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setObjectName(name);
  button->setGeometry(Px(7815), Px(top), Px(1215), Px(315));
  button->setFocusPolicy(Qt::NoFocus);
  QFont font = button->font();
  font.setPointSizeF(8);
  button->setFont(font);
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

Korvane::Korvane(Host& host, QWidget* parent) : QWidget(parent), host_(host) {
  setObjectName("Korvane");
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // The callback reads clock_, which is made only after BuildLayout; the timer stays disabled here
  // so no tick can come first.
  timer_ = host_.CreateTimer([this] { clock_->Tick(); });
  timer_->SetInterval(200);
  timer_->SetEnabled(false);

  // The calls below use game_grid_, square_bar_, comp_bar_ and slight_, which only BuildLayout
  // creates.
  BuildLayout();
  board_loader_ = std::make_unique<BoardLoader>(*this);
  build_tools_ = std::make_unique<BuildTools>(*this);
  clock_ = std::make_unique<GameClock>(*this);
  matcher_ = std::make_unique<RequestMatcher>(*this);
  run_loop_ = std::make_unique<RunLoop>(*this);

  // First creation.
  emit InitProperties();
  game_grid_->InitProperties();
  game_grid_->SetSquareWidth(15);
  game_grid_->SetSquarePicture("base1.bmp");
  square_bar_->InitProperties();
  comp_bar_->InitProperties();
  // The selection light takes the size of one board square.
  slight_->ResizeTwips(game_grid_->SquareSize(), game_grid_->SquareSize());
  ApplySize();
}

Korvane::~Korvane() {
  // The clock stops before the host is told to quit, so no tick runs during teardown.
  timer_->SetEnabled(false);
  emit QuitGame();
}

void Korvane::BuildLayout() {
  auto* board_frame = new QFrame(this);
  board_frame->setObjectName("Label1");
  board_frame->setFrameShape(QFrame::Box);
  board_frame->setGeometry(Px(90), Px(90), Px(7485), Px(7485));

  game_grid_ = new GameGrid(host_, this);
  game_grid_->setObjectName("GameGrid1");
  game_grid_->move(Px(120), Px(120));

  // Children of game_grid_ and comp_bar_ are placed in their parent's coordinates.
  image1_ = MakeImage(game_grid_, "Image1", 0, 0, 495, 495);
  image1_->hide();
  // Element 0 is hidden; buildings use elements from 1, the building table's entry numbers.
  blocks_ = std::make_unique<ImageElementSet>(game_grid_, "Block");
  blocks_->At(0)->MoveTwips(1440, 3000);
  blocks_->At(0)->ResizeTwips(495, 495);
  blocks_->At(0)->hide();
  slight_ = MakeImage(game_grid_, "SLight", 5040, 2520, 495, 495);
  // raise puts the selection light above the elements made before it.
  slight_->raise();

  light_icon_ = MakeImage(this, "LightIcon", 0, 0, 495, 495);
  light_icon_->hide();

  square_bar_ = new SquareBar(host_, this);
  square_bar_->setObjectName("SquareBar1");
  square_bar_->setGeometry(Px(7680), Px(6840), Px(1080), Px(375));
  square_bar_->hide();

  auto* toolbox_frame = new QFrame(this);
  toolbox_frame->setObjectName("Shape1");
  toolbox_frame->setFrameShape(QFrame::Box);
  toolbox_frame->setGeometry(Px(7755), Px(75), Px(1335), Px(5010));
  MakeLabel(this, "Label2", "Toolbox", 7815, 120, 1215, 255)
      ->setAlignment(Qt::AlignCenter);
  comp_bar_ = new CompBar(host_, this);
  comp_bar_->setObjectName("CompBar1");
  comp_bar_->setGeometry(Px(7815), Px(375), Px(1215), Px(4665));
  erase1_ = MakeImage(comp_bar_, "Erase1", 120, 4260, 375, 375);
  erase1_->setToolTip("Destroy");
  info1_ = MakeImage(comp_bar_, "Info1", 720, 4260, 375, 375);
  info1_->setToolTip("Info");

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

  // Pause and Sound keep their on state as a border style, read by Paused and SoundOn.
  pause_ = MakeImage(this, "Pause", 7935, 6930, 375, 375);
  pause_->setToolTip("Pause Game");
  sound_ = MakeImage(this, "Sound", 8535, 6930, 375, 375);
  sound_->setToolTip("Toggle Sound");
  connect(pause_, &ImageElement::Click, this, &Korvane::TogglePause);
  connect(sound_, &ImageElement::Click, this, &Korvane::ToggleSound);

  // Label3 shows the run state text, hidden from the player.
  label3_ = MakeLabel(this, "Label3", "Go!", 0, 0, 600, 255);
  label3_->hide();

  auto* status_frame = new QFrame(this);
  status_frame->setObjectName("Label4");
  status_frame->setFrameShape(QFrame::Box);
  status_frame->setGeometry(Px(60), Px(7620), Px(9120), Px(315));
  clabel_ = MakeLabel(this, "CLabel", "", 150, 7650, 2880, 255);
  MakeLabel(this, "Label6", "Patrons:", 3180, 7650, 900, 255);
  patrons_ = MakeLabel(this, "Patrons", "", 4080, 7650, 960, 255);
  MakeLabel(this, "Label5", "Budget:", 5160, 7650, 840, 255);
  budget_label_ = MakeLabel(this, "Budget", "", 6000, 7650, 1560, 255);
  week_ = MakeLabel(this, "Week", "", 7815, 7650, 1215, 255);

  mission_ = std::make_unique<MissionDialog>(this);
  done_level_ = std::make_unique<DoneLevelDialog>(this);
  end_game_ = std::make_unique<EndGameDialog>(this);
  code_form_ = std::make_unique<CodeForm>(host_, this);
}

ImageElement* Korvane::Block(int n) const { return blocks_->At(n); }

// Resizes only when the size differs, so the resize event this causes finds the size right and
// stops there.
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

void Korvane::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Space) {
    TogglePause();
  } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    // Key 0 stands for 10 and 1 to 9 for themselves; with 7 components, keys 8, 9 and 0 do
    // nothing.
    int index = key == Qt::Key_0 ? 10 : key - Qt::Key_0;
    if (index <= comp_bar_->comp_count()) {
      // Goes through the toolbox's own mouse-down handler, as a press on that component would.
      comp_bar_->Component_MouseDown(static_cast<int16_t>(index), 1, 0, 0, 0);
    }
  } else if (key == Qt::Key_Escape) {
    build_tools_->PutDown();
  } else if (key == Qt::Key_F1) {
    RulesHelp();
  } else {
    QWidget::keyPressEvent(event);
  }
}

void Korvane::mouseMoveEvent(QMouseEvent*) {
  // A mouse move that reaches the control hides the selection light.
  if (slight_->isVisible()) slight_->hide();
}

void Korvane::InitBoard() { game_grid_->DrawBoard(); }

void Korvane::ShutDown() {
  timer_->SetEnabled(false);
  SetRunState("End");
}

void Korvane::SetRunState(const std::string& state) {
  run_state_ = state;
  label3_->setText(ToQString(state));
}

// Border style 1 means on; TogglePause and ToggleSound flip between 0 and 1.
bool Korvane::Paused() const { return pause_->BorderStyle() == 1; }

bool Korvane::SoundOn() const { return sound_->BorderStyle() == 1; }

void Korvane::PlaySoundIfOn(const std::string& file) {
  if (SoundOn()) host_.PlaySound(file);
}

void Korvane::ShowBudget() {
  budget_label_->setText(ToQString("$" + SignedText(budget_)));
}

void Korvane::ReportDataError(const std::exception& error) {
  host_.MessageBox(error.what(), "Korvane 5: the level cannot start",
                   MessageButtons::kOk, MessageIcon::kNone);
}

void Korvane::ReadCatalogueOnce() {
  // catalogue_read_ is set only after the read and the end text succeed, so a failed read is tried
  // again at the next command.
  if (catalogue_read_) return;
  DataReader reader = DataReader::Open(host_.data(), "levinfo");
  catalogue_ = ReadCatalogue(reader);
  end_game_->Label2()->setText(ToQString(catalogue_.EndText));
  catalogue_read_ = true;
}

void Korvane::RemoveBuildings() {
  // Elements 1 to PlacedCount are destroyed before Clear, which resets the count to 0.
  for (int n = 1; n <= placed_.PlacedCount(); ++n) blocks_->Destroy(n);
  placed_.Clear();
}

void Korvane::StartGame() { PlayLevel(1); }

void Korvane::EnterCode() {
  if (!TryReadCatalogue()) return;
  // The form starts with Levels "50" and an empty code.
  code_form_->Levels()->setText("50");
  code_form_->CodeText()->setText("");
  host_.ShowModal(*code_form_);
  // LNum carries the level to play; -1 starts nothing, any other number goes to PlayLevel.
  int16_t n =
      SaturateInt16(LenientNumber(FromQString(code_form_->LNum()->text())));
  if (n != -1) PlayLevel(n);
}

bool Korvane::TryReadCatalogue() {
  // Only DataError is caught and reported; other exceptions pass to the caller.
  try {
    ReadCatalogueOnce();
    return true;
  } catch (const DataError& e) {
    ReportDataError(e);
    return false;
  }
}

void Korvane::PlayLevel(int16_t n) {
  if (!TryReadCatalogue()) return;
  // level_number_ is set at once, even when the level only starts after a running one's loop
  // returns.
  level_number_ = n;
  RequestLevel(n);
}

void Korvane::RestartLevel() {
  // Nothing to restart before the catalogue is read; on Yes, "New" makes PlayFrom replay
  // level_number_ once the loop returns.
  if (!catalogue_read_) return;
  if (host_.MessageBox("Do you really wish to restart this level?",
                       "Restart Level?", MessageButtons::kYesNo,
                       MessageIcon::kQuestion) == MessageAnswer::kYes) {
    SetRunState("New");
  }
}

void Korvane::RulesHelp() { emit ShowRules(); }

void Korvane::QuitKorvane() {
  if (host_.MessageBox("Do you really wish to quit Korvane 5?",
                       "Quit Korvane 5?", MessageButtons::kYesNo,
                       MessageIcon::kQuestion) == MessageAnswer::kYes) {
    // On Yes the run stops and the host is told at once, without waiting for the flow.
    SetRunState("Stop");
    emit QuitGame();
  }
}

void Korvane::TogglePause() { pause_->SetBorderStyle(Paused() ? 0 : 1); }

void Korvane::ToggleSound() { sound_->SetBorderStyle(SoundOn() ? 0 : 1); }

void Korvane::RequestLevel(int16_t n) {
  if (flow_depth_ > 0) {
    // A level is under way: its loop and clock end first; the flow that
    // runs it removes its buildings and starts level n when the loop has
    // returned, so the old level's buildings and units go together.
    pending_level_ = n;
    timer_->SetEnabled(false);
    SetRunState("Stop");
    return;
  }
  // With no flow running, the old buildings go here before the new flow starts.
  RemoveBuildings();
  PlayFrom(n);
}

void Korvane::PlayFrom(int16_t n) {
  // Depth raises flow_depth_ for this call's whole lifetime, exceptions included, so LevelRunning
  // and RequestLevel see the flow exactly while it runs.
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } depth(flow_depth_);
  std::optional<int16_t> next = n;
  while (next) {
    int16_t level = *next;
    // Both are cleared before each start, so only a request made during this level redirects the
    // flow.
    next.reset();
    pending_level_.reset();
    StartResult result = StartLevel(level);
    // The loop runs only for a level that started and was not replaced during its briefing.
    if (result == StartResult::kStarted && !pending_level_) run_loop_->RunLevel();
    if (pending_level_) {
      // A command chose another level meanwhile.
      RemoveBuildings();
      next = pending_level_;
      continue;
    }
    switch (result) {
      // After a retry ("New") the same level replays with its buildings removed; after the end of
      // the game (kStartOver) play restarts from level 1.
      case StartResult::kStarted:
        if (run_state_ == "New") {
          RemoveBuildings();
          next = level_number_;
        } else if (run_state_ == "Quit") {
          timer_->SetEnabled(false);
          emit QuitGame();
        }
        break;
      case StartResult::kStartOver:
        level_number_ = 1;
        next = 1;
        break;
      case StartResult::kFailed:
      // A failed or quit start ends the flow.
      case StartResult::kQuit:
        break;
    }
  }
}

Korvane::StartResult Korvane::StartLevel(int16_t n) {
  // Past the last level the end dialog shows; Label3 "1" quits, otherwise play restarts at level 1
  // once the catalogue is confirmed.
  if (n > catalogue_.LevelCount) {
    host_.ShowModal(*end_game_);
    if (end_game_->Label3()->text() == "1") {
      timer_->SetEnabled(false);
      emit QuitGame();
      return StartResult::kQuit;
    }
    return TryReadCatalogue() ? StartResult::kStartOver : StartResult::kFailed;
  }
  host_.SetSoundLevel("100000");
  // The toolbox, squares and board are reset so the new level starts from nothing.
  comp_bar_->ResetComp();
  square_bar_->ResetSq();
  game_grid_->DrawBoard();
  try {
    ReadLevel(catalogue_.LevelFilePath(n));
  } catch (const std::exception& e) {
    // Nothing of a half-read level stays playable.
    timer_->SetEnabled(false);
    SetRunState("Stop");
    comp_bar_->ResetComp();
    square_bar_->ResetSq();
    game_grid_->DrawBoard();
    placed_.Clear();
    ReportDataError(e);
    return StartResult::kFailed;
  }
  // When another level was asked for while this one was read, no briefing is shown and PlayFrom
  // moves to the requested level.
  if (pending_level_) return StartResult::kFailed;
  QPixmap light = host_.Picture("select.ico");
  light_icon_->SetPicture(light, "select.ico");
  slight_->SetPicture(light, "select.ico");
  mission_->SetBackground(host_.Picture("comps\\mission.gif"));
  host_.ShowModal(*mission_);
  return StartResult::kStarted;
}

void Korvane::ReadLevel(const std::string& path) {
  erase1_->SetPicture(host_.Picture("comps\\erase.bmp"), "comps\\erase.bmp");
  info1_->SetPicture(host_.Picture("comps\\info.bmp"), "comps\\info.bmp");
  pause_->SetPicture(host_.Picture("comps\\pause.bmp"), "comps\\pause.bmp");
  sound_->SetPicture(host_.Picture("comps\\sound.bmp"), "comps\\sound.bmp");
  // Sound is switched on only at the first level read; later levels keep the player's choice.
  if (!sound_primed_) {
    sound_->SetBorderStyle(1);
    sound_primed_ = true;
  }
  // Erase and info modes start at -1 on each level.
  erase_mode_ = -1;
  info_mode_ = -1;

  // From here a read error propagates to StartLevel, which undoes the partial state.
  DataReader reader = DataReader::Open(host_.data(), path);
  level_ = ReadLevelFile(reader);
  mission_->Level()->setText(ToQString(level_.LevelTitle));
  mission_->Super()->setText(ToQString(level_.Briefing));
  mission_->Goals()->setText(ToQString(level_.Goals));
  for (std::size_t j = 0; j < level_.components.size(); ++j) {
    // components[j] becomes toolbox component j + 1, the numbering PlacedBlock.component uses.
    const auto index = static_cast<int16_t>(j + 1);
    comp_bar_->AddComp(index, level_.components[j].file);
    // The toolbox tip tells the price as well as the name.
    if (ImageElement* element = comp_bar_->Component(index)) {
      element->setToolTip(ToQString(comp_bar_->record(index)->Name + ": $" +
                                    DecimalText(level_.components[j].price)));
    }
  }
  budget_ = level_.BudgetAmount;
  ShowBudget();
  patrons_->setText("0");

  // The patron globals are added and set from the base weights; the clock recomputes them on each
  // tick.
  const auto values = PatronGlobalValues(level_.BaseWeights);
  for (int k = 0; k < 5; ++k) {
    comp_bar_->AddGlobal(kPatronGlobals[k]);
    comp_bar_->SetGlobal(kPatronGlobals[k], values[k]);
  }
  // The table is emptied before the board file is read.
  placed_.Clear();
  // Zero makes the next tick show the price of any toolbox choice other than 0.
  shown_comp_ = 0;
  board_loader_->ReadBoard(level_.BoardFileName);
}

}  // namespace korvane
