// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level controller without a window: each outcome and what follows it,
// the player's decisions, the actions and their refusals, and the queue of
// actions that waits for the run loop to be between two turns.
#include "game/level_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/opened_level.h"
#include "game/passcode.h"
#include "host/core_host.h"
#include "temp_data.h"

namespace korvane {
namespace {

// A plain host that lets a test act inside the game's yields.
class YieldingHost : public PlainHost {
 public:
  using PlainHost::PlainHost;
  void Yield(bool wait) override {
    if (on_yield) on_yield(wait);
  }
  std::function<void(bool)> on_yield;
};

const char* OutcomeName(LevelOutcome outcome) {
  switch (outcome) {
    case LevelOutcome::kWon:
      return "won";
    case LevelOutcome::kRaided:
      return "raid";
    case LevelOutcome::kOutOfTime:
      return "time";
    case LevelOutcome::kNone:
      break;
  }
  return "none";
}

// Writes down what the controller tells, one line an event (ticks and the
// moments between turns are counted, not written), and lets a test act
// between two turns of a given week.
class Recorder : public LevelObserver {
 public:
  explicit Recorder(LevelController& controller) : controller_(controller) {
    controller_.AddObserver(this);
  }
  ~Recorder() override { controller_.RemoveObserver(this); }

  void ModelReplaced() override { events.push_back("replaced"); }
  void LevelShown(int16_t level) override {
    events.push_back("shown " + std::to_string(level));
  }
  void LevelFailed(const std::string& message) override {
    events.push_back("failed " + message);
  }
  void BuildingsRemoved(int count) override {
    events.push_back("removed " + std::to_string(count));
    if (at_removed) at_removed();
  }
  void BetweenTurns() override {
    ++between_turns;
    const int week = controller_.session().WeekNumber();
    if (week != acted_week_) {
      acted_week_ = week;
      if (at_week) at_week(week);
    }
  }
  void Ticked(int32_t tick) override { ticks.push_back(tick); }
  void WeekClosed(const WeekFigures& week) override {
    events.push_back("week " + std::to_string(week.week) + " budget " +
                     std::to_string(week.budget) + " met " +
                     std::to_string(week.goals_met));
  }
  void Acted(const PlayerAction& action, ActionResult result) override {
    acted_between_turns.push_back(controller_.BetweenTurnsNow());
    events.push_back("acted " + std::to_string(action.tag) + " " +
                     (result == ActionResult::kDone
                          ? std::string("done")
                          : std::string(ActionResultText(result))));
  }
  void LevelEnded(const LevelEnd& end) override {
    events.push_back(std::string("ended ") + OutcomeName(end.outcome) +
                     " level " + std::to_string(end.level) + " code " +
                     std::to_string(end.passcode) +
                     (end.second ? " second" : ""));
  }
  void GameEnded(GameEnd how) override {
    events.push_back(how == GameEnd::kQuit ? "game quit" : "game over");
  }

  // Called at the first moment between turns of each week.
  std::function<void(int)> at_week;
  std::function<void()> at_removed;
  std::vector<std::string> events;
  std::vector<int32_t> ticks;
  std::vector<bool> acted_between_turns;
  int between_turns = 0;

 private:
  LevelController& controller_;
  int acted_week_ = 0;
};

// The player's answers, given in turn; once they are used up the player
// quits. The briefings read are written down with the recorder's events.
class Answers : public LevelDecisions {
 public:
  bool GoOn(const LevelEnd&) override { return Next(go_on); }
  bool StartOver() override { return Next(start_over); }
  void Brief(int16_t level) override {
    if (log != nullptr) log->push_back("brief " + std::to_string(level));
    if (at_brief) at_brief(level);
  }
  std::vector<bool> go_on;
  std::vector<bool> start_over;
  std::vector<std::string>* log = nullptr;
  std::function<void(int16_t)> at_brief;

