// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ground_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <initializer_list>
#include <vector>

#include "host/data_error.h"
#include "studio_document.h"

namespace korvane {

namespace {

// Edits the folder's ground types one at a time: a combo box picks a square file, and line edits
// and combo boxes show and change its name, its picture and two lists of facilities it takes.
// Every change goes through Change, which edits a copy of the campaign and hands it to the
// document as one undoable edit, merged with later edits of the same field of the same ground
// type. The widgets react only to the user's own edits (textEdited, activated), so ShowGround can
// set them from the document without making edits. Refresh must be called when the document
// changes.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The ground form's fields merge under keys of their own, far above the
// level form's.
constexpr int kMergeKeys = 1000000;

// In the order of the rows' combo box items, so a value is also an item index.
enum Takes { kAny, kNone, kListed };

std::vector<std::string> Names(const QString& text) {
  std::vector<std::string> names;
  // Splits on commas, trims, and strips quotes: ` "Snack Cart" , Diner,, ` gives {Snack Cart,
  // Diner}, and empty pieces are dropped.
  for (const QString& name : text.split(',', Qt::SkipEmptyParts)) {
    QString trimmed = name.trimmed();
    // Quotes, as the file has them, are no part of the name.
    while (trimmed.startsWith('"')) trimmed = trimmed.mid(1).trimmed();
    while (trimmed.endsWith('"')) trimmed.chop(1);
    trimmed = trimmed.trimmed();
    if (!trimmed.isEmpty()) names.push_back(trimmed.toStdString());
  }
  return names;
}

QLabel* Meaning(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  label->setStyleSheet("color: #5a5a5a;");
  return label;
}

}  // namespace

GroundForm::GroundForm(StudioDocument* document, QWidget* parent)
    : QWidget(parent), document_(document) {
  ground_box_ = new QComboBox;
  ground_box_->setObjectName("ground_box");
  connect(ground_box_, &QComboBox::currentIndexChanged, this,
          &GroundForm::ShowGround);
  auto* add = new QPushButton("Add Ground Type");
  connect(add, &QPushButton::clicked, this, &GroundForm::AddGround);
  auto* top = new QHBoxLayout;
  top->addWidget(ground_box_, 1);
  top->addWidget(add);

  name_ = new QLineEdit;
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // Field numbers 1 to 4 name the field inside a merge key; see Change.
    Change([&](SquareFile& f) { f.name = text.toStdString(); }, "Ground Name",
           1);
  });
  picture_ = new QLineEdit;
  connect(picture_, &QLineEdit::textEdited, this, [this](const QString& text) {
    Change([&](SquareFile& f) { f.picture = text.toStdString(); },
           "Ground Picture", 2);
  });
  preview_ = new QLabel;
  preview_->setFixedSize(40, 40);

  auto* form = new QFormLayout;
  form->addRow(top);
  form->addRow("Name:", name_);
  form->addRow("", Meaning("What the ground is called: the palette's tooltip "
                           "in the game, and the name productions are given."));
  auto* picture_row = new QHBoxLayout;
  picture_row->addWidget(picture_, 1);
  picture_row->addWidget(preview_);
  form->addRow("Picture:", picture_row);
  form->addRow("", Meaning("The picture file of a square of this ground, "
                           "from the data folder (squares\\lot.bmp)."));
  const char* kLabels[] = {"Holds:", "Also:"};
  // Row 0 edits the can list and count, and row 1 the cnc list and count.
  for (int list = 0; list < 2; ++list) {
    TakesRow& row = holds_[list];
    row.box = new QComboBox;
    row.box->addItems({"any facility", "no facility", "the facilities named"});
    row.names = new QLineEdit;
    row.names->setPlaceholderText("Snack Cart, Diner");
    // activated and textEdited fire only for the user's own changes, so ShowGround setting these
    // widgets makes no edit.
    connect(row.box, &QComboBox::activated, this,
            [this, list] { TakesChanged(list, false); });
    connect(row.names, &QLineEdit::textEdited, this,
            [this, list] { TakesChanged(list, true); });
    auto* layout = new QHBoxLayout;
    layout->addWidget(row.box);
    layout->addWidget(row.names, 1);
    form->addRow(kLabels[list], layout);
  }
  form->addRow("", Meaning("The facilities a square of this ground takes, by "
                           "name, separated by commas, at most 20 in a list; "
                           "a facility is built where either list takes it."));
  message_ = new QLabel;
  message_->setWordWrap(true);
  message_->setStyleSheet("color: #b00020;");
  form->addRow("", message_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addStretch(1);
}

std::string GroundForm::ground() const {
  return ground_box_->currentText().toStdString();
}

void GroundForm::SelectGround(const std::string& file) {
  ground_box_->setCurrentText(Q(file));
}

void GroundForm::Refresh() {
  QStringList names;
  for (const auto& [name, square] : document_->campaign().ground) {
    names << Q(name);
  }
  QStringList shown;
  for (int i = 0; i < ground_box_->count(); ++i) {
    shown << ground_box_->itemText(i);
  }
  if (shown != names) {
    QString current = ground_box_->currentText();
    QSignalBlocker block(ground_box_);
    ground_box_->clear();
    ground_box_->addItems(names);
    if (names.contains(current)) ground_box_->setCurrentText(current);
  }
  ShowGround();
}

