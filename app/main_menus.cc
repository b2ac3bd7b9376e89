// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "window_scale.h"

namespace korvane {

namespace {

// `text` with a mnemonic on its first character that no other item of its
// menu has taken (`taken`, which gains it).
QString WithMnemonic(const QString& text, QString& taken) {
  // Letters are compared lowered, so "S" and "s" count as one. Say `taken` is "f": then "100 %"
  // gets "&100 %" and "1" is taken, so a later "150 %" gets "1&50 %".
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i].toLower();
    if (c.isLetterOrNumber() && !taken.contains(c)) {
      taken += c;
      return text.left(i) + "&" + text.mid(i);
    }
  }
  // When every letter and digit is taken, the item has no mnemonic.
  return text;
}

}  // namespace

// The menus are parented to the window and go with it. Each action and submenu belongs to the menu
// that made it.
MainMenus::MainMenus(QMainWindow& window) : QObject(&window) {
  QMenuBar* bar = window.menuBar();
  game_ = bar->addMenu("&Game");
  start_game = game_->addAction("&Start Game");
  start_game->setShortcut(QKeySequence::New);
  continue_level = game_->addAction("&Continue");
  enter_code = game_->addAction("&Enter Code\u2026");
  passcodes = game_->addAction("&Passcodes\u2026");
  briefing = game_->addAction("&Briefing\u2026");
  briefing->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  restart_level = game_->addAction("&Restart Level");
  restart_level->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  game_->addSeparator();
  save_as = game_->addAction("Save Level &As\u2026");
  save_as->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  open_saved = game_->addAction("&Open Saved Level\u2026");
  open_saved->setShortcut(QKeySequence::Open);
  save_replay = game_->addAction("Save Rep&lay\u2026");
  watch_replay = game_->addAction("&Watch Replay\u2026");
  game_->addSeparator();
  sound = game_->addAction("So&und");
  sound->setCheckable(true);
  game_->addSeparator();
  quit = game_->addAction("&Quit");
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // With QuitRole, Qt can move the item to the application menu on platforms that have one.
  quit->setMenuRole(QAction::QuitRole);

  view_ = bar->addMenu("&View");
  panel = view_->addAction("&Goals Panel");
  panel->setCheckable(true);
  panel->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  history = view_->addAction("&History of the Weeks\u2026");
  history->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  view_->addSeparator();
  QMenu* speed = view_->addMenu("&Speed");
  // A QActionGroup is exclusive by default, so checking one speed unchecks the others.
  speeds_ = new QActionGroup(this);
  slow = speed->addAction("&Slow");
  normal = speed->addAction("&Normal");
  fast = speed->addAction("&Fast");
  for (QAction* a : {slow, normal, fast}) {
    a->setCheckable(true);
    speeds_->addAction(a);
  }
  speed->addSeparator();
  slower = speed->addAction("Slo&wer");
  slower->setShortcut(QKeySequence(Qt::Key_Minus));
  faster = speed->addAction("Fas&ter");
  // Both keys are bound so that Faster works with or without Shift on layouts where "+" shares the
  // "=" key.
  faster->setShortcuts(
      {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)});
  QMenu* scale = view_->addMenu("S&cale");
  scales = new QActionGroup(this);
  // 'f' is reserved up front so that no percent item takes the letter that Fit to Window's "&Fit"
  // uses.
  QString taken = "f";  // Fit to Window's
  for (int percent : kScaleChoices) {
    QAction* a =
        scale->addAction(WithMnemonic(QString("%1 %").arg(percent), taken));
    a->setCheckable(true);
    // The percent in the action's data lets a handler read the chosen scale from the group's
    // checked action. Fit to Window's data is kScaleFit, and it sits in the same group, so it too
    // is exclusive with the percents.
    a->setData(percent);
    scales->addAction(a);
  }
  scale->addSeparator();
  QAction* fit = scale->addAction("&Fit to Window");
  fit->setCheckable(true);
  fit->setData(kScaleFit);
  scales->addAction(fit);
  view_->addSeparator();
  full_screen = view_->addAction("&Full Screen");
  full_screen->setCheckable(true);
  full_screen->setShortcut(QKeySequence(Qt::Key_F11));

  settings_ = bar->addMenu("&Settings");
  QMenu* aids = settings_->addMenu("Player &Aids");
  // The submenu gets a name it can be looked up by.
  aids->setObjectName("PlayerAids");
  hold_clock = aids->addAction("&Hold the Clock While a Window Is Open");
  explain_refusals = aids->addAction("&Explain Refused Builds");
  show_choice_at_once = aids->addAction("&Show the Choice at Once");
  // The aids are not grouped, so each one is toggled on its own.
  for (QAction* a : {hold_clock, explain_refusals, show_choice_at_once}) {
    a->setCheckable(true);
  }

  help_ = bar->addMenu("&Help");
  rules = help_->addAction("&Rules");
  rules->setShortcut(QKeySequence(Qt::Key_F1));
  about = help_->addAction("&About Korvane 5");
  // With AboutRole, Qt can move the item to the application menu on platforms that have one.
  about->setMenuRole(QAction::AboutRole);
}

}  // namespace korvane
