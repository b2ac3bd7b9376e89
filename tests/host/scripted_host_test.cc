// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/qt/scripted_host.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {
namespace {

// A waiting Yield moves the clock straight to the earliest due timer and fires it. Intervals of
// 200 and 500 give 200, 400, 500, 600 and 800 over five waits; with the fast timer disabled, the
// next wait jumps from 800 to the slow timer's 1000.
TEST(ScriptedHostTest, WaitingJumpsToTheNextDueTimerInOrder) {
  ScriptedHost host(DataFolder("."));
  std::vector<std::string> fired;
  auto fast = host.CreateTimer(
      [&] { fired.push_back("fast@" + std::to_string(host.now())); });
  auto slow = host.CreateTimer(
      [&] { fired.push_back("slow@" + std::to_string(host.now())); });
  fast->SetInterval(200);
  slow->SetInterval(500);
  fast->SetEnabled(true);
  slow->SetEnabled(true);
  host.Yield();  // does not move the clock
  EXPECT_EQ(host.now(), 0);
  for (int i = 0; i < 5; ++i) host.Yield(true);
  EXPECT_EQ(fired, (std::vector<std::string>{"fast@200", "fast@400", "slow@500",
                                             "fast@600", "fast@800"}));
  fast->SetEnabled(false);
  host.Yield(true);
  EXPECT_EQ(fired.back(), "slow@1000");
}

// The handler waits from inside its own tick, and the host does not fire that same timer again.
// Two outer waits give ticks at 400 and 800, and max_depth of 1 shows the handler never nested.
TEST(ScriptedHostTest, ATickIsNotReenteredFromItsOwnYields) {
  ScriptedHost host(DataFolder("."));
  int depth = 0, max_depth = 0, ticks = 0;
  std::unique_ptr<HostTimer> timer;
  timer = host.CreateTimer([&] {
    ++ticks;
    max_depth = std::max(max_depth, ++depth);
    if (ticks == 1) {
      // A wait inside the tick finds no other timer to run.
      EXPECT_THROW(host.Yield(true), std::runtime_error);
    }
    --depth;
  });
  timer->SetInterval(400);
  timer->SetEnabled(true);
  host.Yield(true);
  host.Yield(true);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(max_depth, 1);
}

// The test keeps the unique_ptr past the host's scope. Once the host is gone, the timer's setters
// and getters must still work, and destroying it must not reach into the destroyed host.
TEST(ScriptedHostTest, ATimerThatOutlivesItsHostCanStillBeUsedAndDestroyed) {
  std::unique_ptr<HostTimer> timer;
  {
    ScriptedHost host(DataFolder("."));
    timer = host.CreateTimer([] {});
    timer->SetInterval(400);
    timer->SetEnabled(true);
  }
  timer->SetEnabled(false);
  timer->SetInterval(100);
  timer->SetEnabled(true);
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 100);
  timer.reset();  // once dereferenced the host that had gone
}

// The once timer resets its own unique_ptr from inside its handler at 100, so the host must cope
// with a timer that vanishes mid-tick. The next two waits find only steady, at 300 and 600.
TEST(ScriptedHostTest, ATickThatDestroysItsOwnTimerLeavesTheOthersRunning) {
  ScriptedHost host(DataFolder("."));
  std::vector<std::string> fired;
  std::unique_ptr<HostTimer> once;
  once = host.CreateTimer([&] {
    fired.push_back("once@" + std::to_string(host.now()));
    once.reset();
  });
  auto steady = host.CreateTimer(
      [&] { fired.push_back("steady@" + std::to_string(host.now())); });
  once->SetInterval(100);
  steady->SetInterval(300);
  once->SetEnabled(true);
  steady->SetEnabled(true);
  for (int i = 0; i < 3; ++i) host.Yield(true);
  EXPECT_EQ(fired,
            (std::vector<std::string>{"once@100", "steady@300", "steady@600"}));
}

// With no timer and no hook, a wait throws. Once a yield hook is set, the same wait calls the hook
// with false because the clock did not move, and it returns. With a 400 timer the list grows to
// false, false, true: true marks the call made after the clock moved.
TEST(ScriptedHostTest, WaitingWithNoTimerFailsInsteadOfHanging) {
  ScriptedHost host(DataFolder("."));
  EXPECT_THROW(host.Yield(true), std::runtime_error);
  std::vector<bool> calls;
  host.SetYieldHook([&](bool clock_moved) { calls.push_back(clock_moved); });
  EXPECT_NO_THROW(host.Yield(true));
  EXPECT_EQ(calls, std::vector<bool>{false});
  auto timer = host.CreateTimer([] {});
  timer->SetInterval(400);
  timer->SetEnabled(true);
  host.Yield(true);  // before the tick, then right after it
  EXPECT_EQ(calls, (std::vector<bool>{false, false, true}));
}