void GroundForm::ShowGround() {
  const auto& ground = document_->campaign().ground;
  auto found = ground.find(this->ground());
  // The whole form is disabled with no open document; only the fields are disabled when the box
  // names no ground type.
  setEnabled(document_->IsOpen());
  const SquareFile* square = found == ground.end() ? nullptr : &found->second;
  const std::initializer_list<QWidget*> kFields = {
      name_,           picture_,      holds_[0].box,
      holds_[0].names, holds_[1].box, holds_[1].names};
  for (QWidget* field : kFields) field->setEnabled(square != nullptr);
  if (square == nullptr) return;
  // A field is set only when its text differs, so one the user is typing in keeps its text as
  // typed.
  auto show = [](QLineEdit* edit, const std::string& text) {
    if (edit->text() != Q(text)) edit->setText(Q(text));
  };
  show(name_, square->name);
  show(picture_, square->picture);
  QPixmap picture;
  // Resolve can throw for a picture the folder cannot give; the empty pixmap then clears the
  // preview.
  try {
    picture.load(Q(document_->data_folder().Resolve(square->picture).string()));
  } catch (const std::exception&) {
    // No picture to show.
  }
  preview_->setPixmap(picture);
  const double counts[] = {square->can_count, square->cnc_count};
  const std::vector<std::string>* lists[] = {&square->can_list,
                                             &square->cnc_list};
  for (int list = 0; list < 2; ++list) {
    // A count of -1 takes any facility, one below 1 takes none, and 1 or more takes the names
    // listed; a count of 0, for instance, shows "no facility".
    int takes = counts[list] == -1 ? kAny : counts[list] < 1 ? kNone : kListed;
    holds_[list].box->setCurrentIndex(takes);
    QStringList names;
    for (const std::string& name : *lists[list]) names << Q(name);
    // The names text is rewritten only when it parses to a different list, so the user's spacing
    // and quotes survive while typing.
    if (Names(holds_[list].names->text()) != *lists[list]) {
      holds_[list].names->setText(names.join(", "));
    }
  }
}

void GroundForm::Change(const std::function<void(SquareFile&)>& change,
                        const QString& text, int field) {
  Campaign after = document_->campaign();
  auto found = after.ground.find(ground());
  if (found == after.ground.end()) return;
  // Both texts come from the square's own writer, and a change that writes the same text makes no
  // edit.
  std::string before = found->second.Write(found->first);
  change(found->second);
  try {
    if (found->second.Write(found->first) == before) return;
  } catch (const DataError& e) {
    // A text the file cannot hold (a name with a comma, say) is not taken.
    message_->setText(e.what());
    return;
  }
  message_->clear();
  int index = ground_box_->currentIndex();
  // The merge key is kMergeKeys + box index * 10 + field, so field 1 (name) of the ground type at
  // index 2 gives 1000021. Edits of one field of one type merge; edits of other fields or types do
  // not.
  document_->Edit(after, text, kMergeKeys + index * 10 + field);
}

void GroundForm::TakesChanged(int list, bool naming) {
  int takes = holds_[list].box->currentIndex();
  std::vector<std::string> names = Names(holds_[list].names->text());
  // Naming facilities takes them, whatever the list took before.
  if (naming && !names.empty()) takes = kListed;
  // Names beyond SquareFile::kMaxNames are dropped, so a list keeps at most that many.
  if (names.size() > SquareFile::kMaxNames) {
    names.resize(SquareFile::kMaxNames);
  }
  Change(
      [&](SquareFile& f) {
        double& count = list == 0 ? f.can_count : f.cnc_count;
        std::vector<std::string>& kept = list == 0 ? f.can_list : f.cnc_list;
        if (takes == kAny) {
          count = -1;
          kept.clear();
        } else if (takes == kNone || names.empty()) {
          count = 0;
          kept.clear();
        } else {
          // The count is the number of names: "Snack Cart, Diner" gives 2.
          count = static_cast<double>(names.size());
          kept = names;
        }
      },
      list == 0 ? "Ground Holds" : "Ground Also Holds", 3 + list);
}

void GroundForm::AddGround() {
  Campaign after = document_->campaign();
  int n = 1;
  auto name = [&n] { return "squares\\ground" + std::to_string(n) + ".sq"; };
  // Takes the first n whose file is neither in the campaign nor on disk: with ground1.sq taken,
  // the new file is squares\ground2.sq.
  while (after.ground.contains(name()) ||
         document_->data_folder().Exists(name())) {
    ++n;
  }
  SquareFile square;
  square.name = "New Ground " + std::to_string(n);
  square.picture = "base1.bmp";
  after.ground[name()] = square;
  std::string added = name();
  document_->Edit(after, "Add Ground Type");
  // Selected after the edit, once the document's ground includes the new file.
  SelectGround(added);
}

}  // namespace korvane
