// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Korvane Studio driven as a level writer drives it: a folder opened and
// saved untouched stays as it was, every kind of edit undoes to the same
// files, a level made in the form passes the checker and plays, a board
// painted with every tool reads back in the game, and a damaged file shows
// its fault while the rest stays editable.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "board/board_file.h"
#include "board_canvas.h"
#include "board_painter.h"
#include "check/data_checker.h"
#include "ground_form.h"
#include "host/data_reader.h"
#include "level_form.h"
#include "plan/plan.h"
#include "recovery_file.h"
#include "sim/level_simulator.h"
#include "studio_document.h"
#include "studio_window.h"
#include "support/read_file.h"
#include "support/temp_folder.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// The recent folders go to a settings file of the tests' own.
const bool kTestSettings = [] {
  // Set while the test program starts, before any test makes a window.
  QStandardPaths::setTestModeEnabled(true);
  return true;
}();

// A copy of the bundled data whose files all carry one old time.
class DataCopy {
 public:
  // Copies the bundled data into a fresh temporary folder as "data" and backdates every file to
  // kOld. A file the studio rewrites then shows in State() by its new time, even when its bytes
  // are the same.
  DataCopy() : folder_("korvane-studio") {
    fs::copy(KORVANE_SOURCE_DATA, path(), fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(path())) {
      if (entry.is_regular_file()) fs::last_write_time(entry.path(), kOld);
    }
  }
  // Forgets the recovery record kept for this folder when the copy goes.
  ~DataCopy() { RecoveryFile(qpath()).Forget(); }
  fs::path path() const { return folder_.path() / "data"; }
  QString qpath() const { return QString::fromStdString(path().string()); }

  // Every file's bytes and time, by name.
  std::map<std::string, std::pair<std::string, fs::file_time_type>> State()
      const {
    // Keyed by path relative to the copy, with the time beside the bytes, so two states are equal
    // only if no file was added, removed, changed or even rewritten.
    std::map<std::string, std::pair<std::string, fs::file_time_type>> state;
    for (const auto& entry : fs::recursive_directory_iterator(path())) {
      if (!entry.is_regular_file()) continue;
      state[fs::relative(entry.path(), path()).string()] = {
          ReadFile(entry.path()), fs::last_write_time(entry.path())};
    }
    return state;
  }

  // Four hundred days (24 × 400 hours) before the program started. Being static inline, one value
  // is shared by every copy and by the damaged-level test.
  static inline const fs::file_time_type kOld =
      fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);

 private:
  TempFolder folder_;
};

// Presses the mouse on the painter's board at the first square, moves it
// over the others in turn and lets go on the last.
void Drag(BoardPainter& painter, std::vector<std::pair<int, int>> squares) {
  // sendEvent delivers each event to the canvas at once, so each one is handled before the next is
  // sent and no event loop has to run.
  BoardCanvas* canvas = painter.canvas();
  auto send = [canvas](QEvent::Type type, std::pair<int, int> at,
                       Qt::MouseButton button, Qt::MouseButtons buttons) {
    // The centre of the square in the canvas's own coordinates, so the event lands on that square.
    QPointF point = canvas->CentreOf(at.first, at.second);
    QMouseEvent event(type, point, canvas->mapToGlobal(point), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &event);
  };
  // Press and release name the left button as the one that changed; moves name none and only
  // report it held, which makes them a drag rather than a hover.
  send(QEvent::MouseButtonPress, squares.front(), Qt::LeftButton,
       Qt::LeftButton);
  // A list of one square sends no move, only a press and a release on it: a click.
  for (std::size_t i = 1; i < squares.size(); ++i) {
    send(QEvent::MouseMove, squares[i], Qt::NoButton, Qt::LeftButton);
  }
  send(QEvent::MouseButtonRelease, squares.back(), Qt::LeftButton,
       Qt::NoButton);
}