// Dialogs and their widgets are found by object name. TypeAndPress fills the edit named CodeText
// and clicks Command1, and the click's slot copies the text and hides the dialog.
TEST(ScriptedHostTest, DialogsAndMessagesFollowTheScript) {
  ScriptedHost host(DataFolder("."));
  QDialog dialog;
  dialog.setObjectName("CodeForm");
  auto* edit = new QLineEdit(&dialog);
  edit->setObjectName("CodeText");
  auto* enter = new QPushButton("Enter", &dialog);
  enter->setObjectName("Command1");
  std::string typed;
  QObject::connect(enter, &QPushButton::clicked, [&] {
    typed = edit->text().toStdString();
    dialog.hide();
  });
  host.AnswerDialog(
      ScriptedHost::TypeAndPress("CodeText", "1 2 3", "Command1"));
  host.ShowModal(dialog);
  EXPECT_EQ(typed, "1 2 3");
  EXPECT_FALSE(dialog.isVisible());
  // With no answer queued, the dialog still counts in dialogs_shown, and its object name,
  // CodeForm, goes into unanswered_dialogs.
  host.ShowModal(dialog);  // nothing queued: hidden and recorded
  EXPECT_EQ(host.unanswered_dialogs(), std::vector<std::string>{"CodeForm"});
  EXPECT_EQ(host.dialogs_shown().size(), 2u);

  // Only one answer is queued. The first box takes kNo; the second finds the queue empty and gets
  // kYes. Both boxes are recorded with their text and icon.
  host.AnswerMessage(MessageAnswer::kNo);
  EXPECT_EQ(host.MessageBox("Quit?", "Quit", MessageButtons::kYesNo,
                            MessageIcon::kQuestion),
            MessageAnswer::kNo);
  EXPECT_EQ(host.MessageBox("Again?", "Quit", MessageButtons::kYesNo,
                            MessageIcon::kQuestion),
            MessageAnswer::kYes);
  ASSERT_EQ(host.messages().size(), 2u);
  EXPECT_EQ(host.messages()[0].text, "Quit?");
  EXPECT_EQ(host.messages()[0].icon, MessageIcon::kQuestion);
}

// A dialog that holds its button for a moment: an answer at once finds it
// inactive; the scripted player's answer follows once the dialog's window
// timer has run, and the game's timer falls due as much later as the
// dialog stayed open.
TEST(ScriptedHostTest, AWindowTimerRunsWhileTheGameHoldsStill) {
  ScriptedHost host(DataFolder("."));
  std::vector<std::string> events;
  auto note = [&](const std::string& what) {
    events.push_back(what + "@" + std::to_string(host.now()));
  };
  auto game = host.CreateTimer([&] { note("game"); });
  game->SetInterval(400);
  game->SetEnabled(true);
  QDialog dialog;
  auto* ok = new QPushButton("Ok", &dialog);
  ok->setObjectName("Command1");
  // The button starts disabled, so the at-once press at 0 does nothing. The window timer at 500
  // enables it and disables itself, then the queued answer presses it at 500. The game's 400
  // timer, held while the dialog stayed open for 500, falls due at 900.
  ok->setEnabled(false);
  QObject::connect(ok, &QPushButton::clicked, [&] {
    note("clicked");
    dialog.hide();
  });
  std::unique_ptr<HostTimer> guard;
  guard = host.CreateWindowTimer([&] {
    note("window");
    ok->setEnabled(true);
    guard->SetEnabled(false);
  });
  guard->SetInterval(500);
  guard->SetEnabled(true);
  host.AnswerDialogAtOnce([&](QDialog& d) {
    note("at once");
    ScriptedHost::Press("Command1")(d);
  });
  host.AnswerDialog([&](QDialog& d) {
    note("answer");
    ScriptedHost::Press("Command1")(d);
  });
  host.ShowModal(dialog);
  EXPECT_FALSE(dialog.isVisible());
  host.Yield(true);
  EXPECT_EQ(events,
            (std::vector<std::string>{"at once@0", "window@500", "answer@500",
                                      "clicked@500", "game@900"}));
  EXPECT_TRUE(host.unanswered_dialogs().empty());

  // An answer at once that closes the dialog leaves the next answer queued.
  events.clear();
  // The button is already enabled, so the at-once press closes the dialog at 900 and leaves the
  // queued answer alone. The second showing runs the window timer 500 later, at 1400, before that
  // answer is given.
  guard->SetEnabled(true);
  ok->setEnabled(true);
  host.AnswerDialogAtOnce(ScriptedHost::Press("Command1"));
  host.AnswerDialog([&](QDialog&) { note("next"); });
  host.ShowModal(dialog);
  host.ShowModal(dialog);
  EXPECT_EQ(events, (std::vector<std::string>{"clicked@900", "window@1400",
                                              "next@1400"}));
}

