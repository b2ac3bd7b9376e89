// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "level_form.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdint>
#include <optional>

#include "game/media_names.h"
#include "game/patron_globals.h"
#include "game/view/mission_dialog.h"
#include "host/data_writer.h"
#include "host/numbers.h"
#include "studio_document.h"

namespace korvane {

namespace {

// The fields, for merging the edits typed into one of them.
enum Field {
  // Values start at 1 because table and button edits pass 0 as their field to Change, which then
  // builds no per-level merge key for them.
  kNote1 = 1,
  kNote2,
  kTitle,
  kBriefing,
  kGoalText,
  kBoard,
  kWeight,  // and the next three
  // kWeight takes four values, one per patron kind (kWeight + k for k = 0..3), so kWeight is 7 and
  // kBudget is 11, with the later fields following from there.
  kBudget = kWeight + 4,
  kWeekLimit,
  kRaidLimit,
  kGoals,
  kFacilities,
};

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Concatenates with nothing between lines, so {"Meet the ", "boss."} becomes "Meet the boss.",
// which is why the briefing help text asks writers to end a line with a blank.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

// Refresh compares an editor's text with this before setting it, so an editor that already shows
// the level's lines is left untouched.
QString LinesText(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list << Q(line);
  return list.join('\n');
}

QString NumberText(double value) { return Q(DecimalText(value)); }

// A field with what it means under it.
QWidget* Explained(QWidget* field, const QString& meaning) {
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 4);
  layout->setSpacing(1);
  layout->addWidget(field);
  auto* label = new QLabel(meaning);
  label->setWordWrap(true);
  label->setObjectName("meaning");
  label->setStyleSheet("color: #5a5a5a;");
  QFont font = label->font();
  font.setPointSizeF(font.pointSizeF() * 0.9);
  label->setFont(font);
  layout->addWidget(label);
  return box;
}

// The trailing stretch keeps the buttons packed at the left however wide the form grows.
QWidget* Buttons(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* button : buttons) layout->addWidget(button);
  layout->addStretch();
  return row;
}

// Creates the item on first use and otherwise rewrites only text that differs, so cells that
// already match are left as they are.
void SetCell(QTableWidget* table, int row, int column, const QString& text) {
  QTableWidgetItem* item = table->item(row, column);
  if (item == nullptr) {
    table->setItem(row, column, new QTableWidgetItem(text));
  } else if (item->text() != text) {
    item->setText(text);
  }
}

}  // namespace

