// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A game of its own over a data folder, as the benchmarks keep it (a level
// controller on its virtual clock), and the board they fill: diners, pumps
// and car parks in turn, row by row from the top left.
#ifndef KORVANE_BENCH_FULL_BOARD_SESSION_H_
#define KORVANE_BENCH_FULL_BOARD_SESSION_H_

#include <cstdint>
#include <filesystem>
#include <string>

#include "components/component_engine.h"
#include "game/level_controller.h"
#include "game/level_session.h"
#include "host/core_host.h"

namespace korvane {

struct BenchSession {
  explicit BenchSession(const std::filesystem::path& data)
      : host(DataFolder(data)),
        controller(host),
        engine(controller.engine()),
        session(controller.session()) {}
  PlainHost host;
  LevelController controller;
  ComponentEngine& engine;
  LevelSession& session;
};

// The number of the level's component called `name`, 0 when there is none.
inline int ComponentNamed(ComponentEngine& engine, const std::string& name) {
  for (int c = 1; c <= engine.comp_count(); ++c) {
    if (engine.record(c)->Name == name) return c;
  }
  return 0;
}

// Loads level 1, starts its run and builds `count` buildings.
inline void StartAndFill(LevelController& controller, int count) {
  if (!controller.Load(1)) return;
  controller.BeginRun();
  const char* names[3] = {"Diner", "Pump", "Car Park"};
  for (int k = 0; k < count; ++k) {
    controller.Build(k / 15 + 1, k % 15 + 1,
                     ComponentNamed(controller.engine(), names[k % 3]));
  }
}

}  // namespace korvane

#endif  // KORVANE_BENCH_FULL_BOARD_SESSION_H_
