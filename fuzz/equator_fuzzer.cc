// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the evaluator as its equation. Any text may fail
// with a solve code; none may crash, and a failure keeps the last result.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "expr/equator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  korvane::Equator equator;
  equator.SetEquation("6*7");
  equator.Calculate();
  equator.SetEquation(std::string(reinterpret_cast<const char*>(data), size));
  equator.Calculate();
  const int16_t code = equator.SolveError();
  if (code < 0 || code > 3) std::abort();
  if (code != 0 && (equator.Result() != 42 || !equator.Solving())) std::abort();
  return 0;
}