// Builds a left column (damaged note, the fields, the problem line) and a right column (the
// Mission preview). It then connects to the document, so every edit, made here or elsewhere,
// refreshes the form.
LevelForm::LevelForm(StudioDocument* document, QWidget* parent)
    : QWidget(parent), document_(document) {
  auto* outer = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  outer->addLayout(left, 3);

  damaged_ = new QLabel;
  damaged_->setObjectName("damaged");
  damaged_->setWordWrap(true);
  damaged_->setStyleSheet("color: #b00020;");
  left->addWidget(damaged_);

  fields_ = new QWidget;
  auto* form = new QFormLayout(fields_);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  left->addWidget(fields_);

  const char* note_meanings[] = {
      "A note for level writers (the campaign's name, say). The game does "
      "not read it.",
      "A second note for level writers (the author, say). The game does not "
      "read it."};
  // Notes go through ChangeText with no member, which stores them in notes[field - kNote1]; the
  // keys kNote1 and kNote2 keep typing in the two notes from merging into one edit.
  for (int i = 0; i < 2; ++i) {
    notes_[i] = new QLineEdit;
    form->addRow(i == 0 ? "Note &1:" : "Note &2:",
                 Explained(notes_[i], note_meanings[i]));
    // textEdited fires only for the user's typing, not for setText, so Refresh can set these
    // fields without starting an edit.
    connect(notes_[i], &QLineEdit::textEdited, this, [this, i] {
      ChangeText(i == 0 ? "Edit Note 1" : "Edit Note 2", kNote1 + i, notes_[i],
                 nullptr, true);
    });
  }

  title_ = new QLineEdit;
  title_->setObjectName("title");
  form->addRow("&Title:",
               Explained(title_,
                         "The level's name, at the top of the Mission window "
                         "and in the game's title bar."));
  // The title is checked as an always-quoted string, like the notes, while the board below is
  // checked as quoted only when needed.
  connect(title_, &QLineEdit::textEdited, this, [this] {
    ChangeText("Edit Title", kTitle, title_, &LevelData::LevelTitle, true);
  });

  briefing_ = new QPlainTextEdit;
  briefing_->setObjectName("briefing");
  briefing_->setMaximumHeight(110);
  form->addRow("&Briefing:",
               Explained(briefing_,
                         "What the Mission window tells the player, at most "
                         "30 lines. The lines are joined with nothing "
                         "between them: end a line with a blank where two "
                         "words meet."));
  // textChanged also fires on setPlainText, which is why Refresh blocks this editor's signals
  // before it sets the text.
  connect(briefing_, &QPlainTextEdit::textChanged, this,
          [this] { ChangeLines("Edit Briefing", kBriefing, briefing_, true); });

  goal_text_ = new QPlainTextEdit;
  goal_text_->setObjectName("goal_text");
  goal_text_->setMaximumHeight(60);
  form->addRow("Goal te&xt:",
               Explained(goal_text_,
                         "The goals in words, in bold under the briefing and "
                         "in the Goals window; at most 30 lines, joined as "
                         "the briefing's are."));
  connect(goal_text_, &QPlainTextEdit::textChanged, this, [this] {
    ChangeLines("Edit Goal Text", kGoalText, goal_text_, false);
  });

  board_ = new QComboBox;
  board_->setObjectName("board");
  board_->setEditable(true);
  form->addRow("B&oard:",
               Explained(board_,
                         "The board file the level is played on: its ground "
                         "and what each square holds."));
  // In an editable combo box this fires for each typed character as well as for picks from the
  // list. Text equal to the stored board is ignored, and an unwritable name is reported without
  // touching the document.
  connect(board_, &QComboBox::currentTextChanged, this,
          [this](const QString& text) {
            const LevelData* level = Level();
            if (level == nullptr || Q(level->BoardFileName) == text) return;
            std::string value = text.toStdString();
            std::string why =
                DataWriter::Unwritable(value, DataWriter::Quote::kWhenNeeded);
            if (!why.empty()) return ShowProblem(board_, Q(why));
            Change("Choose Board", kBoard,
                   [&](LevelData& l) { l.BoardFileName = value; });
          });

  auto* weights = new QWidget;
  auto* weights_row = new QHBoxLayout(weights);
  weights_row->setContentsMargins(0, 0, 0, 0);
  // Box k edits BaseWeights[k] under merge key kWeight + k, and its prefix is the k-th name in
  // kPatronGlobals.
  for (int k = 0; k < 4; ++k) {
    weights_[k] = new QDoubleSpinBox;
    weights_[k]->setRange(-1e6, 1e6);
    weights_[k]->setDecimals(3);
    weights_[k]->setPrefix(QString(kPatronGlobals[k]) + " ");
    weights_row->addWidget(weights_[k]);
    connect(weights_[k], &QDoubleSpinBox::valueChanged, this,
            [this, k](double value) {
              const LevelData* level = Level();
              // Comparing with the stored value keeps a value equal to the level's from making an
              // empty edit.
              if (level == nullptr || level->BaseWeights[k] == value) return;
              Change("Edit Patron Weight", kWeight + k,
                     [&](LevelData& l) { l.BaseWeights[k] = value; });
            });
  }
  form->addRow("&Patrons:",
               Explained(weights,
                         "How many of each kind of patron the highway brings "
                         "before any building draws more: the base weights "
                         "of Families, Businesses, Truckers and Singles."));

  budget_ = new QSpinBox;
  budget_->setObjectName("budget");
  // The whole int32 range, so any stored budget can be shown without the spin box clamping it.
  budget_->setRange(INT32_MIN, INT32_MAX);
  budget_->setPrefix("$");
  form->addRow("B&udget:",
               Explained(budget_, "The money the player starts with."));
  connect(budget_, &QSpinBox::valueChanged, this, [this](int value) {
    const LevelData* level = Level();
    if (level == nullptr || level->BudgetAmount == value) return;
    Change("Edit Budget", kBudget,
           [&](LevelData& l) { l.BudgetAmount = value; });
  });

  week_limit_ = new QSpinBox;
  week_limit_->setObjectName("week_limit");
  // Kept to the int16 range, so the cast to int16_t in the edit below cannot wrap; the raid limit
  // uses the same range.
  week_limit_->setRange(INT16_MIN, INT16_MAX);
  form->addRow("&Week limit:",
               Explained(week_limit_,
                         "The weeks the player has to meet every goal at "
                         "once; the level is lost when they run out."));
  connect(week_limit_, &QSpinBox::valueChanged, this, [this](int value) {
    const LevelData* level = Level();
    if (level == nullptr || level->WeekLimit == value) return;
    Change("Edit Week Limit", kWeekLimit,
           [&](LevelData& l) { l.WeekLimit = static_cast<int16_t>(value); });
  });

  raid_limit_ = new QSpinBox;
  raid_limit_->setObjectName("raid_limit");
  raid_limit_->setRange(INT16_MIN, INT16_MAX);
  form->addRow("&Raid limit:",
               Explained(raid_limit_,
                         "The heat at which the police raid the player's "
                         "buildings."));
  connect(raid_limit_, &QSpinBox::valueChanged, this, [this](int value) {
    const LevelData* level = Level();
    if (level == nullptr || level->RaidLimit == value) return;
    Change("Edit Raid Limit", kRaidLimit,
           [&](LevelData& l) { l.RaidLimit = static_cast<int16_t>(value); });
  });

  goals_ = new QTableWidget(0, 2);
  goals_->setObjectName("goals");
  goals_->setHorizontalHeaderLabels({"Variable", "Threshold"});
  goals_->horizontalHeader()->setStretchLastSection(true);
  goals_->setMinimumHeight(100);
  goals_->setMaximumHeight(150);
  // Refresh blocks this table's signals while it fills cells, so only the user's cell edits reach
  // GoalCellChanged.
  connect(goals_, &QTableWidget::cellChanged, this,
          &LevelForm::GoalCellChanged);
  auto* add_goal = new QPushButton("Add Goal");
  auto* remove_goal = new QPushButton("Remove Goal");
  connect(add_goal, &QPushButton::clicked, this, &LevelForm::AddGoal);
  connect(remove_goal, &QPushButton::clicked, this, &LevelForm::RemoveGoal);
  auto* goals_box = new QWidget;
  auto* goals_layout = new QVBoxLayout(goals_box);
  goals_layout->setContentsMargins(0, 0, 0, 0);
  goals_layout->addWidget(goals_);
  goals_layout->addWidget(Buttons({add_goal, remove_goal}));
  form->addRow("&Goals:",
               Explained(goals_box,
                         "The level is won in the week every goal's variable "
                         "(a weekly total such as Income, Patrons, Guests or "
                         "Meals) is above its threshold; at most 40 goals."));

  // The column order (file, price, four patron weights, repeat factor) is the order
  // FacilityCellChanged uses to map a column to a field.
  facilities_ = new QTableWidget(0, 7);
  facilities_->setObjectName("facilities");
  facilities_->setHorizontalHeaderLabels(
      {"Component file", "Price", kPatronGlobals[0], kPatronGlobals[1],
       kPatronGlobals[2], kPatronGlobals[3], "Repeat factor"});
  facilities_->horizontalHeader()->setSectionResizeMode(0,
                                                        QHeaderView::Stretch);
  facilities_->setMinimumHeight(160);
  connect(facilities_, &QTableWidget::cellChanged, this,
          &LevelForm::FacilityCellChanged);
  auto* add = new QPushButton("Add Facility");
  auto* remove = new QPushButton("Remove Facility");
  auto* up = new QPushButton("Move Up");
  auto* down = new QPushButton("Move Down");
  connect(add, &QPushButton::clicked, this, &LevelForm::AddFacility);
  connect(remove, &QPushButton::clicked, this, &LevelForm::RemoveFacility);
  connect(up, &QPushButton::clicked, this, [this] { MoveFacility(-1); });
  connect(down, &QPushButton::clicked, this, [this] { MoveFacility(1); });
  auto* facilities_box = new QWidget;
  auto* facilities_layout = new QVBoxLayout(facilities_box);
  facilities_layout->setContentsMargins(0, 0, 0, 0);
  facilities_layout->addWidget(facilities_);
  facilities_layout->addWidget(Buttons({add, remove, up, down}));
  form->addRow("&Facilities:",
               Explained(facilities_box,
                         "What the player may build, in the toolbox's order "
                         "(at most 20): the component file, its price, how "
                         "much each building draws each kind of patron, and "
                         "the repeat factor, which scales that draw for every "
                         "further building of the same kind (below 0, each "
                         "draws less)."));

  problem_ = new QLabel;
  problem_->setObjectName("problem");
  problem_->setStyleSheet("color: #b00020;");
  left->addWidget(problem_);
  left->addStretch();

  auto* right = new QVBoxLayout;
  outer->addLayout(right, 0);
  right->addWidget(new QLabel("<b>As the Mission window shows it</b>"));
  preview_ = new QLabel;
  preview_->setObjectName("preview");
  right->addWidget(preview_);
  right->addStretch();
  // The dialog is kept hidden and only rendered with grab into the preview label. The label's size
  // is fixed to the dialog's, so the grabbed image fits it exactly.
  mission_ = new MissionDialog(this);
  mission_->hide();
  preview_->setFixedSize(mission_->size());

  connect(document_, &StudioDocument::Changed, this, &LevelForm::Refresh);
  // Starts with no level, so the fields begin disabled and empty until SetLevel picks one.
  SetLevel(-1);
}

