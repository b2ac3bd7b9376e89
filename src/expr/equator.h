// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Equator: evaluates one arithmetic expression held as text.
//
// The expression holds numbers, the operators + - * / % ^, brackets and
// blanks; names have been replaced by their values beforehand (VarTable).
// The protocol is: set Equation, call Calculate, read Result. Calculate
// always returns 0; SolveError tells how it went (0 success, 1 any failure,
// 2 division by zero, 3 a negative number raised to a fraction). After a
// failure Result and LastSolved keep the values of the last success and
// Solving stays true.
//
// Every result of an operation is rounded to 15 significant digits, so
// 1/3*3 gives 0.999999999999999. "%" rounds both operands to whole numbers
// (halves to even) within the 32-bit range. All operators are
// left-associative and a sign binds tighter than any of them: 2^3^2 is 64
// and -2^2 is 4. Leftover operands leave the last one: "5 3" is 3.
#ifndef KORVANE_EXPR_EQUATOR_H_
#define KORVANE_EXPR_EQUATOR_H_

#include <cstdint>
#include <string>

#include "expr/postfix_entry.h"
#include "host/control_properties.h"

namespace korvane {

class Equator {
 public:
  Equator();

  const std::string& Equation() const { return equation_; }
  void SetEquation(std::string equation);

  double Result() const { return result_; }
  void SetResult(double result);

  // Only Calculate writes these three; a set from the host is refused with
  // ControlError 394 in design mode and 393 in user mode.
  int16_t SolveError() const { return solve_error_; }
  void SetSolveError(int16_t value);
  bool Solving() const { return solving_; }
  void SetSolving(bool value);
  const std::string& LastSolved() const { return last_solved_; }
  void SetLastSolved(std::string value);

  // Evaluates Equation; stores Result and SolveError. Always returns 0.
  double Calculate();

  // The host's mode and its property-changed notification; without a site
  // the control is in user mode and notifies nobody.
  void set_site(PropertySite* site) { site_ = site; }

  // The stored keys in order: Equation, LastSolved, Solving, Result,
  // SolveError. Reading them back sets the values directly.
  const PropertyList& properties();

 private:
  HostMode mode() const { return site_ ? site_->mode() : HostMode::kUser; }
  void Notify(const char* key) const;

  std::string equation_;
  double result_ = 0;
  int16_t solve_error_ = 0;
  bool solving_ = false;
  std::string last_solved_;
  PropertySite* site_ = nullptr;
  PropertyList properties_;
  // Working state, reused by every calculation.
  PostfixEntry postfix_[kPostfixSlots];
};

}  // namespace korvane

#endif  // KORVANE_EXPR_EQUATOR_H_
