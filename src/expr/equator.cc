// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "expr/equator.h"

#include <utility>

#include "expr/postfix_converter.h"
#include "expr/postfix_evaluator.h"
#include "host/control_error.h"

namespace korvane {

namespace {

// Character positions are 16-bit: a text that reaches the largest position
// cannot be scanned.
constexpr std::size_t kLongestEquation = 32766;

}  // namespace

Equator::Equator() = default;

// With no site set, a change is announced to nobody.
void Equator::Notify(const char* key) const {
  if (site_) site_->NotifyChanged(key);
}

void Equator::SetEquation(std::string equation) {
  equation_ = std::move(equation);
  Notify("Equation");
}

void Equator::SetResult(double result) {
  result_ = result;
  Notify("Result");
}

// Each of the three read-only setters refuses every host write; RefuseSet picks the error from the
// current mode, which is user mode when no site is set.
void Equator::SetSolveError(int16_t) {
  RefuseSet(mode(), ControlError::kReadOnlyProperty);
}

void Equator::SetSolving(bool) {
  RefuseSet(mode(), ControlError::kReadOnlyProperty);
}

void Equator::SetLastSolved(std::string) {
  RefuseSet(mode(), ControlError::kReadOnlyProperty);
}

// Solving is raised before anything can fail and lowered only on success, so after any failure it
// stays true while Result and LastSolved keep their last good values.
double Equator::Calculate() {
  solving_ = true;
  // An equation that is too long fails at once, without converting, and leaves Result untouched.
  if (equation_.size() > kLongestEquation) {
    solve_error_ = kSolveFailed;
    return 0;
  }
  int count = 0;
  // A null slot map converts the equation as plain text, with no open operands.
  int16_t code = ConvertToPostfix(equation_, nullptr, postfix_, &count);
  double value = 0;
  // A conversion error skips the evaluation and becomes SolveError unchanged.
  if (code == kSolveOk)
    code = EvaluatePostfix(postfix_, count, nullptr, &value);
  solve_error_ = code;
  if (code != kSolveOk) return 0;
  result_ = value;
  solving_ = false;
  // LastSolved takes the text only after an evaluation succeeds.
  last_solved_ = equation_;
  return 0;
}

const PropertyList& Equator::properties() {
  // Rebuilt on each request so that the entries always refer to this object.
  properties_ = PropertyList();
  // These setters assign the fields directly, without Notify or the read-only refusal, so reading
  // stored properties back can set Solving, Result and SolveError.
  properties_.Add(
      "Equation", std::string(), [this] { return PropertyValue(equation_); },
      [this](const PropertyValue& v) { equation_ = PropertyAsText(v); });
  properties_.Add(
      "LastSolved", std::string(),
      [this] { return PropertyValue(last_solved_); },
      [this](const PropertyValue& v) { last_solved_ = PropertyAsText(v); });
  properties_.Add(
      "Solving", false, [this] { return PropertyValue(solving_); },
      [this](const PropertyValue& v) { solving_ = PropertyAsBool(v); });
  properties_.Add(
      "Result", 0.0, [this] { return PropertyValue(result_); },
      [this](const PropertyValue& v) { result_ = PropertyAsDouble(v); });
  properties_.Add(
      "SolveError", int16_t{0}, [this] { return PropertyValue(solve_error_); },
      [this](const PropertyValue& v) { solve_error_ = PropertyAsInt16(v); });
  return properties_;
}

}  // namespace korvane