void LevelForm::SetChoices(const QStringList& boards,
                           const QStringList& facilities) {
  facility_choices_ = facilities;
  // Blocking keeps clear and addItems from emitting currentTextChanged, which could otherwise try
  // to set the level's board to an empty text or to the first choice. The Refresh at the end puts
  // the level's board text back.
  QSignalBlocker block(board_);
  board_->clear();
  board_->addItems(boards);
  QPixmap picture(
      Q(document_->data_folder().Resolve(media::kBriefing).string()));
  mission_->SetBackground(picture);
  Refresh();
}

// Clears the previous level's problem message before showing the new level.
void LevelForm::SetLevel(int index) {
  index_ = index;
  problem_->clear();
  Refresh();
}

// Returns null both for an index outside the campaign (including -1) and for a level whose data is
// empty, which Refresh reports as an unreadable file.
const LevelData* LevelForm::Level() const {
  const Campaign& campaign = document_->campaign();
  if (index_ < 0 || index_ >= static_cast<int>(campaign.levels.size())) {
    return nullptr;
  }
  const CampaignLevel& level = campaign.levels[index_];
  return level.data ? &*level.data : nullptr;
}

void LevelForm::ShowProblem(QWidget* field, const QString& problem) {
  problem_->setText(problem);
  if (field != nullptr) field->setToolTip(problem);
}

