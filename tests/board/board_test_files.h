// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A data folder of the board tests, in a temporary directory: square files
// and small solid pictures written by the tests themselves.
#ifndef KORVANE_TESTS_BOARD_BOARD_TEST_FILES_H_
#define KORVANE_TESTS_BOARD_BOARD_TEST_FILES_H_

#include <QColor>
#include <QTemporaryDir>
#include <string>

#include "host/data_folder.h"

namespace korvane {

class BoardTestFiles {
 public:
  BoardTestFiles();

  void WriteText(const std::string& name, const std::string& text);
  // A solid BMP picture of `width` x `height` pixels.
  void WritePicture(const std::string& name, int width, int height,
                    QColor colour);

  DataFolder folder() const;

 private:
  std::string PathOf(const std::string& name) const;

  QTemporaryDir dir_;
};

}  // namespace korvane

#endif  // KORVANE_TESTS_BOARD_BOARD_TEST_FILES_H_
