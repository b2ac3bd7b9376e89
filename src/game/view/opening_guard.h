// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds the buttons of a window inactive for half a second after it opens.
//
// A level ends as a week closes, and its window opens under the pointer of
// a player who may be clicking a square of the board or pressing a key at
// that very moment. A click or a key press that arrives so soon is not the
// player's answer: while the buttons are inactive (and look it) nothing in
// the window takes it. The half second runs on a window timer of the host,
// so scripted play sees it the same way every time.
//
// Keys: the keys that play the game (Space, the digits, the board's keys,
// Escape) answer nothing here, whenever they come. The buttons never take
// the keyboard's focus, so Space cannot press one; the window asks
// AnswersReturn() of each key press it receives, and Return (or Enter)
// presses its first button only when the press began after the half
// second: a Return held down since the board, auto-repeating, never does.
// Not every desktop marks a repeated key as a repeat, so the guard watches
// the Return key in every window of the game: one that is down when the
// window opens, or goes down in the half second, counts only once it has
// been let go. A key held down may repeat as a release and a press at the
// same moment: such a pair is no letting go.
//
// Protocol: the window calls Opened() from its show event; the buttons
// become active once the half second has passed.
#ifndef KORVANE_GAME_VIEW_OPENING_GUARD_H_
#define KORVANE_GAME_VIEW_OPENING_GUARD_H_

#include <QObject>
#include <memory>
#include <vector>

class QKeyEvent;
class QPushButton;

namespace korvane {

class Host;
class HostTimer;

class OpeningGuard : public QObject {
 public:
  static constexpr int kMilliseconds = 500;

  OpeningGuard(Host& host, std::vector<QPushButton*> buttons);
  ~OpeningGuard() override;
  OpeningGuard(const OpeningGuard&) = delete;
  OpeningGuard& operator=(const OpeningGuard&) = delete;

  // The window has just opened: its buttons wait.
  void Opened();
  // True while the buttons wait.
  bool Waiting() const;
  // Whether `event`, a key press the window received, is the player's
  // Return: Return or Enter, freshly pressed, after the half second.
  bool AnswersReturn(const QKeyEvent& event) const;

 protected:
  // Watches the Return key wherever it goes.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Expire();

  // The Return key is down; a press of it before or during the half
  // second has not been let go.
  bool return_down_ = false;
  bool return_held_ = false;
  // When Return was last let go (the event's time, 0 when it has none),
  // and whether it was held then.
  quint64 released_at_ = 0;
  bool held_at_release_ = false;
  // Whether a press is a repeat of a key held down.
  bool Repeats(const QKeyEvent& event) const;

  std::vector<QPushButton*> buttons_;
  std::unique_ptr<HostTimer> timer_;
};

}  // namespace korvane

#endif  // KORVANE_GAME_VIEW_OPENING_GUARD_H_
