// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The clock's count of the buildings and their patron weights: a tick takes
// the sums of the last count while the board stands still, and counts
// afresh, as it goes, when the board changes, even inside one of the
// count's own yields.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "board/square_catalogue.h"
#include "components/component_engine.h"
#include "game/level_session.h"
#include "host/core_host.h"

namespace korvane {
namespace {

// A plain host whose yields may act, as the player does in the game.
class ActingHost : public PlainHost {
 public:
  using PlainHost::PlainHost;
  void Yield(bool) override {
    ++yields_;
    // A copy: the act may put another in its place.
    if (!act_) return;
    const std::function<void(int)> act = act_;
    act(yields_);
  }
  void Act(std::function<void(int)> act) {
    yields_ = 0;
    act_ = std::move(act);
  }

 private:
  int yields_ = 0;
  std::function<void(int)> act_;
};

struct Level {
  Level()
      : host(DataFolder(KORVANE_SOURCE_DATA)),
        engine(host),
        session(host, engine, squares) {
    session.ReadCatalogue();
    session.SetLevelNumber(8);
    session.LoadLevel(8);
    session.BeginRun();
    session.Turn();
    // Money enough for all of them.
    CarriedState money = session.Carried();
    money.budget = 1000000000;
    session.RestoreCarried(money, session.PlacedBlocks());
    // A building of each kind, twice, where the ground takes it.
    for (int round = 0; round < 2; ++round) {
      for (int16_t c = 1; c <= engine.comp_count(); ++c) {
        engine.SetCompClicked(c);
        bool built = false;
        for (int16_t r = 1; r <= 15 && !built; ++r) {
          for (int16_t col = 1; col <= 15 && !built; ++col) {
            built = session.Build(r, col, c) == ActionResult::kDone;
          }
        }
      }
    }
  }
  std::array<double, 5> Globals() const {
    std::array<double, 5> v{};
    const char* names[5] = {"Families", "Businesses", "Truckers", "Singles",
                            "Travellers"};
    for (int k = 0; k < 5; ++k) v[k] = engine.VarTable1().GetVar(names[k]);
    return v;
  }

  ActingHost host;
  ComponentEngine engine;
  SquareCatalogue squares;
  LevelSession session;
};

TEST(PatronCountTest, ATickCountsTheBoardAsItStands) {
  Level kept, fresh;
  ASSERT_GE(kept.session.PlacedBlocks().PlacedCount(), 20);
  kept.session.UpdatePatronWeights();
  // Nothing changed: the kept sums, and a yield per building all the same.
  kept.host.Act([](int) {});
  kept.session.UpdatePatronWeights();
  fresh.session.UpdatePatronWeights();
  EXPECT_EQ(kept.session.PatronWeights(), fresh.session.PatronWeights());
  EXPECT_EQ(kept.Globals(), fresh.Globals());

  // A building destroyed between two ticks, and one more built.
  for (Level* level : {&kept, &fresh}) {
    level->session.DestroyEntry(5);
    level->engine.SetCompClicked(1);
    level->session.Build(15, 15, 1);
  }
  kept.session.UpdatePatronWeights();
  Level recount;
  recount.session.DestroyEntry(5);
  recount.engine.SetCompClicked(1);
  recount.session.Build(15, 15, 1);
  recount.session.UpdatePatronWeights();
  EXPECT_EQ(kept.session.PatronWeights(), recount.session.PatronWeights());
  EXPECT_EQ(kept.Globals(), recount.Globals());
}

// The player destroys a building while the clock counts: the buildings
// already counted stay counted as they stood, the later ones are counted as
// they stand. The count from kept sums gives what a count from nothing
// gives.
TEST(PatronCountTest, ABuildingDestroyedDuringTheCount) {
  for (int when : {1, 3, 10}) {
    SCOPED_TRACE(when);
    Level intact;
    intact.session.UpdatePatronWeights();
    const std::array<double, 4> before = intact.session.PatronWeights();
    // Destroys entry 2 (counted already) or 12 (not yet) in the yield after
    // building `when`.
    auto destroy = [when](Level& level, int entry) {
      level.host.Act([&level, when, entry](int yield) {
        if (yield == when) {
          level.host.Act({});
          level.session.DestroyEntry(entry);
        }
      });
    };
    for (int entry : {2, 12}) {
      Level k, f;
      k.session.UpdatePatronWeights();
      destroy(k, entry);
      destroy(f, entry);
      k.session.UpdatePatronWeights();
      f.session.UpdatePatronWeights();
      EXPECT_EQ(k.session.PatronWeights(), f.session.PatronWeights())
          << "entry " << entry;
      EXPECT_EQ(k.Globals(), f.Globals());
      if (entry > when) {
        EXPECT_NE(k.session.PatronWeights(), before);
      }
      // The next tick counts the board as it now stands.
      k.session.UpdatePatronWeights();
      f.session.UpdatePatronWeights();
      EXPECT_EQ(k.session.PatronWeights(), f.session.PatronWeights());
    }
  }
}

}  // namespace
}  // namespace korvane
