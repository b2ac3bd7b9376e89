// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game played by keys alone, through the window: the board's cursor,
// the picks, the builds, the level's end and the passcodes kept; and every
// menu item reached by a mnemonic of its own.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "board/view/game_grid.h"
#include "components/view/comp_bar.h"
#include "game/passcode.h"
#include "game/view/korvane.h"
#include "game_window_env.h"
#include "host/twips.h"
#include "main_menus.h"
#include "refusal_notice.h"

namespace korvane {
namespace {

using Keys = std::vector<Qt::Key>;

// Presses `keys` where the keyboard's focus would take them in `window`.
void Type(QWidget& window, const Keys& keys) {
  for (Qt::Key key : keys) {
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(target, key);
  }
}

// The square the cursor's frame stands on, (0, 0) while it is hidden.
std::pair<int, int> CursorSquare(Korvane& game) {
  auto* frame = game.GameGrid1()->findChild<QFrame*>("BoardCursor");
  if (frame == nullptr || frame->isHidden()) return {0, 0};
  const int size = Px(game.GameGrid1()->SquareSize());
  return {frame->y() / size + 1, frame->x() / size + 1};
}

// Level 1 is won by keys alone: the briefing closed with Return, the
// facilities picked with the digits and built with Return where the arrows
// put the cursor, the level's end answered with Return. Its passcode is
// kept and shown again in Game > Passcodes.
TEST(KeyboardTest, LevelOneIsWonByKeysAlone) {
  Window w(KORVANE_SOURCE_DATA);
  Korvane& game = w.game();
  w.host_.SetDefaultDialogAnswer(
      [](QDialog& dialog) { Type(dialog, {Qt::Key_Return}); });
  // The keys of each week, as a player types them: Fuel Pumps (2) on the
  // forecourt and Snack Carts (1) on the verges. The first arrow shows the
  // cursor in the middle of the board.
  struct WeekKeys {
    int week;
    Keys keys;
    std::pair<int, int> cursor;
  };
  const std::vector<WeekKeys> plan = {
      {1,
       {Qt::Key_2, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left,
        Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
        Qt::Key_Return, Qt::Key_1, Qt::Key_Up, Qt::Key_Right, Qt::Key_Return},
       {5, 3}},
      {3,
       {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right,
        Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return},
       {2, 8}},
      {7,
       {Qt::Key_2, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
        Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
        Qt::Key_Return},
       {6, 3}},
  };
  std::size_t next = 0;
  bool won = false;
  std::vector<int> built;
  QObject::connect(&game, &Korvane::LevelEnded, [&] {
    won = game.session().outcome() == LevelOutcome::kWon;
    for (auto [row, column] :
         std::vector<std::pair<int, int>>{{6, 2}, {5, 3}, {2, 8}, {6, 3}}) {
      built.push_back(game.PlacedBlocks().BlockMap(row, column));
    }
  });
  w.host_.SetYieldHook([&](bool) {
    if (game.run_state() != RunState::kGo) return;
    if (game.LevelNumber() == 2 || game.WeekNumber() > 13) {
      game.ShutDown();
      return;
    }
    if (next < plan.size() && plan[next].week <= game.WeekNumber()) {
      Type(game, plan[next].keys);
      EXPECT_EQ(CursorSquare(game), plan[next].cursor)
          << "week " << plan[next].week;
      ++next;
    }
  });
  game.PlayLevel(1);
  for (const auto& m : w.host_.messages()) ADD_FAILURE() << m.text;
  EXPECT_TRUE(won);
  // Each building in its place, in the order the keys built them.
  EXPECT_EQ(built, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(game.LevelNumber(), 2);
  w.window_.menus().passcodes->trigger();
  ASSERT_FALSE(w.host_.messages().empty());
  EXPECT_EQ(w.host_.messages().back().title, "Passcodes");
  EXPECT_NE(w.host_.messages().back().text.find("Level 2: " +
                                                std::to_string(LevelCode(2))),
            std::string::npos)
      << w.host_.messages().back().text;
}

// Level 8 offers fourteen facilities: the digits pick the first ten, Tab
// and Shift+Tab step through all of them, Escape puts the choice down.
// Delete destroys the building under the cursor and I inspects it.
TEST(KeyboardTest, TheKeysPickEveryFacilityAndActOnTheCursorsSquare) {
  Window w(KORVANE_SOURCE_DATA);
  Korvane& game = w.game();
  w.host_.SetDefaultDialogAnswer(
      [](QDialog& dialog) { ScriptedHost::Press("Command1")(dialog); });
  bool checked = false;
  w.host_.SetYieldHook([&](bool) {
    if (game.run_state() != RunState::kGo || checked) return;
    checked = true;
    CompBar& toolbox = *game.CompBar1();
    ASSERT_EQ(toolbox.comp_count(), 14);
    struct KeyPick {
      Qt::Key key;
      int chosen;
    };
    const KeyPick picks[] = {
        {Qt::Key_1, 1},        {Qt::Key_9, 9},      {Qt::Key_0, 10},
        {Qt::Key_Tab, 11},     {Qt::Key_Tab, 12},   {Qt::Key_Tab, 13},
        {Qt::Key_Tab, 14},     {Qt::Key_Tab, 1},    {Qt::Key_Backtab, 14},
        {Qt::Key_Backtab, 13}, {Qt::Key_Escape, 0}, {Qt::Key_Backtab, 14},
    };
    for (const KeyPick& p : picks) {
      Type(game, {p.key});
      EXPECT_EQ(toolbox.CompClicked(), p.chosen)
          << QKeySequence(p.key).toString().toStdString();
    }
    // A building under the cursor: inspected, then destroyed.
    ASSERT_EQ(PlayerBuild(game, "Fuel Pumps", 10, 4), "");
    Type(game, {Qt::Key_Up});  // shows the cursor in the middle
    EXPECT_EQ(CursorSquare(game), std::make_pair(8, 8));
    Type(game, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left,
                Qt::Key_Left, Qt::Key_Left});
    EXPECT_EQ(CursorSquare(game), std::make_pair(10, 4));
    Type(game, {Qt::Key_I});
    EXPECT_EQ(w.host_.dialogs_shown().back(), "Info");
    EXPECT_NE(game.PlacedBlocks().BlockMap(10, 4), 0);
    Type(game, {Qt::Key_Delete});
    EXPECT_EQ(game.PlacedBlocks().BlockMap(10, 4), 0);
    // The cursor stops at the board's edge.
    Type(game, Keys(5, Qt::Key_Left));
    EXPECT_EQ(CursorSquare(game), std::make_pair(10, 1));
    game.ShutDown();
  });
  game.PlayLevel(8);
  EXPECT_TRUE(checked);
}

// A build the keys try is refused, with the aid that explains it, beside
// the cursor's square, wherever the pointer is.
TEST(KeyboardTest, ARefusalByTheKeysIsToldAtTheCursorsSquare) {
  Window w(std::string(KORVANE_TEST_FIXTURES) + "/game");
  Korvane& game = w.game();
  PlayerAids aids;
  aids.explain_refusals = true;
  game.SetPlayerAids(aids);
  bool checked = false;
  w.host_.SetYieldHook([&](bool) {
    if (game.run_state() != RunState::kGo || checked) return;
    checked = true;
    w.window_.show();
    QCursor::setPos(game.mapToGlobal(QPoint(2, 2)));
    // The Diner (1) on the verge of row 2, which takes no diner.
    Type(game, {Qt::Key_1, Qt::Key_Up});
    Type(game, Keys(6, Qt::Key_Up));
    ASSERT_EQ(CursorSquare(game), std::make_pair(2, 8));
    Type(game, {Qt::Key_Return});
    EXPECT_EQ(game.last_build(), ActionResult::kGroundRefuses);
    const RefusalNotice& notice = w.window_.notice();
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(notice.text(), "This ground takes no Diner.");
    EXPECT_EQ(notice.pos(), game.SquareCentre(2, 8) + QPoint(16, 16));
    // The square's middle, in the board's own terms.
    const int size = Px(game.GameGrid1()->SquareSize());
    EXPECT_EQ(game.GameGrid1()->mapFrom(&game, game.SquareCentre(2, 8)),
              QPoint(7 * size + size / 2, size + size / 2));
    game.ShutDown();
  });
  game.PlayLevel(1);
  EXPECT_TRUE(checked);
}

// Every item of every menu has a mnemonic, none shared within its menu.
TEST(KeyboardTest, EveryMenuItemHasAMnemonicOfItsOwn) {
  Window w(KORVANE_SOURCE_DATA);
  std::function<void(QMenu*, const QString&)> check = [&](QMenu* menu,
                                                          const QString& path) {
    std::set<QChar> taken;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      const QString text = action->text();
      const QString where = path + " > " + text;
      const int at = text.indexOf('&');
      ASSERT_TRUE(at >= 0 && at + 1 < text.size()) << where.toStdString();
      const QChar mnemonic = text[at + 1].toLower();
      EXPECT_TRUE(taken.insert(mnemonic).second)
          << where.toStdString() << " shares its mnemonic";
      if (action->menu() != nullptr) check(action->menu(), where);
    }
  };
  QMenu bar_items;
  for (QAction* top : w.window_.menuBar()->actions()) {
    bar_items.addAction(top);
  }
  check(&bar_items, "menu bar");
}

}  // namespace
}  // namespace korvane
