// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The host of the real game: Qt's event loop, QTimer, modal QDialogs,
// QMessageBox and Qt Multimedia's sound effects.
#ifndef KORVANE_HOST_QT_QT_HOST_H_
#define KORVANE_HOST_QT_QT_HOST_H_

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/qt/host.h"

class QMessageBox;
class QSoundEffect;
class QString;
class QWidget;

namespace korvane {

// The width a window needs for its whole `title` beside the parts of the
// title bar that the desktop draws.
int TitleRoom(const QWidget& window, const QString& title);
// Makes a message box at least as wide as its title needs (set the title
// first).
void FitTitle(QMessageBox& box);

class QtHost : public Host {
 public:
  explicit QtHost(DataFolder data);
  ~QtHost() override;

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

  // How many wave files have a sound effect made for them.
  int sound_effects() const;

 protected:
  void HoldTimers(bool hold) override;

 private:
  std::vector<class QtTimer*> timers_;
  std::map<std::string, std::unique_ptr<QSoundEffect>> sounds_;
  float volume_ = 1.0f;
  // Whether there is an audio output: asked on the first sound, not at
  // start-up, since asking starts the sound back end, which takes longer
  // than the rest of the start.
  std::optional<bool> audio_available_;
};

}  // namespace korvane

#endif  // KORVANE_HOST_QT_QT_HOST_H_