TEST(ScriptedHostTest, RandomNumbersRepeatForASeedAndStayBelowOne) {
  // Both hosts start from seed 7, and SeedRandomFromTime must leave b's seed as it is. So the
  // thousand draws match pair by pair, and each lies in [0, 1).
  ScriptedHost a(DataFolder("."), 7), b(DataFolder("."), 7);
  b.SeedRandomFromTime();  // a scripted host keeps its fixed seed
  for (int i = 0; i < 1000; ++i) {
    double x = a.Random();
    EXPECT_EQ(x, b.Random());
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
  }
}

// The scripted host keeps each sound name and each level string it is given, in order, as text.
TEST(ScriptedHostTest, SoundsAreRecorded) {
  ScriptedHost host(DataFolder("."));
  host.SetSoundLevel("100000");
  host.PlaySound("comps\\build.wav");
  EXPECT_EQ(host.sounds_played(), std::vector<std::string>{"comps\\build.wav"});
  EXPECT_EQ(host.sound_levels(), std::vector<std::string>{"100000"});
}

// A window that lets the clock run: the game's timer ticks while the
// scripted player waits in it, and the game may close it; the player's
// late answer then does nothing. A window that holds the clock sees no tick
// and takes the answer.
TEST(ScriptedHostTest, AWindowThatLetsTheClockRunCanBeClosedByTheGame) {
  struct Case {
    const char* what;
    bool message;
    WindowClock clock;
  };
  for (const Case& c : {Case{"dialog holds", false, WindowClock::kHolds},
                        Case{"dialog runs", false, WindowClock::kRuns},
                        Case{"message holds", true, WindowClock::kHolds},
                        Case{"message runs", true, WindowClock::kRuns}}) {
    // The game's tick at 400 closes any window that lets the clock run, while the player answers
    // only after 1000. With kRuns the tick comes first, so ticks is 1 and the late answer finds
    // the window gone. With kHolds the clock stands still in the window, no tick happens, and the
    // answer is taken.
    SCOPED_TRACE(c.what);
    ScriptedHost host(DataFolder("."));
    int ticks = 0;
    auto game = host.CreateTimer([&] {
      ++ticks;
      host.CloseRunningWindows();
    });
    game->SetInterval(400);
    game->SetEnabled(true);
    bool answered = false;
    const bool runs = c.clock == WindowClock::kRuns;
    if (c.message) {
      host.AnswerMessageAfter(1000, MessageAnswer::kYes);
      const MessageAnswer answer =
          host.MessageBox("Restart?", "Restart", MessageButtons::kYesNo,
                          MessageIcon::kQuestion, c.clock);
      answered = answer == MessageAnswer::kYes;
      // For a message box, closed records that the game shut the box before the player answered,
      // which happens only when the clock runs.
      EXPECT_EQ(host.messages().back().closed, runs);
    } else {
      QDialog dialog;
      auto* ok = new QPushButton("Ok", &dialog);
      ok->setObjectName("Command1");
      QObject::connect(ok, &QPushButton::clicked, [&] {
        answered = true;
        dialog.hide();
      });
      // WaitThen delays the press until the clock has moved 1000, which gives the game's 400 timer
      // its chance when the window lets the clock run.
      host.AnswerDialog(host.WaitThen(1000, ScriptedHost::Press("Command1")));
      host.ShowModal(dialog, c.clock);
      EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(ticks, runs ? 1 : 0);
    EXPECT_EQ(answered, !runs);
  }
}

}  // namespace
}  // namespace korvane
