// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/qt/host.h"

#include <QImageReader>
#include <algorithm>
#include <utility>

#include "host/file_access.h"

namespace korvane {

Host::Host(DataFolder data) : CoreHost(std::move(data)) {}

Host::~Host() = default;

Host::ModalScope::ModalScope(Host& host, WindowClock clock,
                             std::function<void()> close)
    : host_(host), clock_(clock), close_(std::move(close)) {
  ++host_.modal_depth_;
  if (clock_ == WindowClock::kHolds) {
    if (host_.holding_depth_++ == 0) host_.HoldTimers(true);
  } else {
    host_.running_.push_back(this);
  }
}

Host::ModalScope::~ModalScope() {
  --host_.modal_depth_;
  if (clock_ == WindowClock::kHolds) {
    if (--host_.holding_depth_ == 0) host_.HoldTimers(false);
  } else {
    std::erase(host_.running_, this);
  }
}

void Host::CloseRunningWindows() {
  // Closing one window may end the showing call of another, which leaves
  // the list: walk a copy, and close only those still open.
  const std::vector<ModalScope*> open = running_;
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    ModalScope* scope = *it;
    if (std::find(running_.begin(), running_.end(), scope) != running_.end()) {
      scope->Close();
    }
  }
}

void Host::ModalScope::Close() {
  if (closed_) return;
  closed_ = true;
  if (close_) close_();
}

void Host::set_data(DataFolder data) {
  CoreHost::set_data(std::move(data));
  pictures_.clear();
}

QPixmap Host::Picture(const std::string& file) {
  ++picture_requests_;
  if (file.empty()) return QPixmap();
  std::string path = ResolvePath(file);
  auto it = pictures_.find(path);
  if (it != pictures_.end()) return it->second;
  ++picture_file_reads_;
  // Only a regular file: a pipe would hang the reader and a device feed it
  // without end.
  QImage image;
  if (!path.empty() && WhyNotAFile(path).empty()) {
    QImageReader reader(QString::fromStdString(path));
    image = reader.read();
  }
  QPixmap pixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
  pictures_.emplace(path, pixmap);
  return pixmap;
}

}  // namespace korvane
