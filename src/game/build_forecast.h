// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one more building would do to a week's figures (the patron count,
// the income and the operating cost), tried on a copy of the level in play,
// so that the level itself feels nothing of it.
//
// The copy is the level as a save keeps it, restored into a session of its
// own over the same data folder, on a host of its own that never waits,
// plays nothing the player hears and draws from the copied generator; the
// copy builds for nothing, paused or not. A trial runs the copy twice from
// the same state, as the board stands and with the building added, for
// kTrialRounds rounds of the clock's weight count and a simulation pass
// (two weeks of passes: a building's patrons, and what it spreads around
// it, settle within them; along the campaign's hand plans 2 rounds already
// give what 12 give, for every kind on every square), and takes from each
// what a week boundary would take. Everything else being equal, the
// difference is the building's doing: what it draws and earns on its square
// less what it takes from the others through the patron weights and the
// states it spreads, and its own upkeep. Its own random values are those
// the next build would draw now; a build later draws others, so the figures
// are an estimate.
//
// The copy's engine is made with the forecast; its level is loaded at the
// first trial and rewound for each trial after, while the level in play
// stays the same one.
#ifndef KORVANE_GAME_BUILD_FORECAST_H_
#define KORVANE_GAME_BUILD_FORECAST_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/building_table.h"
#include "game/level_session.h"
#include "game/saved_level.h"
#include "host/data_fingerprint.h"

namespace korvane {

struct BuildTrial {
  WeekTotals as_it_stands;
  WeekTotals with_one_more;
};

// What one more building changes in a week's figures: with it less as the
// board stands.
struct BuildEffect {
  int patrons = 0;
  double income = 0;
  double opcost = 0;
  // What it adds to the week's booking: income after upkeep.
  double net() const { return income - opcost; }
  bool operator==(const BuildEffect&) const = default;
};

inline constexpr int kTrialRounds = 4;

class BuildForecast {
 public:
  BuildForecast();
  ~BuildForecast();
  BuildForecast(const BuildForecast&) = delete;
  BuildForecast& operator=(const BuildForecast&) = delete;

  // Tries one more building of component c on (row, column), from the
  // level as it stands now. Nothing when no level is loaded, when the copy
  // cannot be made (the level's data files changed on disk) or when the
  // building could not stand there (the square is taken, its ground does
  // not take c).
  std::optional<BuildTrial> TryOneMore(const LevelSession& session, int c,
                                       int row, int column);

  // What one more building of c on (row, column) would change in a week's
  // figures; nothing when it cannot be tried. The hover readout asks on
  // every move of the pointer and at every week's end, so each answer is
  // kept for its board, week, component and square, and the board as it
  // stands is copied and settled once for each board and week: every square
  // asked about in that week is tried from that same state, and costs one
  // settling instead of two.
  std::optional<BuildEffect> Effect(const LevelSession& session, int c, int row,
                                    int column);

 private:
  struct Copy;
  // The board a question is asked of.
  struct Board {
    std::string folder;
    int level = 0;
    int week = 0;
    std::vector<PlacedBlock> buildings;
    bool operator==(const Board&) const = default;
  };
  struct Question {
    Board board;
    int c = 0;
    int row = 0;
    int column = 0;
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

  // The level in play as the copy takes it: running, paying for nothing.
  static SavedLevel CaptureForCopy(const LevelSession& session);
  // Puts the copy as `save` has it, loading the level when the copy holds
  // another; false when it cannot be made.
  bool PutCopy(const LevelSession& session, const SavedLevel& save);
  // The copy from `save` with one more building of c on (row, column),
  // settled; nothing when it cannot stand there.
  std::optional<WeekTotals> SettleWithOneMore(const LevelSession& session,
                                              SavedLevel& save, int c, int row,
                                              int column);

  std::unique_ptr<Copy> copy_;
  std::optional<Level> refused_;
  // The board of this week as it stood when first asked about, and what it
  // makes settled.
  std::optional<Board> board_;
  std::optional<SavedLevel> board_save_;
  std::optional<WeekTotals> board_settled_;
  std::optional<Question> asked_;
  std::optional<BuildEffect> effect_;
};

}  // namespace korvane

#endif  // KORVANE_GAME_BUILD_FORECAST_H_
