// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/control_error.h"

namespace korvane {

// Maps the four known numbers to their standard wording. Any other number reads "Control error".
std::string ControlError::Describe(int number) {
  switch (number) {
    case kSubscriptOutOfRange:
      return "Subscript out of range";
    case kSetNotSupportedAtDesign:
      return "Set not supported at design time";
    case kNotAvailableAtRunTime:
      return "Property not available at run time";
    case kReadOnlyProperty:
      return "Set not supported (read-only property)";
    default:
      return "Control error";
  }
}

// The message joins the number and its wording, as "error 9: Subscript out of range".
ControlError::ControlError(int number)
    : std::runtime_error("error " + std::to_string(number) + ": " +
                         Describe(number)),
      number_(number) {}

// Adds the detail in parentheses after the wording, as "error 393: Property not available at run
// time (x)".
ControlError::ControlError(int number, const std::string& detail)
    : std::runtime_error("error " + std::to_string(number) + ": " +
                         Describe(number) + " (" + detail + ")"),
      number_(number) {}

}  // namespace korvane