void LevelForm::Change(const QString& what, int field,
                       const std::function<void(LevelData&)>& edit) {
  // A non-null Level() guarantees that index_ is in range and the data is present, so the
  // dereference of the copy below holds.
  if (Level() == nullptr) return;
  problem_->clear();
  // Edits a copy of the whole campaign and hands it to the document, so the level changes only
  // through StudioDocument::Edit.
  Campaign after = document_->campaign();
  edit(*after.levels[index_].data);
  // Any nonzero field gets a key unique to the level and field: level index 2 editing the title
  // (kTitle = 3) gives 3 * 100 + 3 = 303. Typing into the same field of another level therefore
  // does not merge with it.
  document_->Edit(after, what, field == 0 ? 0 : (index_ + 1) * 100 + field);
}

void LevelForm::ChangeText(const QString& what, int field, QLineEdit* edit,
                           std::string LevelData::*member, bool quoted) {
  std::string value = edit->text().toStdString();
  // A value that cannot be written is shown as a problem; the field keeps its text while the
  // document keeps the old value.
  std::string why =
      DataWriter::Unwritable(value, quoted ? DataWriter::Quote::kAlways
                                           : DataWriter::Quote::kWhenNeeded);
  if (!why.empty()) return ShowProblem(edit, Q(why));
  Change(what, field, [&](LevelData& level) {
    if (member != nullptr) {
      level.*member = value;
    } else {
      // Only the notes pass no member, and kNote1 and kNote2 map to notes[0] and notes[1].
      level.notes[field - kNote1] = value;
    }
  });
}

