// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_test_files.h"

#include <QImage>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace korvane {

BoardTestFiles::BoardTestFiles() {
  // QTemporaryDir can fail to create its folder; throwing here stops any test from writing into an
  // invalid path.
  if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
}

std::string BoardTestFiles::PathOf(const std::string& name) const {
  std::filesystem::path path = dir_.path().toStdString();
  path /= name;
  // Creates any subfolders named inside `name`, so a name such as "squares/road.sqr" can be
  // written.
  std::filesystem::create_directories(path.parent_path());
  return path.string();
}

void BoardTestFiles::WriteText(const std::string& name,
                               const std::string& text) {
  // Binary mode writes the bytes exactly as given, so "\r\n" and "\n" endings in test texts stay
  // as they are on every platform.
  std::ofstream out(PathOf(name), std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + name);
}

void BoardTestFiles::WritePicture(const std::string& name, int width,
                                  int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  // The picture is always saved as BMP, whatever extension `name` has.
  if (!image.save(QString::fromStdString(PathOf(name)), "BMP")) {
    throw std::runtime_error("cannot write " + name);
  }
}

DataFolder BoardTestFiles::folder() const {
  return DataFolder(dir_.path().toStdString());
}

}  // namespace korvane
