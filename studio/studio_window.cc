// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "studio_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

#include "board_painter.h"
#include "check/data_checker.h"
#include "ground_form.h"
#include "host/data_error.h"
#include "host/data_writer.h"
#include "host/file_access.h"
#include "level_form.h"
#include "studio_document.h"
#include "undo_keys.h"

namespace korvane {

namespace {

// RememberFolder trims the list to this many, newest first.
constexpr int kMaxRecent = 8;
// The level form's fields merge under keys from 100 on.
constexpr int kEndingMergeKey = 1;
// QSettings key of the recent folders list.
constexpr char kRecentKey[] = "recentFolders";

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Every table is read-only and selects one whole row; edits go through the forms.
QTableWidget* Table(const QStringList& headings) {
  auto* table = new QTableWidget(0, static_cast<int>(headings.size()));
  table->setHorizontalHeaderLabels(headings);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

// The third column shows the entry's error, in red, when it has one, and otherwise its details.
void Fill(QTableWidget* table, const std::vector<FolderEntry>& entries) {
  table->setRowCount(static_cast<int>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const FolderEntry& e = entries[i];
    int row = static_cast<int>(i);
    table->setItem(row, 0, new QTableWidgetItem(Q(e.file)));
    table->setItem(row, 1, new QTableWidgetItem(Q(e.name)));
    table->setItem(
        row, 2, new QTableWidgetItem(Q(e.error.empty() ? e.details : e.error)));
    if (!e.error.empty()) {
      table->item(row, 2)->setForeground(QColor(0xb0, 0x00, 0x20));
    }
  }
  table->resizeColumnsToContents();
}

// Goals ("cash", "1000") and ("fame", "5") give "cash > 1000, fame > 5".
QString GoalsText(const LevelData& level) {
  QStringList goals;
  for (const LevelGoal& goal : level.goals) {
    goals << Q(goal.attribute) + " > " + Q(goal.limit);
  }
  return goals.join(", ");
}

}  // namespace

StudioWindow::StudioWindow(QWidget* parent)
    : QMainWindow(parent), document_(new StudioDocument(this)) {
  setObjectName("Studio");
  // The "[*]" shows the modified mark whenever setWindowModified(true) is in force.
  setWindowTitle("Korvane Studio[*]");

  tabs_ = new QTabWidget;
  levels_ = Table({"#", "Title", "Board", "Budget", "Weeks", "Goals"});
  levels_->setObjectName("levels");
  boards_ = Table({"File", "Name", "Ground types"});
  ground_ = Table({"File", "Name", "Accepts"});
  facilities_ = Table({"File", "Name", "About"});
  ending_ = new QPlainTextEdit;
  ending_->setObjectName("ending");
  ending_->setMaximumHeight(90);
  // Each keystroke makes an edit through EndingEdited; RefreshCampaign blocks this signal when it
  // writes the text itself.
  connect(ending_, &QPlainTextEdit::textChanged, this,
          &StudioWindow::EndingEdited);
  auto* ending_meaning = new QLabel(
      "What the game says when the last level is won, at most 100 lines, "
      "joined with nothing between them: end a line with a blank where two "
      "words meet.");
  ending_meaning->setWordWrap(true);
  ending_meaning->setStyleSheet("color: #5a5a5a;");
  auto* campaign = new QWidget;
  auto* campaign_layout = new QVBoxLayout(campaign);
  campaign_layout->setContentsMargins(0, 0, 0, 0);
  campaign_layout->addWidget(levels_, 1);
  campaign_layout->addWidget(new QLabel("<b>The campaign's ending</b>"));
  campaign_layout->addWidget(ending_);
  campaign_layout->addWidget(ending_meaning);
  tabs_->addTab(campaign, "&Campaign");
  tabs_->addTab(boards_, "Boa&rds");
  painter_ = new BoardPainter(document_);
  auto* painter_scroll = new QScrollArea;
  painter_scroll->setWidget(painter_);
  painter_scroll->setWidgetResizable(true);
  tabs_->addTab(painter_scroll, "&Paint Board");
  tabs_->addTab(ground_, "Groun&d Types");
  ground_form_ = new GroundForm(document_);
  tabs_->addTab(ground_form_, "Edit Ground");
  tabs_->addTab(facilities_, "Faci&lities");

  form_ = new LevelForm(document_);
  auto* scroll = new QScrollArea;
  scroll->setWidget(form_);
  scroll->setWidgetResizable(true);

  auto* splitter = new QSplitter;
  splitter->addWidget(tabs_);
  splitter->addWidget(scroll);
  splitter->setStretchFactor(0, 2);
  splitter->setStretchFactor(1, 3);
  splitter->setSizes({620, 1180});
  setCentralWidget(splitter);
  // The painter wants the room of a whole board and its ground.
  connect(tabs_, &QTabWidget::currentChanged, this,
          [this, splitter, painter_scroll](int index) {
            // The splitter only grows to 900 when the tabs' side is narrower; it never shrinks
            // when the painter is chosen.
            if (tabs_->widget(index) == painter_scroll &&
                splitter->sizes().value(0) < 900) {
              splitter->setSizes({900, 900});
            }
          });

  findings_ = new QListWidget;
  findings_->setObjectName("findings");
  auto* dock = new QDockWidget("Findings");
  dock->setObjectName("findings_dock");
  dock->setWidget(findings_);
  dock->setFeatures(QDockWidget::DockWidgetMovable);
  addDockWidget(Qt::BottomDockWidgetArea, dock);
  // The dock height is set once the event loop runs, after the window has been laid out.
  QTimer::singleShot(
      0, this, [this, dock] { resizeDocks({dock}, {130}, Qt::Vertical); });

  BuildMenus();
  new UndoKeys(this);
  connect(document_, &StudioDocument::Changed, this,
          &StudioWindow::RefreshCampaign);
  connect(document_, &StudioDocument::Changed, painter_,
          &BoardPainter::Refresh);
  connect(document_, &StudioDocument::Changed, ground_form_,
          &GroundForm::Refresh);
  // The modified mark follows the undo stack's clean state, so undoing back to the last save
  // clears it.
  connect(document_->undo_stack(), &QUndoStack::cleanChanged, this,
          [this](bool clean) { setWindowModified(!clean); });
  // The form follows the chosen row; the painter switches boards only for a level that could be
  // read.
  connect(levels_, &QTableWidget::currentCellChanged, this, [this](int row) {
    form_->SetLevel(row);
    // The painter shows the board of the level chosen.
    const auto& levels = document_->campaign().levels;
    if (row >= 0 && row < static_cast<int>(levels.size()) && levels[row].data) {
      painter_->SelectBoard(levels[row].data->BoardFileName);
    }
  });
  resize(1800, 1000);
  // SetRestoreQuestion can replace this message box, so OpenFolder can run without asking the
  // user.
  ask_restore_ = [this](const QStringList& names) {
    return QMessageBox::question(
               this, "Unsaved Edits",
               "Korvane Studio stopped without saving its last edits of "
               "this folder. Take them back?\n\nThey change " +
                   names.join(", ") + ".",
               QMessageBox::Yes | QMessageBox::No,
               QMessageBox::Yes) == QMessageBox::Yes;
  };
  statusBar()->showMessage("Open a data folder: File > Open Folder.");
  // With no folder yet, this disables the ending, the Level actions and Save.
  RefreshCampaign();
}

void StudioWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  QAction* open =
      file->addAction("&Open Folder...", this, &StudioWindow::ChooseFolder);
  open->setShortcut(QKeySequence::Open);
  recent_ = file->addMenu("&Recent Folders");
  // The menu ignores whether saving succeeded; Save tells the user itself.
  save_ = file->addAction("&Save", this, [this] { Save(); });
  save_->setShortcut(QKeySequence::Save);
  file->addSeparator();
  QAction* quit = file->addAction("&Quit", this, &QWidget::close);
  quit->setShortcut(QKeySequence::Quit);

