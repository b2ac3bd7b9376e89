// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/qt/scripted_host.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "host/qt/qt_text.h"

namespace korvane {

// A timer on the host's virtual clock. The host fires it through its public
// face; nothing else reaches into it.
class ScriptedTimer : public HostTimer {
 public:
  ScriptedTimer(ScriptedHost* host, std::function<void()> on_tick, bool window)
      : host_(host), on_tick_(std::move(on_tick)), window_(window) {
    host_->Register(this);
  }
  ~ScriptedTimer() override {
    if (host_ != nullptr) host_->Unregister(this);
  }

  void SetInterval(int ms) override {
    interval_ = ms;
    if (enabled_) due_ = Now() + std::max(1, interval_);
  }
  int Interval() const override { return interval_; }
  void SetEnabled(bool enabled) override {
    if (enabled && !enabled_) due_ = Now() + std::max(1, interval_);
    enabled_ = enabled;
  }
  bool Enabled() const override { return enabled_; }

  int64_t due() const { return due_; }
  // A window timer fires while modal windows are open.
  bool window() const { return window_; }
  // Enabled and not inside its own tick.
  bool Ready() const { return enabled_ && !running_; }
  // The host is going away: the timer no longer calls back into it.
  void Detach() { host_ = nullptr; }
  // Time held in a modal window does not count towards the next tick.
  void Delay(int64_t ms) { due_ += ms; }
  // Schedules the next tick from `now`, then runs this one. The tick may
  // destroy the timer; `still_alive` says whether it did not.
  void Fire(int64_t now, const std::function<bool()>& still_alive) {
    due_ = now + std::max(1, interval_);
    running_ = true;
    on_tick_();
    if (still_alive()) running_ = false;
  }

 private:
  int64_t Now() const { return host_ != nullptr ? host_->now() : due_; }

  ScriptedHost* host_;
  std::function<void()> on_tick_;
  bool window_;
  int interval_ = 0;
  bool enabled_ = false;
  bool running_ = false;
  int64_t due_ = 0;
};

ScriptedHost::ScriptedHost(DataFolder data, uint64_t seed)
    : Host(std::move(data)), seed_(seed) {
  SeedRandom(seed_);
}

ScriptedHost::~ScriptedHost() {
  // Timers that outlive the host must not call back into it.
  for (ScriptedTimer* timer : timers_) timer->Detach();
  timers_.clear();
}

void ScriptedHost::Register(ScriptedTimer* timer) { timers_.push_back(timer); }

void ScriptedHost::Unregister(ScriptedTimer* timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer),
                timers_.end());
}

std::unique_ptr<HostTimer> ScriptedHost::CreateTimer(
    std::function<void()> on_tick) {
  return std::make_unique<ScriptedTimer>(this, std::move(on_tick), false);
}

std::unique_ptr<HostTimer> ScriptedHost::CreateWindowTimer(
    std::function<void()> on_tick) {
  return std::make_unique<ScriptedTimer>(this, std::move(on_tick), true);
}

bool ScriptedHost::FireNextTimer(bool window_only) {
  ScriptedTimer* next = nullptr;
  for (ScriptedTimer* timer : timers_) {
    if (!timer->Ready()) continue;
    if (window_only && !timer->window()) continue;
    if (next == nullptr || timer->due() < next->due()) next = timer;
  }
  if (next == nullptr) return false;
  now_ = std::max(now_, next->due());
  next->Fire(now_, [this, next] {
    return std::find(timers_.begin(), timers_.end(), next) != timers_.end();
  });
  return true;
}

void ScriptedHost::Yield(bool wait) {
  ++yields_;
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::processEvents();
  }
  CallHook(false);
  if (!wait) return;
  ++waits_;
  if (holding_depth() > 0) {
    // Waiting in a window that holds the clock: a window timer fires; else
    // time passes and nothing fires.
    if (FireNextTimer(true)) {
      CallHook(true);
      return;
    }
    int64_t next = -1;
    for (ScriptedTimer* timer : timers_) {
      if (timer->Enabled() && (next < 0 || timer->due() < next)) {
        next = timer->due();
      }
    }
    if (next >= 0) now_ = std::max(now_, next);
    return;
  }
  if (FireNextTimer(false)) {
    CallHook(true);
  } else if (!yield_hook_ && fail_on_idle_wait_) {
    throw std::runtime_error(
        "scripted host: the game waits, but no timer is enabled");
  }
}

void ScriptedHost::CallHook(bool clock_moved) {
  if (!yield_hook_ || in_hook_) return;
  // The hook may act as a player does, and the game yields inside those
  // actions; those yields do not call the hook again.
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{in_hook_};
  in_hook_ = true;
  yield_hook_(clock_moved);
}

void ScriptedHost::SetYieldHook(std::function<void(bool waited)> hook) {
  yield_hook_ = std::move(hook);
}

void ScriptedHost::AnswerDialog(DialogAnswer answer) {
  dialog_answers_.push_back({std::move(answer), false});
}

void ScriptedHost::AnswerDialogAtOnce(DialogAnswer answer) {
  dialog_answers_.push_back({std::move(answer), true});
}

ScriptedHost::QueuedAnswer ScriptedHost::NextAnswer() {
  if (dialog_answers_.empty()) return {default_dialog_answer_, false};
  QueuedAnswer next = std::move(dialog_answers_.front());
  dialog_answers_.pop_front();
  return next;
}