// Always works on the crossroads board, with the tool and ground set before the drag.
void Paint(StudioWindow& window, BoardPainter::Tool tool,
           const std::string& ground,
           std::vector<std::pair<int, int>> squares) {
  BoardPainter& painter = *window.painter();
  painter.SelectBoard("boards\\crossroads.brd");
  painter.SetTool(tool);
  painter.SetGround(ground);
  Drag(painter, std::move(squares));
}

TEST(StudioTest, OpeningAndSavingWithoutEditsLeavesEveryFileAsItWas) {
  DataCopy data;
  auto before = data.State();
  StudioWindow window;
  ASSERT_TRUE(window.OpenFolder(data.qpath()));
  // The bundled campaign has eight levels, each with a row in the level list.
  EXPECT_EQ(window.document()->campaign().levels.size(), 8u);
  EXPECT_EQ(window.levels()->rowCount(), 8);
  EXPECT_TRUE(window.document()->ChangedFiles().isEmpty());
  // The document's Save comes back with an empty list and the window's Save succeeds, yet State()
  // must match to the file times, so neither rewrote anything.
  EXPECT_TRUE(window.document()->Save().isEmpty());
  EXPECT_TRUE(window.Save());
  EXPECT_EQ(data.State(), before);
  EXPECT_FALSE(window.isWindowModified());
}

// One edit made on an open window, named so a failing case can be traced.
struct EditCase {
  const char* name;
  std::function<void(StudioWindow&)> edit;
};

TEST(StudioTest, UndoOfEachKindOfEditGivesBackTheFiles) {
  // Sets the text of a cell that already holds an item; the edit must reach the campaign through
  // the table alone.
  auto cell = [](QTableWidget* table, int row, int column, const char* text) {
    table->item(row, column)->setText(text);
  };
  const EditCase kCases[] = {
      {"typing a title",
       [](StudioWindow& w) {
         // Nine key presses, which the undo count below requires to make a single edit.
         QTest::keyClicks(w.form()->title_edit(), " at Night");
       }},
      {"a briefing line",
       [](StudioWindow& w) {
         w.form()->briefing_edit()->appendPlainText("A new line.");
       }},
      {"the budget",
       [](StudioWindow& w) { w.form()->budget_box()->setValue(4321); }},
      {"the board",
       [](StudioWindow& w) {
         w.form()->board_box()->setCurrentText("boards\\truckstop.brd");
       }},
      {"a goal's threshold",
       [&](StudioWindow& w) { cell(w.form()->goals_table(), 0, 1, "275.5"); }},
      {"a goal added", [](StudioWindow& w) { w.form()->AddGoal(); }},
      {"a goal removed",
       [](StudioWindow& w) {
         w.form()->goals_table()->setCurrentCell(0, 0);
         w.form()->RemoveGoal();
       }},
      {"a facility's price",
       [&](StudioWindow& w) {
         cell(w.form()->facilities_table(), 1, 1, "650");
       }},
      {"a facility's repeat factor",
       [&](StudioWindow& w) {
         cell(w.form()->facilities_table(), 0, 6, "-0.5");
       }},
      {"a facility added", [](StudioWindow& w) { w.form()->AddFacility(); }},
      {"a facility removed",
       [](StudioWindow& w) {
         w.form()->facilities_table()->setCurrentCell(0, 0);
         w.form()->RemoveFacility();
       }},
      {"a facility moved",
       [](StudioWindow& w) {
         w.form()->facilities_table()->setCurrentCell(0, 0);
         w.form()->MoveFacility(1);
       }},
      {"the campaign's ending",
       [](StudioWindow& w) { w.ending()->appendPlainText("The end."); }},
      {"a level added", [](StudioWindow& w) { w.AddLevel(); }},
      {"a level duplicated", [](StudioWindow& w) { w.DuplicateLevel(); }},
      {"a level removed", [](StudioWindow& w) { w.RemoveLevel(); }},
      {"a level moved", [](StudioWindow& w) { w.MoveLevel(1); }},
      {"a brush stroke",
       [](StudioWindow& w) {
         // A drag over three squares is one stroke and must make one undo entry.
         Paint(w, BoardPainter::Tool::kBrush, "squares\\pond.sq",
               {{1, 1}, {1, 2}, {2, 2}});
       }},
      {"a rectangle",
       [](StudioWindow& w) {
         Paint(w, BoardPainter::Tool::kRectangle, "squares\\lot.sq",
               {{5, 10}, {6, 12}});
       }},
      {"a ground type's name",
       [](StudioWindow& w) {
         w.ground_form()->SelectGround("squares\\lot.sq");
         QTest::keyClicks(w.ground_form()->name_edit(), " Paved");
       }},
      {"what a ground type holds",
       [](StudioWindow& w) {
         w.ground_form()->SelectGround("squares\\forecourt.sq");
         QTest::keyClicks(w.ground_form()->holds_edit(), ", \"Motel\"");
       }},
      {"a ground type added",
       [](StudioWindow& w) { w.ground_form()->AddGround(); }},
      {"a fill",
       [](StudioWindow& w) {
         // One square: a fill is a click.
         Paint(w, BoardPainter::Tool::kFill, "squares\\pond.sq", {{1, 1}});
       }},
  };
  // One copy serves every case: nothing is saved, so each case opens the same files.
  DataCopy data;
  for (const EditCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // A fresh window per case, so its undo stack starts empty and holds only this case's edit.
    StudioWindow window;
    ASSERT_TRUE(window.OpenFolder(data.qpath()));
    window.SelectLevel(0);
    StudioDocument& document = *window.document();
    auto before = document.campaign().Files();
    c.edit(window);
    auto after = document.campaign().Files();
    // Each case must change some file's text, or the undo checks below prove nothing.
    EXPECT_NE(after, before);
    EXPECT_EQ(document.undo_stack()->count(), 1);  // one edit, one undo
    EXPECT_TRUE(window.isWindowModified());
    // Undo must give back every file's exact text and clear both the changed list and the window's
    // modified mark. Redo must then bring back the text the edit made.
    document.undo_stack()->undo();
    EXPECT_EQ(document.campaign().Files(), before);
    EXPECT_TRUE(document.ChangedFiles().isEmpty());
    EXPECT_FALSE(window.isWindowModified());
    document.undo_stack()->redo();
    EXPECT_EQ(document.campaign().Files(), after);
    document.undo_stack()->undo();
  }
}

