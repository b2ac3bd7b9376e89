// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game needs of its surroundings.
//
// Game logic never calls Qt's event loop, timers, QDialog::exec, QMessageBox
// or a random generator directly; it asks its Host. QtHost serves the real
// game; ScriptedHost serves tests and the headless tools with a virtual
// clock, scripted answers to dialogs and message boxes, recorded sounds and a
// fixed random seed.
//
// Protocol of time: the game yields after every step of long work. A plain
// Yield() handles what is pending and returns at once; Yield(true) says the
// game has nothing to do until the next event (a tick, a click), and returns
// only after at least one has been handled. A running level therefore costs
// no processor time while it waits for its clock.
#ifndef KORVANE_HOST_QT_HOST_H_
#define KORVANE_HOST_QT_HOST_H_

#include <QPixmap>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/control_properties.h"
#include "host/core_host.h"

class QDialog;
class QWidget;

namespace korvane {

// kYesNoDefaultNo asks a question whose Yes throws something away: No is
// the button that Return presses.
enum class MessageButtons { kOk, kYesNo, kYesNoDefaultNo };
enum class MessageIcon { kNone, kQuestion, kInformation };
enum class MessageAnswer { kOk, kYes, kNo };

// Whether the game's clock holds still while a window is open. The game's
// own windows of play (a building's Info, the Restart and Quit questions,
// the code box) leave it running unless the player asks otherwise; windows
// about files, settings and kept levels hold it.
enum class WindowClock { kHolds, kRuns };

// A timer of the host. It calls its tick function every `Interval` ms while
// enabled; a tick is never delivered while the same timer's tick function is
// still running.
class HostTimer {
 public:
  virtual ~HostTimer() = default;
  virtual void SetInterval(int ms) = 0;
  virtual int Interval() const = 0;
  // Enabling a disabled timer starts its interval afresh.
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
};

// The window services of the game, over the plain services of CoreHost.
class Host : public CoreHost {
 protected:
  // Opens and closes the count of modal windows around a showing call. A
  // window that holds the clock holds the host's timers while it is open
  // (from the first such window to the last); one that lets it run can be
  // closed by the game, through `close`, with CloseRunningWindows.
  class ModalScope {
   public:
    ModalScope(Host& host, WindowClock clock, std::function<void()> close);
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

    // Whether the game closed the window while it was open.
    bool closed() const { return closed_; }
    // Closes the window, once.
    void Close();

   private:
    Host& host_;
    WindowClock clock_;
    std::function<void()> close_;
    bool closed_ = false;
  };
  virtual void HoldTimers(bool hold) = 0;

 public:
  explicit Host(DataFolder data);
  ~Host() override;

  virtual std::unique_ptr<HostTimer> CreateTimer(
      std::function<void()> on_tick) = 0;
  // A timer of one of the game's windows (a level-end window that holds its
  // buttons for a moment after it opens). Unlike the game's timers it runs
  // while modal windows are open.
  virtual std::unique_ptr<HostTimer> CreateWindowTimer(
      std::function<void()> on_tick) = 0;

  // Shows `dialog` modally and returns once it is hidden. While a window
  // that holds the clock (a dialog or a message box) is open the game's
  // timers hold still: no tick is delivered, and the clock goes on where it
  // stood once the last such window has closed. Under a window that lets
  // the clock run the game's timers tick on. Window timers always run.
  virtual void ShowModal(QDialog& dialog, WindowClock clock) = 0;
  void ShowModal(QDialog& dialog) { ShowModal(dialog, WindowClock::kHolds); }

  // A message box; one closed by CloseRunningWindows answers No (or OK).
  virtual MessageAnswer MessageBox(const std::string& text,
                                   const std::string& title,
                                   MessageButtons buttons, MessageIcon icon,
                                   WindowClock clock) = 0;
  MessageAnswer MessageBox(const std::string& text, const std::string& title,
                           MessageButtons buttons, MessageIcon icon) {
    return MessageBox(text, title, buttons, icon, WindowClock::kHolds);
  }

  // Closes every open window that lets the clock run, the innermost first,
  // as if the player had dismissed it: a level that ended behind them shows
  // its own window alone.
  void CloseRunningWindows();

  // A picture by data file name (BMP, ICO, GIF, PNG), read from disk once
  // and cached. A missing or unreadable file gives a null pixmap.
  QPixmap Picture(const std::string& file);
  // How many times a picture file was read from disk, and how many pictures
  // were asked for: for tests of redrawing.
  int picture_file_reads() const { return picture_file_reads_; }
  int picture_requests() const { return picture_requests_; }

  // Forgets the cached pictures of the old folder.
  void set_data(DataFolder data) override;

  // How many modal windows are open, one inside another, and how many of
  // them hold the clock.
  int modal_depth() const { return modal_depth_; }
  int holding_depth() const { return holding_depth_; }

  // The mode in which the host places controls, and the site through which
  // controls report property changes.
  PropertySite& site() { return site_; }

 private:
  PropertySite site_;
  int modal_depth_ = 0;
  int holding_depth_ = 0;
  // The open windows that let the clock run, innermost last.
  std::vector<ModalScope*> running_;
  std::unordered_map<std::string, QPixmap> pictures_;
  int picture_file_reads_ = 0;
  int picture_requests_ = 0;
};

}  // namespace korvane

#endif  // KORVANE_HOST_QT_HOST_H_
