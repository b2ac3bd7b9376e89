// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/view/opening_guard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <utility>

#include "host/qt/host.h"

namespace korvane {

OpeningGuard::OpeningGuard(Host& host, std::vector<QPushButton*> buttons)
    : buttons_(std::move(buttons)),
      timer_(host.CreateWindowTimer([this] { Expire(); })) {
  timer_->SetInterval(kMilliseconds);
  // A focused button would take Space (and the arrows would move the focus
  // to the other one): the buttons answer the pointer, and Return alone.
  for (QPushButton* button : buttons_) button->setFocusPolicy(Qt::NoFocus);
  if (QCoreApplication* app = QCoreApplication::instance()) {
    app->installEventFilter(this);
  }
}

OpeningGuard::~OpeningGuard() = default;

void OpeningGuard::Opened() {
  return_held_ = return_down_;
  for (QPushButton* button : buttons_) button->setEnabled(false);
  // Opened again before the half second passed: it starts afresh.
  timer_->SetEnabled(false);
  timer_->SetEnabled(true);
}

bool OpeningGuard::Waiting() const { return timer_->Enabled(); }

void OpeningGuard::Expire() {
  timer_->SetEnabled(false);
  for (QPushButton* button : buttons_) button->setEnabled(true);
}

bool OpeningGuard::AnswersReturn(const QKeyEvent& event) const {
  const bool is_return =
      event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
  return is_return && !Repeats(event) && !Waiting() && !return_held_;
}

bool OpeningGuard::Repeats(const QKeyEvent& event) const {
  // A release and a press of a held key come within a moment of each
  // other; a player's fingers take far longer.
  constexpr quint64 kMoment = 10;
  return event.isAutoRepeat() ||
         (released_at_ != 0 && event.timestamp() >= released_at_ &&
          event.timestamp() - released_at_ < kMoment);
}

bool OpeningGuard::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (type == QEvent::KeyPress) {
        if (Repeats(*key)) return_held_ = return_held_ || held_at_release_;
        return_down_ = true;
        if (Waiting()) return_held_ = true;
      } else if (!key->isAutoRepeat() && return_down_) {
        // (A key's event passes here again on its way up the widgets.)
        released_at_ = key->timestamp();
        held_at_release_ = return_held_;
        return_down_ = false;
        return_held_ = false;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace korvane
