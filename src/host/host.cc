// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/host.h"

#include <QImageReader>
#include <utility>

#include "host/file_access.h"

namespace korvane {

Host::Host(DataFolder data) : CoreHost(std::move(data)) {}

Host::~Host() = default;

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
