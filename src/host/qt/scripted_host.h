// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The host of tests and the headless tools.
//
// Time is virtual: it stands still while the game works and, when the game
// waits (Yield(true)), jumps to the next timer that falls due and fires it,
// so a level of twenty weeks runs in milliseconds, the same way every time.
// Modal dialogs and message boxes are answered by a script, sounds are
// recorded instead of played, and random numbers come from a fixed seed.
// While a modal window that holds the clock is open the clock runs on (a
// script that waits in a dialog lets time pass) but none of the game's
// timers fires; once the window closes each of them falls due as much later
// as the window stayed open. Under a window that lets the clock run, a
// script that waits lets the game's timers fire as they fall due; the game
// may then close the window, and a closed window takes no more clicks.
// Window timers fire all the while. A scripted player reads a dialog
// before answering it: the dialog's own window timers (a guard that holds
// its buttons for a moment) run out first, the clock moving on as they
// fire.
// Widgets are real; run with QT_QPA_PLATFORM=offscreen.
//
// A yield hook lets a driver (the level simulator, a test) act at the
// moments a player could: every Yield calls it once with false when it has
// handled pending events, and a waiting Yield calls it again with true right
// after the timer tick it fired.
#ifndef KORVANE_HOST_QT_SCRIPTED_HOST_H_
#define KORVANE_HOST_QT_SCRIPTED_HOST_H_

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "host/qt/host.h"

namespace korvane {

class ScriptedTimer;

class ScriptedHost : public Host {
 public:
  // Answers a modal dialog while it is shown: typically presses one of its
  // buttons, which hides it.
  using DialogAnswer = std::function<void(QDialog&)>;

  struct MessageRecord {
    std::string text;
    std::string title;
    MessageButtons buttons;
    MessageIcon icon;
    MessageAnswer answer;
    // The game closed the box before the script's answer came.
    bool closed = false;
  };
  // Answers a message box while it is open: may wait (Yield(true)), then
  // returns the button pressed.
  using MessageScript = std::function<MessageAnswer()>;

  explicit ScriptedHost(DataFolder data, uint64_t seed = 1);
  ~ScriptedHost() override;

  void Yield(bool wait = false) override;
  std::unique_ptr<HostTimer> CreateTimer(
      std::function<void()> on_tick) override;
  std::unique_ptr<HostTimer> CreateWindowTimer(
      std::function<void()> on_tick) override;
  using Host::MessageBox;
  using Host::ShowModal;
  void ShowModal(QDialog& dialog, WindowClock clock) override;
  MessageAnswer MessageBox(const std::string& text, const std::string& title,
                           MessageButtons buttons, MessageIcon icon,
                           WindowClock clock) override;
  void PlaySound(const std::string& file) override;
  void SetSoundLevel(const std::string& level) override;
  void SeedRandomFromTime() override;
  uint64_t LevelSeed() override { return seed_; }

 protected:
  void HoldTimers(bool hold) override;

 public:
  // The virtual clock, in milliseconds since the host was made.
  int64_t now() const { return now_; }

  // Dialog answers, used in order; when none is queued the default answer
  // runs (if set), else the dialog is hidden unanswered and recorded.
  void AnswerDialog(DialogAnswer answer);
  // An answer given the moment the dialog opens, before its window timers
  // run: a click that was already on its way. If the dialog stays open, the
  // next answer follows once they have run.
  void AnswerDialogAtOnce(DialogAnswer answer);
  void SetDefaultDialogAnswer(DialogAnswer answer);
  // Clicks the button child of the dialog whose objectName is `button`;
  // nothing when the dialog has been closed meanwhile.
  static DialogAnswer Press(const std::string& button);
  // Waits in the dialog for `ms` of virtual time (the clock's ticks fall
  // due if the dialog lets it run), then runs `then` if the dialog is still
  // open.
  DialogAnswer WaitThen(int64_t ms, DialogAnswer then);
  // Lets `ms` of virtual time pass in the open window, firing the timers
  // that may fire; returns early once `closed` says the window is gone.
  void Wait(int64_t ms, const std::function<bool()>& closed = nullptr);
  // Types `text` into the line edit `edit`, then clicks `button`.
  static DialogAnswer TypeAndPress(const std::string& edit,
                                   const std::string& text,
                                   const std::string& button);
  // objectNames of the dialogs shown, in order.
  const std::vector<std::string>& dialogs_shown() const {
    return dialogs_shown_;
  }
  const std::vector<std::string>& unanswered_dialogs() const {
    return unanswered_dialogs_;
  }

  // Message box answers, used in order; when none is queued a Yes/No box is
  // answered Yes and an OK box OK.
  void AnswerMessage(MessageAnswer answer);
  void AnswerMessage(MessageScript script);
  // Waits `ms` in the box, then presses `answer`.
  void AnswerMessageAfter(int64_t ms, MessageAnswer answer);
  const std::vector<MessageRecord>& messages() const { return messages_; }

  const std::vector<std::string>& sounds_played() const { return sounds_; }
  const std::vector<std::string>& sound_levels() const { return levels_; }

  void SetYieldHook(std::function<void(bool clock_moved)> hook);
  int64_t yields() const { return yields_; }
  int64_t waits() const { return waits_; }

  // When the game waits with no timer enabled the clock cannot move; the
  // host then raises std::runtime_error rather than hang, unless a yield
  // hook is set (it has had its call, and the wait counts as done).
  void set_fail_on_idle_wait(bool fail) { fail_on_idle_wait_ = fail; }

  // Called by the timers this host creates, as they come and go.
  void Register(ScriptedTimer* timer);
  void Unregister(ScriptedTimer* timer);

 private:
  struct QueuedAnswer {
    DialogAnswer answer;
    bool at_once = false;
  };
  // Fires the timer due first, a window timer only when `window_only`.
  bool FireNextTimer(bool window_only);
  QueuedAnswer NextAnswer();
  void CallHook(bool clock_moved);

  uint64_t seed_;
  int64_t now_ = 0;
  int64_t yields_ = 0;
  int64_t waits_ = 0;
  bool fail_on_idle_wait_ = true;
  bool in_hook_ = false;
  int64_t held_since_ = 0;
  std::vector<ScriptedTimer*> timers_;
  std::deque<QueuedAnswer> dialog_answers_;
  DialogAnswer default_dialog_answer_;
  std::vector<std::string> dialogs_shown_;
  std::vector<std::string> unanswered_dialogs_;
  std::deque<MessageScript> message_answers_;
  std::vector<MessageRecord> messages_;
  std::vector<std::string> sounds_;
  std::vector<std::string> levels_;
  std::function<void(bool)> yield_hook_;
};

}  // namespace korvane

#endif  // KORVANE_HOST_QT_SCRIPTED_HOST_H_