// The undo keys undo the last edit of the campaign wherever the focus is,
// not a field's private history of its own text.
TEST(StudioTest, TheUndoKeysInAFieldUndoTheLastEdit) {
  DataCopy data;
  StudioWindow window;
  ASSERT_TRUE(window.OpenFolder(data.qpath()));
  // Shown and active, so the key presses below are handled as the window's shortcuts.
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto before = window.document()->campaign().Files();
  QLineEdit* title = window.form()->title_edit();
  title->setFocus();
  QTest::keyClicks(title, "!!");
  auto after = window.document()->campaign().Files();
  ASSERT_NE(after, before);
  QSpinBox* budget = window.form()->budget_box();
  budget->setFocus();
  // The budget box had no edit of its own, yet Ctrl+Z there undoes the title typed in another
  // field.
  QTest::keyClick(budget, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window.document()->campaign().Files(), before);
  EXPECT_EQ(title->text().toStdString(), "Level 1: The Lay-By");
  // Ctrl+Shift+Z redoes. The stack still holds one entry, the two typed characters counting as one
  // edit.
  QTest::keyClick(budget, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(window.document()->campaign().Files(), after);
  EXPECT_EQ(window.document()->undo_stack()->count(), 1);
}

TEST(StudioTest, ALevelMadeInTheFormPassesTheCheckerAndIsWon) {
  DataCopy data;
  StudioWindow window;
  ASSERT_TRUE(window.OpenFolder(data.qpath()));
  window.AddLevel();  // a copy of level 8's settings
  ASSERT_EQ(window.levels()->rowCount(), 9);
  LevelForm& form = *window.form();
  // The new level is the ninth, at index 8 counting from 0; the simulation below names it 9.
  ASSERT_EQ(form.level(), 8);
  // Everything is selected so the typing replaces the copied title.
  form.title_edit()->selectAll();
  QTest::keyClicks(form.title_edit(), "Level 9: Night Shift");
  form.briefing_edit()->setPlainText("Open late. \nSell snacks and fuel.");
  form.findChild<QPlainTextEdit*>("goal_text")
      ->setPlainText("Take more than $150 in a week.");
  form.board_box()->setCurrentText("boards\\layby.brd");
  // Removing row 1 until one row is left keeps the first goal, which is then rewritten.
  while (form.goals_table()->rowCount() > 1) {
    form.goals_table()->setCurrentCell(1, 0);
    form.RemoveGoal();
  }
  form.goals_table()->item(0, 0)->setText("Income");
  form.goals_table()->item(0, 1)->setText("150");
  QTableWidget* facilities = form.facilities_table();
  // In the same way the list is cut down to its first two facilities, which must be the snack cart
  // and the pumps.
  while (facilities->rowCount() > 2) {
    facilities->setCurrentCell(2, 0);
    form.RemoveFacility();
  }
  ASSERT_EQ(facilities->item(0, 0)->text(), "comps\\snack.cmp");
  ASSERT_EQ(facilities->item(1, 0)->text(), "comps\\pumps.cmp");
  form.budget_box()->setValue(2000);
  form.findChild<QSpinBox*>("week_limit")->setValue(12);
  ASSERT_TRUE(window.Save());

  // The briefing text is split at its newline into two quoted lines, the first keeping its
  // trailing space.
  EXPECT_EQ(ReadFile(data.path() / "levels" / "lev9.lts"),
            "\"Korvane 5 campaign\"\n\"Level 8 of 8\"\nboards\\layby.brd\n"
            "\"Level 9: Night Shift\"\n2\n\"Open late. \"\n"
            "\"Sell snacks and fuel.\"\n1\n"
            "\"Take more than $150 in a week.\"\n"
            "26, 20, 40, 18\n2\n"
            "comps\\snack.cmp, 300, 2, 0, 1, 2, -0.3\n"
            "comps\\pumps.cmp, 600, 0, 1, 6, 0, -0.25\n"
            "2000\n1\nIncome, 150\n12\n8\n");
  // The checker reads the saved folder by itself, apart from the studio.
  FindingList findings = DataChecker(DataFolder(data.path())).Run();
  EXPECT_EQ(findings.errors(), 0);
  // After a save, the findings list ends with a summary of the checker's run on the saved folder.
  EXPECT_EQ(window.findings()
                ->item(window.findings()->count() - 1)
                ->text()
                .toStdString(),
            "The folder as saved: 0 errors, 0 warnings.");

  SimOptions options;
  options.data = data.path();
  options.level = 9;
  options.plan = ParsePlan(
      "1 build \"Snack Cart\" 2 3\n1 build \"Fuel Pumps\" 6 3\n"
      "1 build \"Snack Cart\" 5 8\n",
      "plan");
  std::ostringstream out;
  SimResult result = RunLevel(options, out);
  // The simulator's output is printed only when a check fails, to trace the run.
  EXPECT_EQ(result.outcome, SimOutcome::kWon) << out.str();
  EXPECT_EQ(result.refused, 0) << out.str();
}

TEST(StudioTest, ABoardPaintedWithEachToolReadsBackInTheGameAndChecks) {
  DataCopy data;
  // Meadow with a strip of verge across row 8: the meadow above the strip
  // meets the meadow below it only across the top and bottom edges.
  std::vector<std::vector<int16_t>> expected(15, std::vector<int16_t>(15, 1));
  expected[7].assign(15, 2);
  // A title, the Squares section and the type count and types, then 15 rows of 15 comma-separated
  // type indexes.
  std::string text =
      "\"Patch\"\nSquares\n2\n1, squares\\meadow.sq\n"
      "2, squares\\verge.sq\n";
  for (const auto& row : expected) {
    for (int column = 0; column < 15; ++column) {
      // The last value of a row ends it with a newline instead of a comma.
      text += std::to_string(row[column]) + (column < 14 ? "," : "\n");
    }
  }
  { std::ofstream(data.path() / "boards" / "patch.brd") << text; }

  StudioWindow window;
  ASSERT_TRUE(window.OpenFolder(data.qpath()));
  window.SelectLevel(0);
  // Choosing the board for level 1 is itself an edit, the first of the five counted below.
  window.form()->board_box()->setCurrentText("boards\\patch.brd");
  BoardPainter& painter = *window.painter();
  painter.SelectBoard("boards\\patch.brd");
  using Tool = BoardPainter::Tool;
  // Ground the board does not list yet joins its list.
  painter.SetTool(Tool::kBrush);
  // The patch board does not list lot, so the first stroke lists it as type 3. The jump from (2,2)
  // to (2,4) also paints (2,3).
  painter.SetGround("squares\\lot.sq");
  // A brush faster than the squares paints the squares it jumps.
  Drag(painter, {{2, 2}, {2, 4}, {3, 4}});
  // The rectangle runs to where the mouse is let go.
  painter.SetTool(Tool::kRectangle);
  painter.SetGround("squares\\pond.sq");
  // Pressed at (12,14), moved over (14,15) and let go at (11,13). The rectangle spans rows 11 to
  // 12 and columns 13 to 14, with pond joining as type 4.
  Drag(painter, {{12, 14}, {14, 15}, {11, 13}});
  painter.SetTool(Tool::kPick);
  // A pick is a click that reads the ground under it into the painter.
  Drag(painter, {{8, 5}});
  EXPECT_EQ(painter.ground(), "squares\\verge.sq");
  painter.SetTool(Tool::kFill);
  Drag(painter, {{2, 3}});  // the lot painted above becomes verge
  // The empty ground paints 0.
  painter.SetGround("");
  Drag(painter, {{1, 1}});  // all the meadow, across the wrap
  // The board chosen for level 1 and four paintings: a pick is no edit.
  EXPECT_EQ(window.document()->undo_stack()->count(), 5);
  ASSERT_TRUE(window.Save());

  // The four brush squares, (2,3) among them, which the fill on lot turned to verge, 2.
  for (auto [row, column] : {std::pair{2, 2}, {2, 3}, {2, 4}, {3, 4}}) {
    expected[row - 1][column - 1] = 2;
  }
  // The rectangle's four squares, holding pond as type 4.
  for (int row = 11; row <= 12; ++row) {
    for (int column = 13; column <= 14; ++column) {
      expected[row - 1][column - 1] = 4;
    }
  }
  // Done last, so the only 1s left are the meadow squares the final fill cleared to 0. The verge
  // row never held meadow.
  for (auto& row : expected) {
    for (int16_t& value : row) {
      if (value == 1) value = 0;
    }
  }
  DataReader reader =
      DataReader::Open(DataFolder(data.path()), "boards\\patch.brd");
  BoardFile board = BoardFile::Read(reader);
  std::vector<std::string> types;
  for (const BoardFile::TypeEntry& type : board.types) {
    types.push_back(type.file);
  }
  // Lot stays listed though no square holds it after the fill, so square_count stays 4.
  EXPECT_EQ(types,
            (std::vector<std::string>{"squares\\meadow.sq", "squares\\verge.sq",
                                      "squares\\lot.sq", "squares\\pond.sq"}));
  EXPECT_EQ(board.square_count, 4);
  std::vector<std::vector<int16_t>> painted;
  for (const auto& row : board.squares)
    painted.emplace_back(row.begin(), row.end());
  EXPECT_EQ(painted, expected);
  FindingList findings = DataChecker(DataFolder(data.path())).Run();
  EXPECT_EQ(findings.errors(), 0);
}

TEST(StudioTest, AGroundTypeAddedInTheFormIsPaintedAndReadBack) {
  DataCopy data;
  StudioWindow window;
  ASSERT_TRUE(window.OpenFolder(data.qpath()));
  GroundForm& form = *window.ground_form();
  // The added type takes the file name checked here, which the painter then uses.
  form.AddGround();
  ASSERT_EQ(form.ground(), "squares\\ground1.sq");
  // Selecting all first makes the typing replace the field's text.
  form.name_edit()->selectAll();
  QTest::keyClicks(form.name_edit(), "Gravel");
  form.picture_edit()->selectAll();
  QTest::keyClicks(form.picture_edit(), "squares\\lot.bmp");
  // The first name is typed bare; the file below holds it quoted.
  QTest::keyClicks(form.holds_edit(), "Snack Cart, \"Fuel Pumps\"");
  // Naming the facilities lists them; no count to set by hand.
  EXPECT_EQ(form.holds_box()->currentIndex(), 2);

  window.SelectLevel(0);  // the lay-by
  BoardPainter& painter = *window.painter();
  // Selecting level 1 moves the painter to that level's board.
  ASSERT_EQ(painter.board(), "boards\\layby.brd");
  painter.SetTool(BoardPainter::Tool::kBrush);
  // The lay-by lists eight types, so the new ground joins as 9, as the read-back shows.
  painter.SetGround("squares\\ground1.sq");
  ASSERT_EQ(painter.ground(), "squares\\ground1.sq");
  Drag(painter, {{8, 2}, {8, 3}});
  ASSERT_TRUE(window.Save());

  // The count 2 follows the two names typed; none was set by hand.
  EXPECT_EQ(ReadFile(data.path() / "squares" / "ground1.sq"),
            "Gravel\nsquares\\lot.bmp\nHolds\n2\n"
            "\"Snack Cart\", \"Fuel Pumps\"\nAlso\n0\n");
  DataReader reader =
      DataReader::Open(DataFolder(data.path()), "boards\\layby.brd");
  BoardFile board = BoardFile::Read(reader);
  ASSERT_EQ(board.types.size(), 9u);
  EXPECT_EQ(board.types[8].file, "squares\\ground1.sq");
  EXPECT_EQ(board.Square(8, 2), 9);
  EXPECT_EQ(board.Square(8, 3), 9);
  FindingList findings = DataChecker(DataFolder(data.path())).Run();
  EXPECT_EQ(findings.errors(), 0);
}

TEST(StudioTest, EditsOfAKilledStudioAreOfferedBackOnTheNextStart) {
  DataCopy data;
  auto on_disk = data.State();
  std::map<std::string, std::string> edited;
  {
    // Level 2's title, a ninth level and its budget: three edits, none saved.
    StudioWindow window;
    ASSERT_TRUE(window.OpenFolder(data.qpath()));
    window.SelectLevel(1);
    QTest::keyClicks(window.form()->title_edit(), " Again");
    window.AddLevel();
    window.form()->budget_box()->setValue(777);
    edited = window.document()->campaign().Files();
    // The window goes without closing, as when the studio is killed.
  }
  // Nothing reaches the data files without a save.
  EXPECT_EQ(data.State(), on_disk);

  QStringList asked;
  // Each restart makes a new window whose restore question is answered by the lambda, which
  // records the file names offered. The lambda is set before OpenFolder, which is where the
  // question is asked.
  auto restart = [&](bool take) {
    auto window = std::make_unique<StudioWindow>();
    window->SetRestoreQuestion([&asked, take](const QStringList& names) {
      asked = names;
      return take;
    });
    EXPECT_TRUE(window->OpenFolder(data.qpath()));
    return window;
  };
  {
    auto window = restart(true);
    // The files the three edits touched: level 2, the new level 9 and levinfo.
    EXPECT_EQ(asked,
              QStringList({"levels\\lev2.lts", "levels\\lev9.lts", "levinfo"}));
    EXPECT_EQ(window->document()->campaign().Files(), edited);
    EXPECT_TRUE(window->isWindowModified());
    window->document()->undo_stack()->undo();  // the restoring undoes
    EXPECT_TRUE(window->document()->ChangedFiles().isEmpty());
    window->document()->undo_stack()->redo();
  }
  {
    // Still offered: nothing was saved or thrown away.
    asked.clear();
    auto window = restart(false);
    EXPECT_EQ(asked.size(), 3);
    EXPECT_TRUE(window->document()->ChangedFiles().isEmpty());
  }
  asked.clear();
  // The window is dropped at once; only whether it asked matters.
  restart(false);
  EXPECT_TRUE(asked.isEmpty());  // refused once, forgotten
  EXPECT_EQ(data.State(), on_disk);
}

TEST(StudioTest, ADamagedLevelShowsItsFaultAndTheRestStaysEditable) {
  DataCopy data;
  fs::path lev3 = data.path() / "levels" / "lev3.lts";
  std::string damaged = ReadFile(lev3);
  damaged.replace(damaged.find("\n4\n"), 3, "\nfour\n");
  { std::ofstream(lev3, std::ios::binary) << damaged; }
  // Backdated again, so the damaged file carries the same time as the rest.
  fs::last_write_time(lev3, DataCopy::kOld);

  StudioWindow window;
  ASSERT_TRUE(window.OpenFolder(data.qpath()));
  const Campaign& campaign = window.document()->campaign();
  ASSERT_EQ(campaign.levels.size(), 8u);
  // The damaged level keeps its place in the list but holds no data.
  EXPECT_FALSE(campaign.levels[2].data.has_value());
  const std::string expected =
      "levels\\lev3.lts:5: error: expected a whole number for the number of "
      "briefing lines, found \"four\"";
  QStringList shown;
  for (int i = 0; i < window.findings()->count(); ++i) {
    shown << window.findings()->item(i)->text();
  }
  EXPECT_TRUE(shown.contains(QString::fromStdString(expected)))
      << shown.join('\n').toStdString();
  window.SelectLevel(2);
  EXPECT_FALSE(window.form()->damaged_note()->isHidden());
  EXPECT_TRUE(window.form()->damaged_note()->text().contains("lev3.lts"));
  // The form shows the fault and locks its fields instead of showing values it could not read.
  EXPECT_FALSE(window.form()->fields()->isEnabled());
  EXPECT_TRUE(window.form()->title_edit()->text().isEmpty());
  // The list was gathered after opening, so its last line is the summary of the folder as found.
  EXPECT_EQ(shown.last().toStdString(),
            "The folder as saved: 1 error, 0 warnings.");

  // The level after it moves up: the damaged file's bytes move with it.
  window.SelectLevel(3);
  EXPECT_TRUE(window.form()->fields()->isEnabled());
  QTest::keyClicks(window.form()->title_edit(), "!");
  // Level 4 moves above the damaged level 3, so the two swap files on save.
  window.MoveLevel(-1);
  ASSERT_TRUE(window.Save());
  // The damaged bytes are written back unchanged as lev4.lts, while lev3.lts now holds the edited
  // level 4.
  EXPECT_EQ(ReadFile(data.path() / "levels" / "lev4.lts"), damaged);
  // A reader built straight from a name and text reads the saved lev3 file without opening a
  // folder.
  DataReader reader("lev3.lts", ReadFile(lev3));
  EXPECT_EQ(ReadLevelFile(reader).LevelTitle, "Level 4: Room for the Night!");
}

}  // namespace
}  // namespace korvane