void ScriptedHost::SetDefaultDialogAnswer(DialogAnswer answer) {
  default_dialog_answer_ = std::move(answer);
}

ScriptedHost::DialogAnswer ScriptedHost::Press(const std::string& button) {
  return [button](QDialog& dialog) {
    auto* target =
        dialog.findChild<QAbstractButton*>(QString::fromStdString(button));
    if (target == nullptr) {
      throw std::runtime_error("scripted host: dialog " +
                               dialog.objectName().toStdString() +
                               " has no button " + button);
    }
    if (!dialog.isVisible()) return;  // closed by the game meanwhile
    target->click();
  };
}

void ScriptedHost::Wait(int64_t ms, const std::function<bool()>& closed) {
  const int64_t until = now_ + ms;
  while (!(closed && closed())) {
    // The next timer that may fire within the wait.
    ScriptedTimer* next = nullptr;
    for (ScriptedTimer* timer : timers_) {
      if (!timer->Ready()) continue;
      if (holding_depth() > 0 && !timer->window()) continue;
      if (next == nullptr || timer->due() < next->due()) next = timer;
    }
    if (next == nullptr || next->due() > until) break;
    Yield(true);
  }
  if (!(closed && closed())) now_ = std::max(now_, until);
}

ScriptedHost::DialogAnswer ScriptedHost::WaitThen(int64_t ms,
                                                  DialogAnswer then) {
  return [this, ms, then](QDialog& dialog) {
    Wait(ms, [&dialog] { return !dialog.isVisible(); });
    if (dialog.isVisible() && then) then(dialog);
  };
}

ScriptedHost::DialogAnswer ScriptedHost::TypeAndPress(
    const std::string& edit, const std::string& text,
    const std::string& button) {
  DialogAnswer press = Press(button);
  return [edit, text, press](QDialog& dialog) {
    auto* target = dialog.findChild<QLineEdit*>(QString::fromStdString(edit));
    if (target == nullptr) {
      throw std::runtime_error("scripted host: dialog " +
                               dialog.objectName().toStdString() +
                               " has no text box " + edit);
    }
    target->setText(ToQString(text));
    press(dialog);
  };
}

void ScriptedHost::HoldTimers(bool hold) {
  if (hold) {
    held_since_ = now_;
    return;
  }
  for (ScriptedTimer* timer : timers_) {
    if (!timer->window()) timer->Delay(now_ - held_since_);
  }
}

void ScriptedHost::ShowModal(QDialog& dialog, WindowClock clock) {
  ModalScope modal(*this, clock, [&dialog] { dialog.reject(); });
  dialogs_shown_.push_back(dialog.objectName().toStdString());
  dialog.show();
  QueuedAnswer next = NextAnswer();
  if (next.at_once) {
    if (next.answer) next.answer(dialog);
    next = dialog.isVisible() ? NextAnswer() : QueuedAnswer{};
  }
  // The player reads first: the window's own timers run out. A timer that
  // never stops is cut short rather than read for ever.
  constexpr int kMostWindowTicks = 100;
  for (int i = 0; i < kMostWindowTicks && dialog.isVisible(); ++i) {
    if (!FireNextTimer(true)) break;
  }
  if (next.answer && dialog.isVisible()) next.answer(dialog);
  if (dialog.isVisible()) {
    unanswered_dialogs_.push_back(dialog.objectName().toStdString());
    dialog.hide();
  }
}

void ScriptedHost::AnswerMessage(MessageAnswer answer) {
  message_answers_.push_back([answer] { return answer; });
}

void ScriptedHost::AnswerMessage(MessageScript script) {
  message_answers_.push_back(std::move(script));
}

void ScriptedHost::AnswerMessageAfter(int64_t ms, MessageAnswer answer) {
  // The box's record is the last one when its script starts.
  AnswerMessage([this, ms, answer] {
    const std::size_t box = messages_.size() - 1;
    Wait(ms, [this, box] { return messages_[box].closed; });
    return answer;
  });
}

MessageAnswer ScriptedHost::MessageBox(const std::string& text,
                                       const std::string& title,
                                       MessageButtons buttons, MessageIcon icon,
                                       WindowClock clock) {
  const std::size_t record = messages_.size();
  MessageAnswer answer =
      buttons == MessageButtons::kOk ? MessageAnswer::kOk : MessageAnswer::kYes;
  messages_.push_back({text, title, buttons, icon, answer});
  ModalScope modal(*this, clock,
                   [this, record] { messages_[record].closed = true; });
  if (!message_answers_.empty()) {
    MessageScript script = std::move(message_answers_.front());
    message_answers_.pop_front();
    answer = script();
  }
  if (modal.closed()) {
    // Closed by the game: the late answer does not count.
    answer = buttons == MessageButtons::kOk ? MessageAnswer::kOk
                                            : MessageAnswer::kNo;
  }
  messages_[record].answer = answer;
  return answer;
}

void ScriptedHost::PlaySound(const std::string& file) {
  sounds_.push_back(file);
}

void ScriptedHost::SetSoundLevel(const std::string& level) {
  levels_.push_back(level);
}

void ScriptedHost::SeedRandomFromTime() { SeedRandom(seed_); }

}  // namespace korvane