 private:
  static bool Next(std::vector<bool>& answers) {
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
};

ComponentFixture Shop() {
  return {"Shop", "Shp", {"Income, I, C, 10"}, {}, {}, {}};
}

ComponentFixture Den() {
  return {"Den", "Den", {"Suspect, I, C, 5"}, {}, {}, {}};
}

std::string Code(int level) {
  return std::to_string(LevelCode(static_cast<int16_t>(level)));
}

// Each way a level ends, with what the observers hear, and what follows
// it without a player to decide (nothing).
TEST(LevelControllerTest, EachOutcomeIsToldWithItsPasscode) {
  struct Case {
    const char* name;
    LevelFixture level;
    bool builds;  // the level's one component, on (1, 1) in week 1
    std::vector<std::string> events;
  };
  LevelFixture winnable;
  winnable.comps = {Shop()};
  winnable.goals = {"Income, 5"};
  LevelFixture raided;
  raided.comps = {Den()};
  raided.raid_limit = 3;
  LevelFixture short_level;
  short_level.week_limit = 2;
  LevelFixture raided_last_week = raided;
  raided_last_week.week_limit = 1;
  LevelFixture no_goals;
  no_goals.goals = {};
  const std::vector<Case> cases = {
      {"won",
       winnable,
       true,
       {"shown 1", "acted 1 done", "week 2 budget 4910 met 1",
        "ended won level 1 code " + Code(2)}},
      {"raided",
       raided,
       true,
       {"shown 1", "acted 1 done", "week 2 budget 4900 met 0",
        "ended raid level 1 code " + Code(1)}},
      {"out of time",
       short_level,
       false,
       {"shown 1", "week 2 budget 5000 met 0", "week 3 budget 5000 met 0",
        "ended time level 1 code " + Code(1)}},
      {"raided in the last week",
       raided_last_week,
       true,
       {"shown 1", "acted 1 done", "week 2 budget 4900 met 0",
        "ended raid level 1 code " + Code(1),
        "ended time level 1 code " + Code(1) + " second"}},
      {"no goals",
       no_goals,
       false,
       {"shown 1", "ended won level 1 code " + Code(2)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempData data(c.level);
    PlainHost host{DataFolder(data.dir())};
    LevelController controller(host);
    Recorder recorder(controller);
    recorder.at_week = [&](int week) {
      if (week == 1 && c.builds) controller.Build(1, 1, 1, 1);
    };
    controller.Play(1);
    EXPECT_EQ(recorder.events, c.events);
    EXPECT_EQ(controller.session().run_state(), RunState::kStop);
    EXPECT_FALSE(controller.InFlow());
  }
}

// The virtual clock ticks once between every two turns; the plan may act
// before and after each tick, and weeks close on ticks 5, 15, 25...
TEST(LevelControllerTest, TheVirtualClockTicksOnceBetweenTwoTurns) {
  LevelFixture level;
  level.week_limit = 3;
  TempData data(level);
  PlainHost host{DataFolder(data.dir())};
  LevelController controller(host);
  Recorder recorder(controller);
  controller.Play(1);
  ASSERT_EQ(recorder.ticks.size(), 25u);
  for (std::size_t i = 0; i < recorder.ticks.size(); ++i) {
    EXPECT_EQ(recorder.ticks[i], static_cast<int32_t>(i + 1));
  }
  // After each turn, and after each tick but the one that ended the level.
  EXPECT_EQ(recorder.between_turns, 25 + 24);
  EXPECT_EQ(controller.session().WeekNumber(), 4);
}

// The player's decisions after a level's end and past the last level.
TEST(LevelControllerTest, TheDecisionsChooseWhatFollows) {
  struct Case {
    const char* name;
    bool winnable;
    std::vector<bool> go_on;
    std::vector<bool> start_over;
    std::vector<std::string> events;
  };
  const std::string won = "ended won level 1 code " + Code(2);
  const std::string lost = "ended time level 1 code " + Code(1);
  const std::vector<Case> cases = {
      {"retry, then quit",
       false,
       {true, false},
       {},
       {"shown 1", lost, "shown 1", lost, "game quit"}},
      {"quit at once", false, {false}, {}, {"shown 1", lost, "game quit"}},
      {"past the last level, start over, then quit",
       true,
       {true, false},
       {true},
       {"shown 1", won, "shown 1", won, "game quit"}},
      {"past the last level, quit",
       true,
       {true},
       {false},
       {"shown 1", won, "game quit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelFixture level;
    level.week_limit = 0;
    if (c.winnable) level.goals = {};
    TempData data(level);
    PlainHost host{DataFolder(data.dir())};
    LevelController controller(host);
    Recorder recorder(controller);
    Answers answers;
    answers.go_on = c.go_on;
    answers.start_over = c.start_over;
    controller.set_decisions(&answers);
    controller.Play(1);
    std::vector<std::string> events;
    // The weeks of the lost levels are not the point here.
    for (const std::string& e : recorder.events) {
      if (e.rfind("week ", 0) != 0) events.push_back(e);
    }
    EXPECT_EQ(events, c.events);
    EXPECT_TRUE(answers.go_on.empty());
    EXPECT_TRUE(answers.start_over.empty());
    EXPECT_FALSE(controller.Going());
  }
}

TEST(LevelControllerTest, ALevelThatCannotBeReadOrIsPastTheEndIsTold) {
  {
    PlainHost host{DataFolder("/nonexistent-korvane-data")};
    LevelController controller(host);
    Recorder recorder(controller);
    controller.Play(1);
    EXPECT_EQ(recorder.events,
              std::vector<std::string>{"failed levinfo: the file is missing"});
  }
  {
    LevelFixture level;
    level.comps = {Shop()};
    level.comps[0].attributes = {"Income, I"};  // ends early
    TempData data(level);
    PlainHost host{DataFolder(data.dir())};
    LevelController controller(host);
    Recorder recorder(controller);
    controller.Play(1);
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].rfind("failed Shp.cmp, line ", 0), 0u)
        << recorder.events[0];
    EXPECT_EQ(controller.engine().comp_count(), 0);
  }
  {
    TempData data(LevelFixture{});
    PlainHost host{DataFolder(data.dir())};
    LevelController controller(host);
    Recorder recorder(controller);
    controller.Play(2);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"game over"});
  }
}

// Every action names what it acts on and says what became of it.
TEST(LevelControllerTest, ActionsReturnTheirOutcome) {
  LevelFixture level;
  level.comps = {Shop()};
  level.comps[0].level_record = "3000, 0, 0, 0, 0, 0";
  TempData data(level);
  PlainHost host{DataFolder(data.dir())};
  LevelController controller(host);
  Recorder recorder(controller);
  std::vector<std::pair<ActionResult, ActionResult>> results;
  recorder.at_week = [&](int week) {
    if (week != 1) {
      controller.EndRun();
      return;
    }
    struct Step {
      std::function<ActionResult()> act;
      ActionResult expected;
    };
    LevelController& c = controller;
    const std::vector<Step> steps = {
        {[&] { return c.Build(1, 1, 0); }, ActionResult::kNoSuchComponent},
        {[&] { return c.Build(1, 1, 2); }, ActionResult::kNoSuchComponent},
        {[&] { return c.Build(0, 1, 1); }, ActionResult::kNoSuchSquare},
        {[&] { return c.Build(1, 16, 1); }, ActionResult::kNoSuchSquare},
        {[&] { return c.Build(15, 1, 1); }, ActionResult::kGroundRefuses},
        {[&] { return c.Pause(); }, ActionResult::kDone},
        {[&] { return c.Build(1, 1, 1); }, ActionResult::kPaused},
        {[&] { return c.Pause(); }, ActionResult::kAlreadyPaused},
        {[&] { return c.Resume(); }, ActionResult::kDone},
        {[&] { return c.Resume(); }, ActionResult::kNotPaused},
        {[&] { return c.Build(1, 1, 1); }, ActionResult::kDone},
        {[&] { return c.Build(1, 1, 1); }, ActionResult::kSquareTaken},
        {[&] { return c.Build(2, 2, 1); }, ActionResult::kNotEnoughMoney},
        {[&] { return c.Inspect(2, 2); }, ActionResult::kNoBuilding},
        {[&] { return c.Inspect(1, 1); }, ActionResult::kDone},
        {[&] { return c.Destroy(2, 2); }, ActionResult::kNoBuilding},
        {[&] { return c.Destroy(16, 2); }, ActionResult::kNoSuchSquare},
        {[&] { return c.Destroy(1, 1); }, ActionResult::kDone},
        {[&] { return c.Choose(2); }, ActionResult::kNoSuchComponent},
        {[&] { return c.Choose(1); }, ActionResult::kDone},
        {[&] { return c.Choose(0); }, ActionResult::kDone},
    };
    for (const Step& s : steps) results.push_back({s.act(), s.expected});
  };
  controller.Play(1);
  ASSERT_EQ(results.size(), 21u);
  for (std::size_t i = 0; i < results.size(); ++i) {
    EXPECT_EQ(results[i].first, results[i].second) << "step " << i;
  }
  // Each was told too, and a refusal in its words.
  EXPECT_EQ(recorder.acted_between_turns.size(), results.size());
  EXPECT_STREQ(ActionResultText(ActionResult::kDone), "");
}

// The tools are taken up and put down as the player's actions say, and an
// action on a building tells which entry of the building table it was.
TEST(LevelControllerTest, TheToolsAndTheBuildingActedOnAreTold) {
  LevelFixture level;
  level.comps = {Shop()};
  TempData data(level);
  PlainHost host{DataFolder(data.dir())};
  LevelController c(host);
  ASSERT_TRUE(c.Load(1));
  c.BeginRun();
  struct Entries : LevelObserver {
    void Acted(const PlayerAction& action, ActionResult) override {
      entries.push_back(action.entry);
    }
    std::vector<int> entries;
  } told;
  c.AddObserver(&told);
  struct Row {
    const char* what;
    std::function<ActionResult()> act;
    int entry;
    int16_t erase, info, chosen;
  };
  const std::vector<Row> rows = {
      {"build", [&] { return c.Build(1, 1, 1); }, 1, -1, -1, 1},
      {"build again", [&] { return c.Build(2, 2, 1); }, 2, -1, -1, 1},
      {"Destroy tool", [&] { return c.DestroyTool(); }, 0, 1, -1, 0},
      {"Info tool", [&] { return c.InfoTool(); }, 0, -1, 1, 0},
      {"inspect", [&] { return c.Inspect(2, 2); }, 2, -1, 1, 0},
      {"destroy", [&] { return c.Destroy(1, 1); }, 1, 1, -1, 0},
      {"choose", [&] { return c.Choose(1); }, 0, -1, -1, 1},
      {"build on the freed square", [&] { return c.Build(1, 1, 1); }, 3, -1, -1,
       1},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.act(), ActionResult::kDone) << row.what;
    ASSERT_FALSE(told.entries.empty());
    EXPECT_EQ(told.entries.back(), row.entry) << row.what;
    EXPECT_EQ(c.session().EraseMode(), row.erase) << row.what;
    EXPECT_EQ(c.session().InfoMode(), row.info) << row.what;
    EXPECT_EQ(c.engine().CompClicked(), row.chosen) << row.what;
  }
  c.RemoveObserver(&told);
}

// An action asked for while a pass is under way waits for the run loop to
// be between two turns; asked for between turns, or with no level
// running, it is done at once.
TEST(LevelControllerTest, QueuedActionsWaitForTheTurnToEnd) {
  LevelFixture level;
  level.comps = {Shop()};
  TempData data(level);
  YieldingHost host{DataFolder(data.dir())};
  LevelController controller(host);
  Recorder recorder(controller);
  bool queued = false;
  bool built_in_pass = false;
  recorder.at_week = [&](int week) {
    if (week == 1) {
      controller.Build(1, 1, 1, 1);
    } else if (week == 3) {
      controller.EndRun();
    }
  };
  host.on_yield = [&](bool) {
    if (controller.BetweenTurnsNow() || controller.session().TickCount() != 10)
      return;
    if (!queued) {
      queued = true;
      PlayerAction build;
      build.kind = PlayerAction::Kind::kBuild;
      build.row = 2;
      build.column = 2;
      build.component = 1;
      build.tag = 2;
      controller.Queue(build);
    }
    // Until it is told done, the queued building is not there.
    if (recorder.acted_between_turns.size() < 2) {
      built_in_pass |= controller.session().PlacedBlocks().BlockMap(2, 2) != 0;
    }
  };
  controller.Play(1);
  EXPECT_TRUE(queued);
  EXPECT_FALSE(built_in_pass);
  EXPECT_NE(controller.session().PlacedBlocks().BlockMap(2, 2), 0);
  ASSERT_EQ(recorder.acted_between_turns.size(), 2u);
  EXPECT_TRUE(recorder.acted_between_turns[1]);

  // With no level running the work is done at once.
  bool done = false;
  controller.WhenBetweenTurns([&] { done = true; });
  EXPECT_TRUE(done);
}

// A clock of its own (the game's timer): started when the loop begins,
// stopped at the level's end, ticking while the loop waits for it; the run
// state is told as it changes, and the level's end asks the player before
// the loop returns.
TEST(LevelControllerTest, AClockOfItsOwnTicksWhileTheLoopWaits) {
  class Clock : public LevelClock {
   public:
    void Start(int milliseconds) override {
      running = true;
      interval = milliseconds;
    }
    void Stop() override { running = false; }
    bool running = false;
    int interval = 0;
  };
  class States : public LevelObserver {
   public:
    void RunStateChanged(RunState state) override {
      told.push_back(RunStateText(state));
    }
    std::vector<std::string> told;
  };
  LevelFixture level;
  level.week_limit = 1;
  TempData data(level);
  YieldingHost host{DataFolder(data.dir())};
  Clock clock;
  LevelController controller(host, &clock);
  controller.set_tick_interval(250);
  Recorder recorder(controller);
  States states;
  controller.AddObserver(&states);
  Answers answers;
  answers.go_on = {false};
  controller.set_decisions(&answers);
  int waits = 0;
  host.on_yield = [&](bool wait) {
    if (!wait) return;
    ++waits;
    // The host's event loop: the timer falls due while the loop waits.
    if (clock.running) controller.Tick();
  };
  controller.Play(1);
  EXPECT_EQ(clock.interval, 250);
  EXPECT_FALSE(clock.running);
  EXPECT_EQ(recorder.ticks.size(), 5u);
  EXPECT_EQ(waits, 5);
  EXPECT_EQ(states.told, (std::vector<std::string>{"Go", "Stop", "Quit"}));
  EXPECT_EQ(recorder.events.back(), "game quit");
  controller.RemoveObserver(&states);
}

// The run ended from inside a pass (the host shut the game down): the pass
// goes no further, and nothing of the level follows.
TEST(LevelControllerTest, ARunEndedDuringAPassStopsAtItsNextYield) {
  LevelFixture level;
  level.comps = {Shop()};
  TempData data(level);
  YieldingHost host{DataFolder(data.dir())};
  LevelController controller(host);
  Recorder recorder(controller);
  recorder.at_week = [&](int week) {
    if (week == 1) {
      controller.Build(1, 1, 1, 1);
      controller.Build(1, 2, 1, 2);
    }
  };
  int yields_after_end = 0;
  bool ended = false;
  int passes_before = -1;  // as the tick that brought the count to 10 left
  host.on_yield = [&](bool) {
    const LevelSession& session = controller.session();
    if (ended) {
      ++yields_after_end;
    } else if (session.TickCount() == 10 && !controller.BetweenTurnsNow()) {
      // The tick's count of the buildings yields first, then the pass.
      if (passes_before < 0) passes_before = session.passes();
      if (session.passes() > passes_before) {
        ended = true;
        controller.EndRun();
      }
    }
  };
  controller.Play(1);
  EXPECT_TRUE(ended);
  EXPECT_EQ(yields_after_end, 0);
  EXPECT_EQ(controller.session().run_state(), RunState::kEnd);
  EXPECT_EQ(controller.session().TickCount(), 10);
  EXPECT_EQ(recorder.events.back(), "week 2 budget 4820 met 0");
}

// What the recorder heard, without the weeks' closes.
std::vector<std::string> WithoutWeeks(const std::vector<std::string>& events,
                                      std::size_t from = 0) {
  std::vector<std::string> kept;
  for (std::size_t i = from; i < events.size(); ++i) {
    if (events[i].rfind("week ", 0) != 0) kept.push_back(events[i]);
  }
  return kept;
}

// A level won at its first turn, and one lost at its first week's end.
LevelFixture WonAtOnce() {
  LevelFixture level;
  level.goals = {};
  return level;
}

LevelFixture LostAtOnce() {
  LevelFixture level;
  level.week_limit = 0;
  return level;
}

// Each end of a level and what the player's choice makes follow it, over a
// game of several levels: the next level after a win, the same one after a
// loss, the start over past the last level, each fresh level briefed.
TEST(LevelControllerTest, EachEndAndWhatTheChoiceMakesFollow) {
  struct Case {
    const char* name;
    std::vector<LevelFixture> levels;
    int16_t first;
    std::vector<bool> go_on;
    std::vector<bool> start_over;
    std::vector<std::string> events;
  };
  LevelFixture raided;
  raided.comps = {Den()};
  raided.raid_limit = 3;
  const std::vector<Case> cases = {
      {"won, the next level",
       {WonAtOnce(), LostAtOnce()},
       1,
       {true, false},
       {},
       {"shown 1", "brief 1", "ended won level 1 code " + Code(2), "shown 2",
        "brief 2", "ended time level 2 code " + Code(2), "game quit"}},
      {"raided, the same level again",
       {raided},
       1,
       {true, false},
       {},
       {"shown 1", "brief 1", "acted 1 done",
        "ended raid level 1 code " + Code(1), "removed 1", "shown 1", "brief 1",
        "ended time level 1 code " + Code(1), "game quit"}},
      {"won the last level, start over",
       {WonAtOnce(), WonAtOnce()},
       1,
       {true, true, false},
       {true},
       {"shown 1", "brief 1", "ended won level 1 code " + Code(2), "shown 2",
        "brief 2", "ended won level 2 code " + Code(3), "shown 1", "brief 1",
        "ended won level 1 code " + Code(2), "game quit"}},
      {"won the last level, quit",
       {WonAtOnce()},
       1,
       {true},
       {false},
       {"shown 1", "brief 1", "ended won level 1 code " + Code(2),
        "game quit"}},
      {"asked past the last level, start over",
       {LostAtOnce()},
       3,
       {false},
       {true},
       {"shown 1", "brief 1", "ended time level 1 code " + Code(1),
        "game quit"}},
      {"asked past the last level, quit",
       {LostAtOnce()},
       3,
       {},
       {false},
       {"game quit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempData data(c.levels);
    PlainHost host{DataFolder(data.dir())};
    LevelController controller(host);
    Recorder recorder(controller);
    // The raided level builds its den once, in its first week.
    bool built = false;
    recorder.at_week = [&](int week) {
      if (week == 1 && !built && controller.engine().comp_count() > 0) {
        built = true;
        controller.Build(1, 1, 1, 1);
      }
    };
    Answers answers;
    answers.go_on = c.go_on;
    answers.start_over = c.start_over;
    answers.log = &recorder.events;
    controller.set_decisions(&answers);
    controller.Play(c.first);
    EXPECT_EQ(WithoutWeeks(recorder.events), c.events);
    EXPECT_TRUE(answers.go_on.empty());
    EXPECT_TRUE(answers.start_over.empty());
    EXPECT_FALSE(controller.InFlow());
  }
}

// A command that comes while level 1 is under way: a request for level 2,
// a restart, the player's quit or the host's shutdown, between two turns,
// while the clock's tick or a pass yields, while the level is read, or
// during its briefing. The old level goes no further than its next yield
// (the tick's count of the buildings goes on to its last building; a pass
// stops), its loop returns, and only then are its buildings removed and
// the requested level read, from its beginning.
TEST(LevelControllerTest, ACommandWhileALevelPlaysEndsItBeforeAnythingFollows) {
  enum class When { kBetweenTurns, kTick, kPass, kShown, kBriefing };
  enum class Command { kRequest, kRestart, kQuit, kEndRun };
  struct Case {
    const char* name;
    When when;
    Command command;
    std::vector<std::string> after;  // the events from the command on
    int old_yields;                  // yields of level 1 after the command
  };
  const std::string lost_2 = "ended time level 2 code " + Code(2);
  const std::string lost_1 = "ended time level 1 code " + Code(1);
  const std::vector<Case> cases = {
      {"level 2 asked for between two turns",
       When::kBetweenTurns,
       Command::kRequest,
       {"removed 2", "shown 2", "brief 2", lost_2, "game quit"},
       0},
      {"level 2 asked for in the tick",
       When::kTick,
       Command::kRequest,
       {"removed 2", "shown 2", "brief 2", lost_2, "game quit"},
       1},
      {"level 2 asked for in the pass",
       When::kPass,
       Command::kRequest,
       {"removed 2", "shown 2", "brief 2", lost_2, "game quit"},
       0},
      {"level 2 asked for at the briefing",
       When::kBriefing,
       Command::kRequest,
       {"shown 2", "brief 2", lost_2, "game quit"},
       0},
      {"level 2 asked for while level 1 is read",
       When::kShown,
       Command::kRequest,
       {"shown 2", "brief 2", lost_2, "game quit"},
       0},
      {"restart in the pass",
       When::kPass,
       Command::kRestart,
       {"removed 2", "shown 1", "brief 1", lost_1, "game quit"},
       0},
      {"quit in the tick", When::kTick, Command::kQuit, {"game quit"}, 1},
      {"quit while level 1 is read",
       When::kShown,
       Command::kQuit,
       {"game quit"},
       0},
      {"quit at the briefing",
       When::kBriefing,
       Command::kQuit,
       {"game quit"},
       0},
      {"shut down in the pass", When::kPass, Command::kEndRun, {}, 0},
      {"shut down at the briefing", When::kBriefing, Command::kEndRun, {}, 0},
  };
  LevelFixture first;
  first.comps = {Shop()};
  first.week_limit = 3;
  LevelFixture second;
  second.week_limit = 1;
  TempData data(std::vector<LevelFixture>{first, second});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    YieldingHost host{DataFolder(data.dir())};
    LevelController controller(host);
    Recorder recorder(controller);
    Answers answers;
    answers.log = &recorder.events;
    controller.set_decisions(&answers);

    bool commanded = false;
    bool old_level_over = false;
    std::size_t command_event = 0;
    int old_yields = 0;
    int32_t tick_at_command = -1;
    int passes_at_command = -1;
    const auto command = [&] {
      commanded = true;
      command_event = recorder.events.size();
      tick_at_command = controller.session().TickCount();
      passes_at_command = controller.session().passes();
      switch (c.command) {
        case Command::kRequest:
          controller.Play(2);
          break;
        case Command::kRestart:
          controller.RestartLevel();
          break;
        case Command::kQuit:
          controller.Quit();
          break;
        case Command::kEndRun:
          controller.EndRun();
          break;
      }
    };
    // Level 1 builds two shops in its first week; the command comes in its
    // second, at tick 10.
    bool built = false;
    recorder.at_week = [&](int week) {
      if (week == 1 && !built && controller.engine().comp_count() > 0) {
        built = true;
        controller.Build(1, 1, 1, 1);
        controller.Build(1, 2, 1, 2);
      } else if (week == 2 && !commanded && c.when == When::kBetweenTurns) {
        command();
      }
    };
    int passes_at_tick = -1;
    host.on_yield = [&](bool) {
      if (commanded && !old_level_over) ++old_yields;
      const LevelSession& session = controller.session();
      if (commanded || session.TickCount() != 10 ||
          controller.BetweenTurnsNow()) {
        return;
      }
      // The tick's count of the buildings yields first, then the pass.
      if (passes_at_tick < 0) passes_at_tick = session.passes();
      const bool in_pass = session.passes() > passes_at_tick;
      if ((c.when == When::kTick && !in_pass) ||
          (c.when == When::kPass && in_pass)) {
        command();
      }
    };
    answers.at_brief = [&](int16_t level) {
      if (level == 1 && !commanded && c.when == When::kBriefing) command();
    };
    class AtShown : public LevelObserver {
     public:
      explicit AtShown(std::function<void()> act) : act_(std::move(act)) {}
      void LevelShown(int16_t) override { act_(); }

     private:
      std::function<void()> act_;
    };
    AtShown at_shown([&] {
      if (commanded) {
        old_level_over = true;
      } else if (c.when == When::kShown) {
        command();
      }
    });
    controller.AddObserver(&at_shown);
    int32_t tick_at_removed = -1;
    int passes_at_removed = -1;
    recorder.at_removed = [&] {
      old_level_over = true;
      tick_at_removed = controller.session().TickCount();
      passes_at_removed = controller.session().passes();
    };

    controller.Play(1);
    controller.RemoveObserver(&at_shown);

    ASSERT_TRUE(commanded);
    EXPECT_EQ(WithoutWeeks(recorder.events, command_event), c.after);
    EXPECT_EQ(old_yields, c.old_yields);
    if (tick_at_removed >= 0) {
      // Nothing of level 1 ran after the command: no tick, no pass.
      EXPECT_EQ(tick_at_removed, tick_at_command);
      EXPECT_EQ(passes_at_removed, passes_at_command);
    }
    if (c.command == Command::kQuit || c.command == Command::kEndRun) {
      EXPECT_EQ(controller.session().TickCount(), tick_at_command);
    }
    EXPECT_FALSE(controller.InFlow());
    // What started afresh started clean.
    if (c.command == Command::kRequest || c.command == Command::kRestart) {
      EXPECT_EQ(controller.session().PlacedBlocks().PlacedCount(), 0);
    }
  }
}

// Level 1 of the folder, read beside a game and just begun, as a save of
// its first turn opens.
std::shared_ptr<OpenedLevel> OpenedFirstTurn(CoreHost& host) {
  auto opened = std::make_shared<OpenedLevel>();
  opened->engine = std::make_unique<ComponentEngine>(host);
  opened->squares = std::make_unique<SquareCatalogue>();
  opened->session =
      std::make_unique<LevelSession>(host, *opened->engine, *opened->squares);
  opened->session->ReadCatalogue();
  opened->session->SetLevelNumber(1);
  opened->session->LoadLevel(1);
  opened->session->BeginRun();
  opened->random = host.random();
  return opened;
}

// A saved level opened beside the game takes the game's place when the flow
// starts it, with no level in play or once the level in play has ended, and
// is played on where it was left, without a briefing. The observers hear
// that the game's engine and squares were replaced before the level shows.
// An opened level is taken once.
TEST(LevelControllerTest, ARequestedSaveTakesTheGamesPlaceUnbriefed) {
  struct Case {
    const char* name;
    bool level_in_play;  // asked for in week 2 of level 1, two shops built
    bool taken;          // the opened level was taken already
    std::vector<std::string> after;  // the events from the request on
  };
  const std::string lost = "ended time level 1 code " + Code(1);
  const std::vector<Case> cases = {
      {"no level in play",
       false,
       false,
       {"replaced", "shown 1", lost, "game quit"}},
      {"a level in play",
       true,
       false,
       {"removed 2", "replaced", "shown 1", lost, "game quit"}},
      {"taken already", false, true, {}},
  };
  LevelFixture level;
  level.comps = {Shop()};
  level.week_limit = 2;
  TempData data(level);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlainHost host{DataFolder(data.dir())};
    LevelController controller(host);
    Recorder recorder(controller);
    Answers answers;
    answers.log = &recorder.events;
    controller.set_decisions(&answers);
    std::shared_ptr<OpenedLevel> opened = OpenedFirstTurn(host);
    const ComponentEngine* opened_engine = opened->engine.get();
    if (c.taken) OpenedLevel taken = std::move(*opened);
    std::size_t request_event = 0;
    const auto request = [&] {
      request_event = recorder.events.size();
      controller.Request({0, true, opened});
    };
    if (c.level_in_play) {
      recorder.at_week = [&](int week) {
        if (controller.FromSave()) return;  // the opened level plays
        if (week == 1) {
          controller.Build(1, 1, 1, 1);
          controller.Build(1, 2, 1, 2);
        } else if (week == 2) {
          request();
        }
      };
      controller.Play(1);
    } else {
      request();
    }
    EXPECT_EQ(WithoutWeeks(recorder.events, request_event), c.after);
    EXPECT_EQ(&controller.engine() == opened_engine, !c.taken);
    EXPECT_FALSE(controller.InFlow());
    if (!c.taken) {
      // The opened level played to its week limit, with none of the old
      // level's buildings.
      EXPECT_EQ(controller.session().TickCount(), 15);
      EXPECT_EQ(controller.session().PlacedBlocks().PlacedCount(), 0);
    }
  }
}

// Actions queued while a pass runs are applied in the order they came, at
// the next moment between two turns, each told once; a Queue() between two
// turns, or with no level running, applies at once.
TEST(LevelControllerTest, QueuedActionsKeepTheirOrderAndApplyOnce) {
  LevelFixture level;
  level.comps = {Shop()};
  TempData data(level);
  YieldingHost host{DataFolder(data.dir())};
  LevelController controller(host);
  Recorder recorder(controller);
  const auto action = [](PlayerAction::Kind kind, int row, int column,
                         int tag) {
    PlayerAction a;
    a.kind = kind;
    a.row = row;
    a.column = column;
    a.component = 1;
    a.tag = tag;
    return a;
  };
  bool queued = false;
  std::size_t acted_when_queued = 0;
  recorder.at_week = [&](int week) {
    if (week == 1) {
      controller.Build(1, 1, 1, 1);
    } else if (week == 2) {
      // Between two turns: at once.
      controller.Queue(action(PlayerAction::Kind::kDestroy, 2, 2, 5));
      controller.EndRun();
    }
  };
  host.on_yield = [&](bool) {
    if (queued || controller.BetweenTurnsNow()) return;
    queued = true;
    acted_when_queued = recorder.acted_between_turns.size();
    controller.Queue(action(PlayerAction::Kind::kBuild, 2, 2, 2));
    controller.Queue(action(PlayerAction::Kind::kBuild, 2, 2, 3));
    controller.Queue(action(PlayerAction::Kind::kInspect, 2, 2, 4));
  };
  controller.Play(1);
  ASSERT_TRUE(queued);
  EXPECT_EQ(acted_when_queued, 1u);  // the first build only
  EXPECT_EQ(recorder.acted_between_turns,
            (std::vector<bool>{true, true, true, true, true}));
  std::vector<std::string> acted;
  for (const std::string& e : recorder.events) {
    if (e.rfind("acted ", 0) == 0) acted.push_back(e);
  }
  EXPECT_EQ(acted, (std::vector<std::string>{
                       "acted 1 done", "acted 2 done",
                       std::string("acted 3 ") +
                           ActionResultText(ActionResult::kSquareTaken),
                       "acted 4 done", "acted 5 done"}));
  EXPECT_EQ(controller.session().PlacedBlocks().BlockMap(2, 2), 0);

  // With no level running the action applies at once.
  controller.Queue(action(PlayerAction::Kind::kInspect, 1, 1, 6));
  EXPECT_EQ(recorder.events.back(), "acted 6 done");
}

}  // namespace
}  // namespace korvane
