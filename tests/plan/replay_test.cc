// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Replays: a level recorded as it was played, at whatever moments the
// player acted and the clock ticked, plays again in the simulator row for
// row; a replay that no longer fits its level says where.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/level_controller.h"
#include "host/core_host.h"
#include "host/numbers.h"
#include "plan/plan.h"
#include "plan/replay_driver.h"
#include "plan/replay_recorder.h"
#include "sim/level_simulator.h"
#include "sim/simulation.h"
#include "support/read_file.h"

namespace korvane {
namespace {

// The simulator's rows of a week table, without the header, the refusals
// and the lines after the outcome.
std::vector<std::string> Rows(const std::string& table) {
  std::vector<std::string> rows;
  std::istringstream in(table);
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    if (line.rfind("refused", 0) == 0) continue;
    rows.push_back(line);
    if (line.rfind("outcome", 0) == 0) break;
  }
  return rows;
}

std::vector<std::string> Replayed(const std::string& data,
                                  const std::string& replay,
                                  SimResult* result = nullptr) {
  SimOptions options;
  options.data = data;
  options.plan = ParsePlan(replay, "level.kreplay");
  options.plan_file = "level.kreplay";
  options.level = static_cast<int16_t>(options.plan.level);
  std::ostringstream out;
  SimResult r = RunLevel(options, out);
  if (result != nullptr) *result = r;
  return Rows(out.str());
}

// The rows a level shows as its weeks close, in the simulator's words.
class WeekRows : public LevelObserver {
 public:
  explicit WeekRows(const LevelController& controller)
      : controller_(controller) {}
  void WeekClosed(const WeekFigures& week) override {
    std::string row =
        PlainText(week.week) + "\t" + PlainText(week.budget) + "\t" +
        PlainText(week.patrons) + "\t" + DecimalText(week.income) + "\t" +
        DecimalText(week.opcost) + "\t" + DecimalText(week.suspect) + "\t" +
        PlainText(week.goals_met);
    for (const auto& goal : controller_.session().goal_readings()) {
      row += "\t" + PlainText(goal.total);
    }
    rows.push_back(row);
    if (at_week) at_week(week.week);
  }
  void LevelEnded(const LevelEnd& end) override {
    if (end.second) return;
    outcome = end.outcome == LevelOutcome::kWon      ? "outcome: won"
              : end.outcome == LevelOutcome::kRaided ? "outcome: raid"
                                                     : "outcome: time";
    rows.push_back(outcome);
  }
  std::vector<std::string> rows;
  std::string outcome;
  std::function<void(int32_t)> at_week;
  std::string kept;

 private:
  const LevelController& controller_;
};

// A host played as a person at the window plays: the timer ticks while the
// run loop waits and, now and then, in the middle of a pass or of a tick's
// count; the player builds, destroys, pauses, switches the sound and picks
// in the toolbox at any yield at all.
class PlayerHost : public CoreHost {
 public:
  PlayerHost(const std::string& data, uint64_t player_seed)
      : CoreHost(DataFolder(data)), player_(player_seed) {}
  void Yield(bool wait) override {
    if (controller_ != nullptr && controller_->Going()) Play(wait);
  }
  void PlaySound(const std::string&) override {}
  void SetSoundLevel(const std::string&) override {}
  uint64_t LevelSeed() override { return 777; }
  void set_controller(LevelController* controller) { controller_ = controller; }
  // From week `week` on the player only watches: the timer ticks once in
  // every wait and never in a pass.
  void set_idle_from(int week) { idle_from_ = week; }
  int actions = 0;
  int ticks_in_passes = 0;

 private:
  int Draw(int below) {
    return std::uniform_int_distribution<int>(0, below - 1)(player_);
  }
  void Play(bool wait) {
    LevelController& c = *controller_;
    if (c.session().WeekNumber() >= idle_from_) {
      if (wait && !ticking_) c.Tick();
      return;
    }
    // A timer does not fire inside its own handler.
    if (!ticking_ && (wait ? Draw(10) < 9 : Draw(1000) < 5)) {
      if (!wait) ++ticks_in_passes;
      ticking_ = true;
      c.Tick();
      ticking_ = false;
    }
    if (Draw(1000) >= (wait ? 150 : 3)) return;
    ++actions;
    const LevelSession& s = c.session();
    switch (Draw(10)) {
      case 6: {
        const int count = s.PlacedBlocks().PlacedCount();
        if (count == 0) return;
        const PlacedBlock b = s.PlacedBlocks().Entry(1 + Draw(count));
        c.Destroy(b.row, b.column);
        return;
      }
      case 7:
        if (s.Paused()) {
          c.Resume();
        } else {
          c.Pause();
        }
        return;
      case 8:
        c.SetSound(!s.SoundOn());
        return;
      case 9:
        c.Choose(1 + Draw(c.engine().comp_count()));
        return;
      default:
        c.Build(1 + Draw(15), 1 + Draw(15), 1 + Draw(c.engine().comp_count()));
        return;
    }
  }