void LevelForm::ChangeLines(const QString& what, int field,
                            QPlainTextEdit* edit, bool briefing) {
  const LevelData* level = Level();
  if (level == nullptr) return;
  std::vector<std::string> lines;
  QString text = edit->toPlainText();
  // An empty editor gives no lines, since splitting an empty text would give one empty line
  // instead.
  if (!text.isEmpty()) {
    for (const QString& line : text.split('\n')) {
      lines.push_back(line.toStdString());
      // Each line is checked as it is added, and the first unwritable line stops the whole change.
      std::string why =
          DataWriter::Unwritable(lines.back(), DataWriter::Quote::kAlways);
      if (!why.empty()) return ShowProblem(edit, Q(why));
    }
  }
  // Thirty lines pass and a 31st is refused, with the text left in the editor.
  if (lines.size() > 30) {
    return ShowProblem(edit, "At most 30 lines: the game reads no more.");
  }
  // A textChanged that leaves the lines as stored adds nothing to the undo history.
  if (lines == (briefing ? level->briefing_lines : level->goal_lines)) return;
  // Both the line list and its joined string are stored so they stay in step: lines "Win " and
  // "big." store "Win big.".
  Change(what, field, [&](LevelData& l) {
    if (briefing) {
      l.briefing_lines = lines;
      l.Briefing = Joined(lines);
    } else {
      l.goal_lines = lines;
      l.Goals = Joined(lines);
    }
  });
}

void LevelForm::GoalCellChanged(int row, int column) {
  const LevelData* level = Level();
  if (level == nullptr || row >= static_cast<int>(level->goals.size())) return;
  // The text is trimmed before it is checked and stored, so " 230 " is stored as "230".
  std::string value = goals_->item(row, column)->text().trimmed().toStdString();
  if (column == 1 && !StrictNumber(value)) {
    ShowProblem(goals_, "A threshold is a number, such as 230 or 0.5.");
    // After a refused value, Refresh puts the stored value back into the cell.
    return Refresh();
  }
  std::string why =
      DataWriter::Unwritable(value, DataWriter::Quote::kWhenNeeded);
  if (!why.empty()) {
    ShowProblem(goals_, Q(why));
    return Refresh();
  }
  // Goal edits pass field 0, so each cell change is an edit of its own. The threshold is kept as
  // its trimmed text, not as a parsed number.
  Change(column == 0 ? "Edit Goal Variable" : "Edit Goal Threshold", 0,
         [&](LevelData& l) {
           (column == 0 ? l.goals[row].attribute : l.goals[row].limit) = value;
         });
}

void LevelForm::FacilityCellChanged(int row, int column) {
  const LevelData* level = Level();
  if (level == nullptr || row >= static_cast<int>(level->components.size())) {
    return;
  }
  std::string value =
      facilities_->item(row, column)->text().trimmed().toStdString();
  if (column == 0) {
    std::string why =
        DataWriter::Unwritable(value, DataWriter::Quote::kWhenNeeded);
    if (!why.empty()) {
      ShowProblem(facilities_, Q(why));
      return Refresh();
    }
    // The component file is only checked for writability; it is not matched against the folder's
    // facilities.
    return Change("Edit Facility", 0,
                  [&](LevelData& l) { l.components[row].file = value; });
  }
  // The other columns must parse as numbers. Column 1 is the price, columns 2 to 5 are
  // weights[column - 2] (column 4 is weights[2]), and column 6 is the repeat factor.
  std::optional<double> number = StrictNumber(value);
  if (!number) {
    ShowProblem(facilities_,
                "A price, a weight or a repeat factor is a "
                "number, such as 300 or -0.25.");
    return Refresh();
  }
  Change("Edit Facility", 0, [&](LevelData& l) {
    LevelComponent& c = l.components[row];
    if (column == 1) {
      c.price = *number;
    } else if (column <= 5) {
      c.weights[column - 2] = *number;
    } else {
      c.repeat = *number;
    }
  });
}

