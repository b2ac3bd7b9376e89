// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one more building would do to the week's patron count, tried on a
// copy of the level in play, so that the level itself feels nothing of it.
//
// The copy is the level as a save keeps it, restored into a session of its
// own over the same data folder, on a host of its own that never waits,
// plays nothing the player hears and draws from the copied generator; the
// copy builds for nothing, paused or not. A trial runs the copy twice from
// the same state, as the board stands and with the building added, for
// kTrialRounds rounds of the clock's weight count and a simulation pass
// (two weeks of passes: a building's patrons, and what it spreads around
// it, settle within them; along the campaign's hand plans 2 rounds already
// give what 12 give, for every kind on every square), and takes from each the
// patron count a week boundary would take. Everything else being equal, the
// difference is the building's doing: what it draws on its square less what it
// takes from the others through the patron weights and the states it spreads.
// Its own random values are those the next build would draw now; a build later
// draws others, so the figure is an estimate.
//
// The copy's engine is made with the forecast; its level is loaded at the
// first trial and rewound for each trial after, while the level in play
// stays the same one.
#ifndef KORVANE_GAME_PATRON_FORECAST_H_
#define KORVANE_GAME_PATRON_FORECAST_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/building_table.h"
#include "host/data_fingerprint.h"

namespace korvane {

class LevelSession;

struct PatronTrial {
  int16_t as_it_stands = 0;
  int16_t with_one_more = 0;
};

inline constexpr int kTrialRounds = 4;

class PatronForecast {
 public:
  PatronForecast();
  ~PatronForecast();
  PatronForecast(const PatronForecast&) = delete;
  PatronForecast& operator=(const PatronForecast&) = delete;

  // Tries one more building of component c on (row, column). Nothing when
  // no level is loaded, when the copy cannot be made (the level's data
  // files changed on disk) or when the building could not stand there (the
  // square is taken, its ground does not take c).
  std::optional<PatronTrial> TryOneMore(const LevelSession& session, int c,
                                        int row, int column);

  // What one more building of c on (row, column) would cost the week's
  // patron count: as it stands less with it, negative when it would draw
  // more than it drives away; nothing when it cannot be tried. Tried once
  // for each board, week, component and square: the hover readout asks on
  // every move of the pointer and at every week's end.
  std::optional<int> Cost(const LevelSession& session, int c, int row,
                          int column);

 private:
  struct Copy;
  struct Question {
    std::string folder;
    int level = 0;
    int week = 0;
    int c = 0;
    int row = 0;
    int column = 0;
    std::vector<PlacedBlock> buildings;
    bool operator==(const Question&) const = default;
  };

  // A level whose copy could not be made: not tried again on every move of
  // the pointer, only once the level in play is another.
  struct Level {
    std::string folder;
    int level = 0;
    std::vector<DataPrint> prints;
    bool operator==(const Level&) const = default;
  };

  std::unique_ptr<Copy> copy_;
  std::optional<Level> refused_;
  std::optional<Question> asked_;
  std::optional<int> cost_;
};

}  // namespace korvane

#endif  // KORVANE_GAME_PATRON_FORECAST_H_
