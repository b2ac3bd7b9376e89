// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/qt/qt_host.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMessageBox>
#include <QSoundEffect>
#include <QSpacerItem>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <filesystem>

#include "host/numbers.h"
#include "host/qt/qt_text.h"

namespace korvane {

class QtTimer : public HostTimer {
 public:
  QtTimer(std::function<void()> on_tick,
          std::function<void(QtTimer*)> on_destroy)
      : on_tick_(std::move(on_tick)), on_destroy_(std::move(on_destroy)) {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (running_) return;  // never re-enter a tick that is still running
      running_ = true;
      on_tick_();
      running_ = false;
    });
  }
  void SetInterval(int ms) override { timer_.setInterval(ms); }
  int Interval() const override { return timer_.interval(); }
  ~QtTimer() override { on_destroy_(this); }
  void SetEnabled(bool enabled) override {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Apply();
  }
  bool Enabled() const override { return enabled_; }
  // A held timer keeps its setting but does not run.
  void Hold(bool hold) {
    held_ = hold;
    Apply();
  }

 private:
  void Apply() {
    const bool run = enabled_ && !held_;
    if (run == timer_.isActive()) return;
    if (run) {
      timer_.start();
    } else {
      timer_.stop();
    }
  }

  QTimer timer_;
  bool enabled_ = false;
  bool held_ = false;
  std::function<void()> on_tick_;
  std::function<void(QtTimer*)> on_destroy_;
  bool running_ = false;
};

namespace {

QtMessageHandler previous_handler = nullptr;

// A machine without sound must not fill the player's terminal: the sound
// back ends' complaints are dropped, everything else goes on as before.
void QuietSoundMessages(QtMsgType type, const QMessageLogContext& context,
                        const QString& message) {
  const QLatin1StringView category(context.category ? context.category : "");
  if (category.startsWith(QLatin1StringView("qt.multimedia")) ||
      message.startsWith(QLatin1StringView("PulseAudioService")) ||
      message.contains(QLatin1StringView("ALSA"))) {
    return;
  }
  if (previous_handler != nullptr) {
    previous_handler(type, context, message);
  } else {
    qt_message_output(type, context, message);
  }
}

}  // namespace

QtHost::QtHost(DataFolder data) : Host(std::move(data)) {
  static const bool installed = [] {
    previous_handler = qInstallMessageHandler(QuietSoundMessages);
    return true;
  }();
  (void)installed;
  QLoggingCategory::setFilterRules(
      "qt.multimedia*=false\nqt.multimedia.*=false");
}

QtHost::~QtHost() = default;

void QtHost::Yield(bool wait) {
  QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents
                                       : QEventLoop::AllEvents);
}

std::unique_ptr<HostTimer> QtHost::CreateTimer(std::function<void()> on_tick) {
  auto timer = std::make_unique<QtTimer>(
      std::move(on_tick), [this](QtTimer* t) { std::erase(timers_, t); });
  timers_.push_back(timer.get());
  return timer;
}

std::unique_ptr<HostTimer> QtHost::CreateWindowTimer(
    std::function<void()> on_tick) {
  // Not among the timers that a modal window holds.
  return std::make_unique<QtTimer>(std::move(on_tick), [](QtTimer*) {});
}

void QtHost::HoldTimers(bool hold) {
  for (QtTimer* timer : timers_) timer->Hold(hold);
}

void QtHost::ShowModal(QDialog& dialog, WindowClock clock) {
  ModalScope modal(*this, clock, [&dialog] { dialog.reject(); });
  if (dialog.isVisible()) dialog.hide();
  dialog.exec();
}

int TitleRoom(const QWidget& window, const QString& title) {
  // A short text makes a narrow box, and the desktop cuts the title to fit
  // it ("S… !" for "Sorry!"): the box is given room for the whole title, in
  // the larger bold face a title bar may use, beside the desktop's own
  // parts of the bar (the window's icon, and the buttons to shrink, grow
  // and close it, each about a line high, and their margins). A strut
  // across the box's grid does it; a minimum width on the text's label
  // made the box too narrow for the label and cut its text.
  QFont face = window.font();
  face.setBold(true);
  face.setPointSizeF(face.pointSizeF() * 1.25);
  const QFontMetrics title_metrics(face);
  const int line = QFontMetrics(window.font()).height();
  return title_metrics.horizontalAdvance(title) + 8 * line;
}

void FitTitle(QMessageBox& box) {
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(TitleRoom(box, box.windowTitle()), 0,
                                  QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
}

MessageAnswer QtHost::MessageBox(const std::string& text,
                                 const std::string& title,
                                 MessageButtons buttons, MessageIcon icon,
                                 WindowClock clock) {
  QMessageBox box(QApplication::activeWindow());
  ModalScope modal(*this, clock, [&box] { box.done(QMessageBox::No); });
  box.setText(ToQString(text));
  box.setWindowTitle(ToQString(title));
  FitTitle(box);
  switch (icon) {
    case MessageIcon::kQuestion:
      box.setIcon(QMessageBox::Question);
      break;
    case MessageIcon::kInformation:
      box.setIcon(QMessageBox::Information);
      break;
    case MessageIcon::kNone:
      break;
  }
  if (buttons != MessageButtons::kOk) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(buttons == MessageButtons::kYesNo ? QMessageBox::Yes
                                                           : QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  int result = box.exec();
  if (buttons == MessageButtons::kOk) return MessageAnswer::kOk;
  if (modal.closed()) return MessageAnswer::kNo;
  return result == QMessageBox::Yes ? MessageAnswer::kYes : MessageAnswer::kNo;
}

void QtHost::PlaySound(const std::string& file) {
  if (!audio_available_) {
    audio_available_ = !QMediaDevices::audioOutputs().isEmpty();
  }
  if (!*audio_available_) return;
  std::string path = ResolvePath(file);
  auto it = sounds_.find(path);
  if (it == sounds_.end()) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
      sounds_.emplace(path, nullptr);  // remember the miss; stay silent
      return;
    }
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    it = sounds_.emplace(path, std::move(effect)).first;
  }
  if (!it->second) return;
  it->second->setVolume(volume_);
  it->second->play();
}

int QtHost::sound_effects() const {
  int count = 0;
  for (const auto& [path, effect] : sounds_) count += effect != nullptr;
  return count;
}

void QtHost::SetSoundLevel(const std::string& level) {
  double value = LenientNumber(level);
  volume_ = static_cast<float>(std::clamp(value / 65535.0, 0.0, 1.0));
}

}  // namespace korvane