  std::mt19937 player_;
  LevelController* controller_ = nullptr;
  bool ticking_ = false;
  int idle_from_ = 1 << 30;
};

struct PlayedLevel {
  std::vector<std::string> rows;
  std::string replay;
  int actions = 0;
  int ticks_in_passes = 0;
  int32_t passes = 0;  // the simulation passes the level ran
};

// The simulation passes a replay's level runs when played again: a pass
// skipped or run twice may leave no trace in a steady level's rows.
int32_t ReplayedPasses(const std::string& data, const std::string& replay) {
  const Plan plan = ParsePlan(replay, "level.kreplay");
  PlainHost host(DataFolder(data), plan.seed.value_or(1));
  LevelController controller(host);
  controller.session().PrimeSound(plan.sound.value_or(true));
  controller.session().SetPaused(plan.paused);
  LevelObserver nobody;
  Simulation simulation(controller, static_cast<int16_t>(plan.level),
                        plan.actions, std::nullopt, nobody);
  simulation.Run();
  return controller.session().Carried().passes;
}

// Plays level `level` with a player drawn from `player_seed`; from week
// `idle_from` on the player only watches, and the replay is the one kept as
// that week began.
PlayedLevel PlayAtRandom(const std::string& data, int16_t level,
                         uint64_t player_seed, int idle_from = 1 << 30) {
  PlayerHost host(data, player_seed);
  host.set_idle_from(idle_from);
  ReplayDriver::Clock clock;  // ticks only when the player's host says
  LevelController controller(host, &clock);
  controller.set_seed_source([&host] { return host.LevelSeed(); });
  ReplayRecorder recorder(controller);
  WeekRows rows(controller);
  rows.at_week = [&](int32_t week) {
    if (week == idle_from) rows.kept = recorder.Text("a test");
  };
  controller.AddObserver(&rows);
  host.set_controller(&controller);
  controller.Play(level);
  controller.RemoveObserver(&rows);
  return {rows.rows, rows.kept.empty() ? recorder.Text("a test") : rows.kept,
          host.actions, host.ticks_in_passes,
          controller.session().Carried().passes};
}

TEST(ReplayTest, AGamePlayedAtAnyMomentPlaysAgainRowForRow) {
  const std::string fixture = std::string(KORVANE_TEST_FIXTURES) + "/game";
  const std::string campaign = KORVANE_SOURCE_DATA;
  const struct {
    std::string data;
    int16_t level;
    uint64_t player;
  } cases[] = {{fixture, 1, 1},  {fixture, 1, 2},  {campaign, 1, 3},
               {campaign, 5, 4}, {campaign, 8, 5}, {campaign, 8, 6}};
  int ticks_in_passes = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data + " level " + std::to_string(c.level) + ", player " +
                 std::to_string(c.player));
    const PlayedLevel played = PlayAtRandom(c.data, c.level, c.player);
    EXPECT_GT(played.actions, 5);
    ticks_in_passes += played.ticks_in_passes;
    ASSERT_GT(played.rows.size(), 2u);
    SimResult result;
    EXPECT_EQ(Replayed(c.data, played.replay, &result), played.rows)
        << played.replay;
    EXPECT_EQ(ReplayedPasses(c.data, played.replay), played.passes);
    EXPECT_EQ(result.error, "");
  }
  // The clock did tick inside passes and counts too.
  EXPECT_GT(ticks_in_passes, 5);
}

// A replay kept while the level was still under way plays the weeks it
// holds, then goes on as an idle player's level: one tick in every wait.
TEST(ReplayTest, AReplayOfALevelInProgressGoesOnAsAnIdlePlayers) {
  const std::string campaign = KORVANE_SOURCE_DATA;
  for (const int16_t level : {1, 8}) {
    SCOPED_TRACE("level " + std::to_string(level));
    const PlayedLevel played = PlayAtRandom(campaign, level, 11, 4);
    ASSERT_GT(played.rows.size(), 5u);
    EXPECT_EQ(Replayed(campaign, played.replay), played.rows) << played.replay;
    EXPECT_EQ(ReplayedPasses(campaign, played.replay), played.passes);
  }
}