void LevelForm::AddGoal() {
  const LevelData* level = Level();
  if (level == nullptr) return;
  // At the limit, the button shows a problem instead of adding.
  if (level->goals.size() >= kMaxGoals) {
    return ShowProblem(goals_, "A level has at most 40 goals.");
  }
  Change("Add Goal", 0, [](LevelData& l) {
    // A new goal starts as Income above 100, which the writer then edits in the table.
    l.goals.push_back({"Income", "100"});
  });
  // Makes the table's last row current, where Refresh places the newly added goal.
  goals_->setCurrentCell(goals_->rowCount() - 1, 0);
}

void LevelForm::RemoveGoal() {
  const LevelData* level = Level();
  // currentRow is -1 when no cell is current, and the check turns that into doing nothing.
  int row = goals_->currentRow();
  if (level == nullptr || row < 0 ||
      row >= static_cast<int>(level->goals.size())) {
    return;
  }
  Change("Remove Goal", 0,
         [row](LevelData& l) { l.goals.erase(l.goals.begin() + row); });
}

void LevelForm::AddFacility() {
  const LevelData* level = Level();
  if (level == nullptr) return;
  if (level->components.size() >= kMaxLevelComponents) {
    return ShowProblem(facilities_, "A level offers at most 20 facilities.");
  }
  // The first facility of the folder that the level does not offer yet.
  std::string file = "comps\\new.cmp";
  // Takes the first folder choice that no offered facility names exactly. With no choices, or with
  // every choice already offered, the placeholder file stays.
  for (const QString& choice : facility_choices_) {
    bool offered = false;
    for (const LevelComponent& c : level->components) {
      offered = offered || Q(c.file) == choice;
    }
    if (!offered) {
      file = choice.toStdString();
      break;
    }
  }
  Change("Add Facility", 0, [&](LevelData& l) {
    LevelComponent c;
    c.file = file;
    // A new facility costs 500 and has a repeat factor of -0.25, so each further building of its
    // kind draws less.
    c.price = 500;
    c.repeat = -0.25;
    l.components.push_back(c);
  });
  facilities_->setCurrentCell(facilities_->rowCount() - 1, 0);
}

void LevelForm::RemoveFacility() {
  const LevelData* level = Level();
  int row = facilities_->currentRow();
  if (level == nullptr || row < 0 ||
      row >= static_cast<int>(level->components.size())) {
    return;
  }
  Change("Remove Facility", 0, [row](LevelData& l) {
    l.components.erase(l.components.begin() + row);
  });
}

void LevelForm::MoveFacility(int by) {
  const LevelData* level = Level();
  int row = facilities_->currentRow();
  int to = row + by;
  // Moving row 0 up gives to = -1 and moving the last row down gives to = size; both are refused.
  if (level == nullptr || row < 0 || to < 0 ||
      to >= static_cast<int>(level->components.size())) {
    return;
  }
  Change("Move Facility", 0, [row, to](LevelData& l) {
    std::swap(l.components[row], l.components[to]);
  });
  // The current cell follows the moved row, so pressing the same button again keeps moving it.
  facilities_->setCurrentCell(to, facilities_->currentColumn());
}

