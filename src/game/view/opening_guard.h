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
// Protocol: the window calls Opened() from its show event; the buttons
// become active once the half second has passed, the first of them taking
// the keyboard's focus as it would in a window that has just opened.
#ifndef KORVANE_GAME_VIEW_OPENING_GUARD_H_
#define KORVANE_GAME_VIEW_OPENING_GUARD_H_

#include <memory>
#include <vector>

class QPushButton;

namespace korvane {

class Host;
class HostTimer;

class OpeningGuard {
 public:
  static constexpr int kMilliseconds = 500;

  OpeningGuard(Host& host, std::vector<QPushButton*> buttons);
  ~OpeningGuard();
  OpeningGuard(const OpeningGuard&) = delete;
  OpeningGuard& operator=(const OpeningGuard&) = delete;

  // The window has just opened: its buttons wait.
  void Opened();
  // True while the buttons wait.
  bool Waiting() const;

 private:
  void Expire();

  std::vector<QPushButton*> buttons_;
  std::unique_ptr<HostTimer> timer_;
};

}  // namespace korvane

#endif  // KORVANE_GAME_VIEW_OPENING_GUARD_H_
