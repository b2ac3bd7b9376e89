// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A level session of its own over a data folder, as the benchmarks keep it,
// and the board they fill: diners, pumps and car parks in turn, row by row
// from the top left.
#ifndef KORVANE_BENCH_FULL_BOARD_SESSION_H_
#define KORVANE_BENCH_FULL_BOARD_SESSION_H_

#include <cstdint>
#include <filesystem>
#include <string>

#include "board/square_catalogue.h"
#include "components/component_engine.h"
#include "game/level_session.h"
#include "host/core_host.h"

namespace korvane {

struct BenchSession {
  explicit BenchSession(const std::filesystem::path& data)
      : host(DataFolder(data)), engine(host), session(host, engine, squares) {}
  PlainHost host;
  ComponentEngine engine;
  SquareCatalogue squares;
  LevelSession session;
};

// The number of the level's component called `name`, 0 when there is none.
inline int ComponentNamed(ComponentEngine& engine, const std::string& name) {
  for (int c = 1; c <= engine.comp_count(); ++c) {
    if (engine.record(c)->Name == name) return c;
  }
  return 0;
}

// Loads level 1, starts its run and builds `count` buildings.
inline void StartAndFill(LevelSession& session, ComponentEngine& engine,
                         int count) {
  session.ReadCatalogue();
  session.SetLevelNumber(1);
  session.LoadLevel(1);
  session.BeginRun();
  const char* names[3] = {"Diner", "Pump", "Car Park"};
  for (int k = 0; k < count; ++k) {
    engine.SetCompClicked(
        static_cast<int16_t>(ComponentNamed(engine, names[k % 3])));
    session.Build(static_cast<int16_t>(k / 15 + 1),
                  static_cast<int16_t>(k % 15 + 1));
  }
}

}  // namespace korvane

#endif  // KORVANE_BENCH_FULL_BOARD_SESSION_H_