void LevelForm::Refresh() {
  const Campaign& campaign = document_->campaign();
  const LevelData* level = Level();
  // Computed apart from Level(), so an in-range level with no data shows the damaged note with its
  // error while the fields stay disabled.
  bool shown = index_ >= 0 && index_ < static_cast<int>(campaign.levels.size());
  damaged_->setVisible(shown && level == nullptr);
  if (shown && level == nullptr) {
    damaged_->setText(
        "This level's file cannot be read, so it cannot be edited here; "
        "mend it in a text editor and open the folder again.\n" +
        Q(campaign.levels[index_].error));
  }
  fields_->setEnabled(level != nullptr);
  if (level == nullptr) {
    // No other level's values in a form that shows none.
    for (QWidget* field : fields_->findChildren<QWidget*>()) {
      // Blocking each field keeps the clearing from firing edits; a null level would make them
      // return early anyway.
      QSignalBlocker block(field);
      if (auto* line = qobject_cast<QLineEdit*>(field)) line->clear();
      if (auto* text = qobject_cast<QPlainTextEdit*>(field)) text->clear();
      if (auto* table = qobject_cast<QTableWidget*>(field)) {
        table->setRowCount(0);
      }
    }
    preview_->clear();
    return;
  }

  for (int i = 0; i < 2; ++i) {
    // setText emits no textEdited, so these fields need no blocker.
    if (notes_[i]->text() != Q(level->notes[i])) {
      notes_[i]->setText(Q(level->notes[i]));
    }
  }
  if (title_->text() != Q(level->LevelTitle)) {
    title_->setText(Q(level->LevelTitle));
  }
  auto set_lines = [](QPlainTextEdit* edit,
                      const std::vector<std::string>& lines) {
    if (edit->toPlainText() == LinesText(lines)) return;
    QSignalBlocker block(edit);
    edit->setPlainText(LinesText(lines));
  };
  set_lines(briefing_, level->briefing_lines);
  set_lines(goal_text_, level->goal_lines);
  if (board_->currentText() != Q(level->BoardFileName)) {
    QSignalBlocker block(board_);
    board_->setCurrentText(Q(level->BoardFileName));
  }
  for (int k = 0; k < 4; ++k) {
    // Exact comparison of the doubles; only a box whose value differs is set.
    if (weights_[k]->value() != level->BaseWeights[k]) {
      QSignalBlocker block(weights_[k]);
      weights_[k]->setValue(level->BaseWeights[k]);
    }
  }
  auto set_spin = [](QSpinBox* box, int value) {
    if (box->value() == value) return;
    QSignalBlocker block(box);
    box->setValue(value);
  };
  set_spin(budget_, level->BudgetAmount);
  set_spin(week_limit_, level->WeekLimit);
  set_spin(raid_limit_, level->RaidLimit);

  {
    QSignalBlocker block(goals_);
    // The row count follows the level's goals; the new row is then filled through SetCell.
    goals_->setRowCount(static_cast<int>(level->goals.size()));
    for (std::size_t k = 0; k < level->goals.size(); ++k) {
      SetCell(goals_, static_cast<int>(k), 0, Q(level->goals[k].attribute));
      SetCell(goals_, static_cast<int>(k), 1, Q(level->goals[k].limit));
    }
  }
  {
    QSignalBlocker block(facilities_);
    facilities_->setRowCount(static_cast<int>(level->components.size()));
    for (std::size_t j = 0; j < level->components.size(); ++j) {
      const LevelComponent& c = level->components[j];
      int row = static_cast<int>(j);
      SetCell(facilities_, row, 0, Q(c.file));
      SetCell(facilities_, row, 1, NumberText(c.price));
      for (int k = 0; k < 4; ++k) {
        SetCell(facilities_, row, 2 + k, NumberText(c.weights[k]));
      }
      SetCell(facilities_, row, 6, NumberText(c.repeat));
    }
  }
  // The preview is re-rendered on every refresh, so it follows each edit.
  RefreshPreview(*level);
}

void LevelForm::RefreshPreview(const LevelData& level) {
  // Uses the joined Briefing and Goals strings, so the preview shows the lines run together as the
  // game does.
  mission_->SetTexts(Q(level.LevelTitle), Q(level.Briefing), Q(level.Goals));
  preview_->setPixmap(mission_->grab());
}

}  // namespace korvane
