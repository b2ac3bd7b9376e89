// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/view/opening_guard.h"

#include <QPushButton>
#include <utility>

#include "host/qt/host.h"

namespace korvane {

OpeningGuard::OpeningGuard(Host& host, std::vector<QPushButton*> buttons)
    : buttons_(std::move(buttons)),
      timer_(host.CreateWindowTimer([this] { Expire(); })) {
  timer_->SetInterval(kMilliseconds);
}

OpeningGuard::~OpeningGuard() = default;

void OpeningGuard::Opened() {
  for (QPushButton* button : buttons_) button->setEnabled(false);
  // Opened again before the half second passed: it starts afresh.
  timer_->SetEnabled(false);
  timer_->SetEnabled(true);
}

bool OpeningGuard::Waiting() const { return timer_->Enabled(); }

void OpeningGuard::Expire() {
  timer_->SetEnabled(false);
  for (QPushButton* button : buttons_) button->setEnabled(true);
  if (!buttons_.empty()) buttons_.front()->setFocus();
}

}  // namespace korvane
