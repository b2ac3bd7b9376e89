// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one error a data file can raise: it names the file, the line and what
// was expected, so a level writer can go straight to the fault.
#ifndef KORVANE_HOST_DATA_ERROR_H_
#define KORVANE_HOST_DATA_ERROR_H_

#include <stdexcept>
#include <string>

namespace korvane {

class DataError : public std::runtime_error {
 public:
  // `line` is 0 when the fault concerns the whole file (it is missing, say).
  // The text reads "FILE, line N: MESSAGE" or "FILE: MESSAGE".
  DataError(std::string file, int line, std::string message);

  const std::string& file() const { return file_; }
  int line() const { return line_; }
  const std::string& message() const { return message_; }

 private:
  std::string file_;
  int line_;
  std::string message_;
};

}  // namespace korvane

#endif  // KORVANE_HOST_DATA_ERROR_H_