// The simulator's own plans, recorded as they play, give back their rows.
TEST(ReplayTest, EveryCampaignHandPlanRecordedPlaysAgainAsThePlan) {
  const std::string data = KORVANE_SOURCE_DATA;
  for (int16_t level = 1; level <= 8; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const std::string file =
        data + "/../tests/campaign/level" + std::to_string(level) + ".plan";
    SimOptions options;
    options.data = data;
    options.level = level;
    options.plan = ParsePlan(ReadFile(file), file);
    std::ostringstream planned;
    RunLevel(options, planned);

    PlainHost host(DataFolder(data), 1);
    LevelController controller(host);
    controller.set_seed_source([] { return uint64_t{1}; });
    ReplayRecorder recorder(controller);
    WeekRows rows(controller);
    Simulation simulation(controller, level, options.plan.actions, std::nullopt,
                          rows);
    ASSERT_EQ(simulation.Run().outcome, SimOutcome::kWon);
    SimResult replayed;
    EXPECT_EQ(Replayed(data, recorder.Text(), &replayed), Rows(planned.str()));
    EXPECT_EQ(replayed.error, "") << recorder.Text();
  }
}

TEST(ReplayTest, AReplayThatNoLongerFitsSaysWhere) {
  const std::string data = std::string(KORVANE_TEST_FIXTURES) + "/game";
  const PlayedLevel played = PlayAtRandom(data, 1, 2);
  // The same replay with one tick's count, and then one build's week,
  // written wrong.
  const std::size_t build = played.replay.find(" build ");
  ASSERT_NE(build, std::string::npos) << played.replay;
  const std::size_t line = played.replay.rfind('\n', build) + 1;
  const std::string week = played.replay.substr(line, build - line);
  const std::string later = std::to_string(std::stoi(week) + 1);
  const struct {
    std::size_t at, length;
    std::string to, message;
  } cases[] = {
      {played.replay.find(" tick 3 at "), 11, " tick 4 at ",
       "the clock made tick 3 here, not 4"},
      {line, week.size(), later,
       "the level was in week " + week + " here, not " + later},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.at, std::string::npos) << played.replay;
    std::string replay = played.replay;
    replay.replace(c.at, c.length, c.to);
    SimResult result;
    Replayed(data, replay, &result);
    EXPECT_NE(result.error.find("level.kreplay, line "), std::string::npos)
        << result.error;
    EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
  }
}

TEST(ReplayTest, ReadsHowTheLevelBeganAndWhenEachActionWasTaken) {
  const Plan plan = ParsePlan(
      "# a replay\nlevel 3\nseed 99\nsound off\npaused\n"
      "1 resume at 4\n1 tick 1 at 7\n1 build \"Car Park\" 2 3 at 7\n"
      "1 sound on at 12\n",
      "r.kreplay");
  EXPECT_EQ(plan.level, 3);
  EXPECT_EQ(plan.seed, 99u);
  EXPECT_EQ(plan.sound, false);
  EXPECT_TRUE(plan.paused);
  ASSERT_TRUE(plan.Timed());
  ASSERT_EQ(plan.actions.size(), 4u);
  EXPECT_EQ(plan.actions[1].kind, PlanAction::Kind::kTick);
  EXPECT_EQ(plan.actions[1].tick, 1);
  EXPECT_EQ(plan.actions[2].name, "Car Park");
  EXPECT_EQ(plan.actions[2].at, 7u);
  EXPECT_EQ(plan.actions[3].kind, PlanAction::Kind::kSoundOn);

  // A plan without moments reads as it always has.
  EXPECT_FALSE(ParsePlan("1 build Diner 3 4\n2 sound off\n", "p.plan").Timed());

  const char* bad[][2] = {
      {"1 pause at 5\n1 resume\n",
       "r.kreplay, line 2: a replay says when of every action"},
      {"1 pause\n1 resume at 5\n", "r.kreplay, line 2: this line says when"},
      {"1 pause at 9\n1 resume at 5\n",
       "r.kreplay, line 2: the moment goes back"},
      {"1 pause\nseed 4\n", "r.kreplay, line 2: 'seed' says how the level"},
      {"seed 4\nseed 5\n", "r.kreplay, line 2: 'seed' is said twice"},
      {"level 0\n", "r.kreplay, line 1: expected 'level' and a level"},
      {"sound loud\n", "r.kreplay, line 1: expected 'sound on' or"},
      {"1 tick 3\n", "r.kreplay, line 1: expected WEEK build"},
      {"1 pause at -1\n", "r.kreplay, line 1: expected 'at' and a moment"},
      {"1 pause at 1e300\n", "r.kreplay, line 1: expected 'at' and a moment"},
  };
  for (const auto& [text, message] : bad) {
    try {
      ParsePlan(text, "r.kreplay");
      ADD_FAILURE() << text;
    } catch (const PlanError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace korvane