  QMenu* edit = menuBar()->addMenu("&Edit");
  // The undo and redo actions take their text and enabled state from the stack.
  QAction* undo = document_->undo_stack()->createUndoAction(this, "&Undo");
  undo->setShortcuts(QKeySequence::Undo);
  QAction* redo = document_->undo_stack()->createRedoAction(this, "&Redo");
  redo->setShortcuts(QKeySequence::Redo);
  edit->addAction(undo);
  edit->addAction(redo);

  QMenu* level = menuBar()->addMenu("&Level");
  level_actions_ << level->addAction("&Add Level", this,
                                     &StudioWindow::AddLevel);
  level_actions_ << level->addAction("&Duplicate Level", this,
                                     &StudioWindow::DuplicateLevel);
  level_actions_ << level->addAction("&Remove Level", this,
                                     &StudioWindow::RemoveLevel);
  level_actions_ << level->addAction("Move &Up", this,
                                     [this] { MoveLevel(-1); });
  level_actions_ << level->addAction("Move Do&wn", this,
                                     [this] { MoveLevel(1); });
  RefreshRecent();
}

void StudioWindow::ChooseFolder() {
  QString folder = QFileDialog::getExistingDirectory(this, "Open Data Folder",
                                                     document_->folder());
  if (!folder.isEmpty()) OpenFolder(folder);
}

bool StudioWindow::SettleUnsaved() {
  // A clean stack means nothing differs from the last open or save, so nothing is asked.
  if (document_->undo_stack()->isClean()) return true;
  QMessageBox::StandardButton answer = QMessageBox::question(
      this, "Unsaved Changes",
      "The campaign has changes that are not saved. Save them?",
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
      QMessageBox::Save);
  if (answer == QMessageBox::Cancel) return false;
  // A failed save returns false, so the close or the opening of another folder is called off and
  // the edits stay.
  if (answer == QMessageBox::Save) return Save();
  // Discarding removes the recovery file, so the next start does not offer the discarded edits
  // back.
  document_->DiscardUnsavedEdits();
  return true;
}

bool StudioWindow::OpenFolder(const QString& folder) {
  // Unsaved edits are settled before the new path is even checked, so cancelling leaves everything
  // as it was.
  if (!SettleUnsaved()) return false;
  // An absolute path keeps the recovery file and the recent list the same for a folder however it
  // was given.
  QString path = QDir(folder).absolutePath();
  if (!QFileInfo(path).isDir()) {
    QMessageBox::warning(this, "Open Data Folder", path + " is not a folder.");
    return false;
  }
  document_->Open(path);
  setWindowTitle("Korvane Studio - " + path + "[*]");
  setWindowModified(false);
  RememberFolder(path);
  RefreshContents();
  // The checker runs on the files on disk, so it reflects the folder as saved.
  RunChecker();
  const Campaign& campaign = document_->campaign();
  if (!campaign.catalogue) {
    statusBar()->showMessage("The catalogue cannot be read: " +
                             Q(campaign.catalogue_error));
  } else {
    statusBar()->showMessage(QString("%1 levels.").arg(campaign.levels.size()));
  }
  // Selecting the first level fills the form and the painter.
  if (!campaign.levels.empty()) SelectLevel(0);
  // Asked with the folder in view.
  if (QStringList left = document_->UnsavedEditsLeft(); !left.isEmpty()) {
    // Yes brings the edits back as one undoable edit; No keeps only what the campaign itself now
    // differs by.
    if (ask_restore_(left)) {
      document_->RestoreUnsavedEdits();
      statusBar()->showMessage(
          "The unsaved edits are back; Edit > Undo "
          "takes them away again.");
    } else {
      document_->ForgetUnsavedEdits();
    }
  }
  // The folder stays open even when false: the catalogue simply could not be read.
  return campaign.catalogue.has_value();
}

bool StudioWindow::Save() {
  if (!document_->IsOpen()) return false;
  try {
    QStringList written = document_->Save();
    statusBar()->showMessage(written.isEmpty()
                                 ? QString("Nothing to save.")
                                 : "Saved " + written.join(", ") + ".");
  } catch (const DataError& e) {
    QMessageBox::warning(this, "Save", Q(e.what()));
    return false;
  } catch (const FileError& e) {
    QMessageBox::warning(this, "Save", Q(e.what()));
    return false;
  }
  // The checker reruns because the folder on disk has just changed.
  RunChecker();
  return true;
}

void StudioWindow::closeEvent(QCloseEvent* event) {
  // Closing waits on the same question as opening another folder.
  if (SettleUnsaved()) {
    event->accept();
  } else {
    event->ignore();
  }
}

// The current level is the form's, which can differ from the table's row while signals are
// blocked.
int StudioWindow::CurrentLevel() const { return form_->level(); }

void StudioWindow::SelectLevel(int index) {
  // The form is also set directly because setCurrentCell sends no signal when the row does not
  // change.
  levels_->setCurrentCell(index, 1);
  form_->SetLevel(index);
}

void StudioWindow::AddLevel() {
  Campaign after = document_->campaign();
  if (!after.catalogue) return;
  // The new level copies the last readable level, or nothing when none can be read.
  const LevelData* model = nullptr;
  for (auto it = after.levels.rbegin(); it != after.levels.rend(); ++it) {
    if (it->data) {
      model = &*it->data;
      break;
    }
  }
  CampaignLevel level;
  // The number is one past the count: with 3 levels the new one is numbered 4.
  level.data = NewLevel(static_cast<int>(after.levels.size()) + 1, model);
  after.levels.push_back(std::move(level));
  SyncLevelCount(&after);
  document_->Edit(after, "Add Level");
  SelectLevel(static_cast<int>(after.levels.size()) - 1);
}

void StudioWindow::DuplicateLevel() {
  int index = CurrentLevel();
  Campaign after = document_->campaign();
  if (!after.catalogue || index < 0 ||
      index >= static_cast<int>(after.levels.size())) {
    return;
  }
  // The copy goes right after the original and becomes the selection.
  after.levels.insert(after.levels.begin() + index + 1, after.levels[index]);
  SyncLevelCount(&after);
  document_->Edit(after, "Duplicate Level");
  SelectLevel(index + 1);
}

void StudioWindow::RemoveLevel() {
  int index = CurrentLevel();
  Campaign after = document_->campaign();
  if (!after.catalogue || index < 0 ||
      index >= static_cast<int>(after.levels.size())) {
    return;
  }
  after.levels.erase(after.levels.begin() + index);
  SyncLevelCount(&after);
  document_->Edit(after, "Remove Level");
  // The level now at the same place is selected, or the new last one; with none left the index is
  // -1.
  SelectLevel(std::min(index, static_cast<int>(after.levels.size()) - 1));
}

void StudioWindow::MoveLevel(int by) {
  int index = CurrentLevel();
  int to = index + by;
  Campaign after = document_->campaign();
  // Moving off either end does nothing: index 0 with by -1 gives to -1 and returns.
  if (index < 0 || to < 0 || to >= static_cast<int>(after.levels.size())) {
    return;
  }
  std::swap(after.levels[index], after.levels[to]);
  document_->Edit(after, by < 0 ? "Move Level Up" : "Move Level Down");
  SelectLevel(to);
}

// The first line that cannot be written is shown in the status bar and no edit is made, so the box
// keeps the text while the campaign keeps its old ending.
void StudioWindow::EndingEdited() {
  const Campaign& campaign = document_->campaign();
  if (!campaign.catalogue) return;
  std::vector<std::string> lines;
  // An empty box gives no lines at all rather than one empty line.
  if (!ending_->toPlainText().isEmpty()) {
    for (const QString& line : ending_->toPlainText().split('\n')) {
      lines.push_back(line.toStdString());
      std::string why =
          DataWriter::Unwritable(lines.back(), DataWriter::Quote::kAlways);
      if (!why.empty()) {
        statusBar()->showMessage("The ending: " + Q(why));
        return;
      }
    }
  }
  // Too many lines also leave the campaign unchanged.
  if (lines.size() > kMaxEndTextItems) {
    statusBar()->showMessage("The ending: at most 100 lines.");
    return;
  }
  // When the lines match, no edit is made, so a refresh echo or the same text adds nothing to the
  // undo stack.
  if (lines == campaign.catalogue->end_text_items) return;
  Campaign after = campaign;
  after.catalogue->end_text_items = lines;
  // EndText joins the lines with nothing between them: "The war " and "is over." give "The war is
  // over.".
  after.catalogue->EndText.clear();
  for (const std::string& line : lines) after.catalogue->EndText += line;
  // Edits with the same merge key in a row undo as one, so a run of typing is one undo step.
  document_->Edit(after, "Edit Ending", kEndingMergeKey);
}

void StudioWindow::RefreshCampaign() {
  const Campaign& campaign = document_->campaign();
  {
    QStringList lines;
    if (campaign.catalogue) {
      for (const std::string& line : campaign.catalogue->end_text_items) {
        lines << Q(line);
      }
    }
    ending_->setEnabled(campaign.catalogue.has_value());
    // The text is set only when it differs, which keeps the cursor while typing; the blocker stops
    // this from making an edit.
    if (ending_->toPlainText() != lines.join('\n')) {
      QSignalBlocker block(ending_);
      ending_->setPlainText(lines.join('\n'));
    }
  }
  for (QAction* action : level_actions_) {
    action->setEnabled(campaign.catalogue.has_value());
  }
  save_->setEnabled(document_->IsOpen());
  // Blocked so that changing the rows here does not reach the form or the painter.
  QSignalBlocker block(levels_);
  int current = levels_->currentRow();
  // Rows are added or dropped to match the levels, and existing items are reused.
  levels_->setRowCount(static_cast<int>(campaign.levels.size()));
  for (std::size_t i = 0; i < campaign.levels.size(); ++i) {
    const CampaignLevel& level = campaign.levels[i];
    int row = static_cast<int>(i);
    QStringList cells;
    cells << QString::number(row + 1);
    if (level.data) {
      const LevelData& d = *level.data;
      cells << Q(d.LevelTitle) << Q(d.BoardFileName)
            << "$" + QString::number(d.BudgetAmount)
            << QString::number(d.WeekLimit) << GoalsText(d);
    } else {
      // An unreadable level shows its error in the last column, with the other columns left empty.
      cells << "(cannot be read)"
            << ""
            << ""
            << "" << Q(level.error);
    }
    for (int c = 0; c < cells.size(); ++c) {
      QTableWidgetItem* item = levels_->item(row, c);
      if (item == nullptr) {
        levels_->setItem(row, c, new QTableWidgetItem(cells[c]));
      } else {
        item->setText(cells[c]);
      }
      // Unreadable levels show in red; readable ones are reset to the normal text colour, since
      // items are reused.
      levels_->item(row, c)->setForeground(level.data
                                               ? palette().color(QPalette::Text)
                                               : QColor(0xb0, 0x00, 0x20));
    }
  }
  // The old row is chosen again only while it still exists, as when the last level was removed.
  if (current >= 0 && current < levels_->rowCount()) {
    levels_->setCurrentCell(current, 1);
  }
  levels_->resizeColumnsToContents();
}

void StudioWindow::RefreshContents() {
  // Boards, ground types and facilities are read from disk here, when the folder is opened.
  contents_ = ReadFolderContents(document_->data_folder());
  Fill(boards_, contents_.boards);
  Fill(ground_, contents_.ground);
  Fill(facilities_, contents_.facilities);
  QStringList boards;
  for (const FolderEntry& e : contents_.boards) boards << Q(e.file);
  QStringList facilities;
  for (const FolderEntry& e : contents_.facilities) facilities << Q(e.file);
  // The form offers the file names just read as its board and facility choices.
  form_->SetChoices(boards, facilities);
}

void StudioWindow::RunChecker() {
  findings_->clear();
  const Campaign& campaign = document_->campaign();
  // The catalogue error comes first, since the checker runs on the files on disk.
  if (!campaign.catalogue_error.empty()) {
    findings_->addItem(Q(campaign.catalogue_error));
  }
  FindingList found = DataChecker(document_->data_folder()).Run();
  for (const Finding& finding : found.findings()) {
    auto* item = new QListWidgetItem(Q(finding.Text()));
    if (finding.severity == Severity::kError) {
      item->setForeground(QColor(0xb0, 0x00, 0x20));
    }
    findings_->addItem(item);
  }
  // One gives "1 error", three give "3 errors".
  auto count = [](int n, const char* what) {
    return QString("%1 %2%3").arg(n).arg(what).arg(n == 1 ? "" : "s");
  };
  findings_->addItem("The folder as saved: " + count(found.errors(), "error") +
                     ", " + count(found.warnings(), "warning") + ".");
}

void StudioWindow::RememberFolder(const QString& folder) {
  QSettings settings;
  QStringList recent = settings.value(kRecentKey).toStringList();
  // Removing before prepending moves a folder already listed to the front, with no duplicate.
  recent.removeAll(folder);
  recent.prepend(folder);
  while (recent.size() > kMaxRecent) recent.removeLast();
  settings.setValue(kRecentKey, recent);
  RefreshRecent();
}

void StudioWindow::RefreshRecent() {
  recent_->clear();
  QStringList recent = QSettings().value(kRecentKey).toStringList();
  for (const QString& folder : recent) {
    // Each action holds its own folder; opening it still asks about unsaved edits first.
    recent_->addAction(folder, this, [this, folder] { OpenFolder(folder); });
  }
  // The menu is disabled while the list is empty.
  recent_->setEnabled(!recent.isEmpty());
}

}  // namespace korvane
