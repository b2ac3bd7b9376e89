// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the reader of the simulator's plans. Any input
// may fail with a PlanError; none may crash. A plan it accepts keeps its
// bounds: its actions within the count, each from week 1 on, each line as
// written without its line end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "plan/plan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  korvane::Plan plan;
  try {
    plan = korvane::ParsePlan(text, "fuzz.plan");
  } catch (const korvane::PlanError&) {
    return 0;
  }
  if (plan.actions.size() > korvane::kMaxPlanActions) std::abort();
  int line = 0;
  uint64_t at = 0;
  for (const korvane::PlanAction& a : plan.actions) {
    if (a.week < 1 || a.line <= line || a.text.empty() ||
        a.text.size() > korvane::kMaxPlanLine ||
        a.text.find('\n') != std::string::npos) {
      std::abort();
    }
    // A replay's actions all say when, in order.
    if (a.at.has_value() != plan.Timed() || (a.at && *a.at < at)) std::abort();
    line = a.line;
    at = a.at.value_or(0);
  }
  return 0;
}
