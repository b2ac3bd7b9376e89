// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A numbered error that a control raises to its caller, as the controls'
// hosts know them: 9 for a full table or an index out of range, 382 and 394
// for a property that cannot be set in design mode, 393 for one that cannot
// be read or set while the game runs.
#ifndef KORVANE_HOST_CONTROL_ERROR_H_
#define KORVANE_HOST_CONTROL_ERROR_H_

#include <stdexcept>
#include <string>

namespace korvane {

class ControlError : public std::runtime_error {
 public:
  static constexpr int kSubscriptOutOfRange = 9;
  static constexpr int kSetNotSupportedAtDesign = 382;
  static constexpr int kNotAvailableAtRunTime = 393;
  static constexpr int kReadOnlyProperty = 394;

  explicit ControlError(int number);
  ControlError(int number, const std::string& detail);

  int number() const { return number_; }

  // The standard wording of a numbered error.
  static std::string Describe(int number);

 private:
  int number_;
};

}  // namespace korvane

#endif  // KORVANE_HOST_CONTROL_ERROR_H_
