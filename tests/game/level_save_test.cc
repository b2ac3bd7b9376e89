// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving a level in progress and resuming it: the text, the checks of the
// reader and of the restore, and a resumed session that goes on exactly as
// the saved one.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "board/square_catalogue.h"
#include "components/component_engine.h"
#include "game/level_controller.h"
#include "game/level_session.h"
#include "game/level_snapshot.h"
#include "game/save_file.h"
#include "game/save_text.h"
#include "host/core_host.h"
#include "support/temp_folder.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// A level played on the core alone, as the simulator plays it.
struct Game {
  Game(const std::string& folder, uint64_t seed)
      : host(DataFolder(folder), seed),
        engine(host),
        session(host, engine, squares) {}

  void Start(int16_t level) {
    session.ReadCatalogue();
    session.SetLevelNumber(level);
    session.LoadLevel(level);
    session.BeginRun();
    session.Turn();
  }
  // Builds component c on the first square, row by row, that takes it.
  bool BuildSomewhere(int16_t c) {
    engine.SetCompClicked(c);
    for (int16_t r = 1; r <= 15; ++r) {
      for (int16_t col = 1; col <= 15; ++col) {
        if (session.Build(r, col, c) == ActionResult::kDone) return true;
      }
    }
    return false;
  }
  // Ticks of the clock, each followed by the loop's turn.
  void Play(int ticks) {
    for (int i = 0; i < ticks && session.run_state() == RunState::kGo; ++i) {
      session.Tick();
      session.Turn();
    }
  }
  SavedLevel Save() { return CaptureLevel(session, host.data().root()); }

  PlainHost host;
  ComponentEngine engine;
  SquareCatalogue squares;
  LevelSession session;
};

const std::string kCampaign = KORVANE_SOURCE_DATA;

// Plays level 8 of the campaign with a building of every component and
// some destroyed, and saves it in week 4.
SavedLevel MidLevelSave(Game& game) {
  game.Start(8);
  for (int16_t c = 1; c <= game.engine.comp_count(); ++c) {
    game.BuildSomewhere(c);
  }
  game.Play(17);
  game.session.DestroyEntry(2);
  game.BuildSomewhere(1);
  game.Play(10);
  return game.Save();
}

TEST(LevelSaveTest, AResumedLevelGoesOnExactlyAsTheSavedOne) {
  Game original(kCampaign, 5);
  const SavedLevel save = MidLevelSave(original);
  ASSERT_EQ(original.session.WeekNumber(), 4);
  ASSERT_GT(save.buildings.size(), 5u);
  // The goals' totals of week 3, which the goals panel shows.
  ASSERT_EQ(save.goal_totals.size(),
            static_cast<std::size_t>(original.session.GoalCount()));

  // A new session, seeded otherwise, takes everything from the text.
  Game resumed(kCampaign, 99);
  RestoreLevel(resumed.session, ReadSaveText(WriteSaveText(save), "mid.sav"),
               "mid.sav");
  EXPECT_EQ(resumed.Save(), save);
  ASSERT_EQ(resumed.session.goal_readings().size(), save.goal_totals.size());
  for (std::size_t g = 0; g < save.goal_totals.size(); ++g) {
    EXPECT_EQ(resumed.session.goal_readings()[g].total,
              original.session.goal_readings()[g].total);
    EXPECT_EQ(resumed.session.goal_readings()[g].met,
              original.session.goal_readings()[g].met);
  }

  // Both play on with the same actions: random attributes, passes, weeks.
  for (Game* game : {&original, &resumed}) {
    game->BuildSomewhere(3);
    game->BuildSomewhere(5);
    game->Play(40);
    game->session.DestroyEntry(1);
    game->Play(20);
  }
  const SavedLevel a = original.Save();
  const SavedLevel b = resumed.Save();
  EXPECT_GT(a.carried.week_number, 8);
  EXPECT_EQ(a.carried, b.carried);
  EXPECT_EQ(a.arrays, b.arrays);  // every unit's attribute values
  EXPECT_EQ(a.maps, b.maps);
  EXPECT_EQ(a, b);
}

// A save opened beside a game in play is read and checked there alone: a
// save that does not fit leaves the game as it was, random generator and
// all, and one that fits leaves it so too until it takes the game's place,
// which then plays on as the saved level would have.
TEST(LevelSaveTest, ASaveOpenedBesideTheGameTakesItsPlaceOnlyWhenAdopted) {
  Game original(kCampaign, 5);
  const SavedLevel save = MidLevelSave(original);

  PlainHost host(DataFolder(kCampaign), 7);
  LevelController game(host);
  ASSERT_TRUE(game.Load(2));
  game.BeginRun();
  game.Step();
  const SavedLevel in_play = CaptureLevel(game.session(), host.data().root());
  const std::string random = host.random().State();
  const auto untouched = [&](const char* what) {
    EXPECT_EQ(CaptureLevel(game.session(), host.data().root()), in_play)
        << what;
    EXPECT_EQ(host.random().State(), random) << what;
  };

  SavedLevel spoilt = save;
  spoilt.carried.goals_met = 9;
  EXPECT_THROW(OpenSavedLevel(host, spoilt, "x.sav"), SaveError);
  untouched("refused");

  OpenedLevel opened = OpenSavedLevel(host, save, "x.sav");
  untouched("opened");
  game.Adopt(std::move(opened));
  EXPECT_EQ(CaptureLevel(game.session(), host.data().root()), save);

  // The adopted level plays on as the original does.
  original.Play(30);
  for (int i = 0; i < 30 && game.Going(); ++i) {
    game.Tick();
    game.session().Turn();
  }
  EXPECT_EQ(CaptureLevel(game.session(), host.data().root()), original.Save());
}

TEST(LevelSaveTest, TheTextKeepsEveryDoubleBitForBit) {
  SavedLevel save;
  save.folder = "/data with blanks";
  save.level = 2;
  save.carried.run_state = RunState::kGo;
  save.carried.tick_count = 20;
  save.carried.week_number = 3;
  save.carried.weights = {0.1, -0.0, 1e300, -4.9e-324};
  save.carried.last_income = std::numeric_limits<double>::infinity();
  save.vars = {{"Time", 12}, {"a name with blanks", 1.0 / 3}};
  save.arrays = {{"BDin.Income", {0.30000000000000004, 0, -2.5}}, {"X", {}}};
  save.maps = {{"Noise", 15, std::vector<double>(225, 0.5)}};
  save.maps[0].cells[224] = -7;
  save.block_map.assign(225, 0);
  const SavedLevel back = ReadSaveText(WriteSaveText(save), "round.sav");
  EXPECT_EQ(back, save);
  EXPECT_TRUE(std::signbit(back.carried.weights[1]));

  save.carried.last_suspect = std::nan("");
  EXPECT_TRUE(std::isnan(
      ReadSaveText(WriteSaveText(save), "nan.sav").carried.last_suspect));
}

// Replaces line `n` (from 1) by `to`.
std::string EditLine(std::string text, int n, const std::string& to) {
  std::size_t at = 0;
  for (int i = 1; i < n; ++i) at = text.find('\n', at) + 1;
  return text.replace(at, text.find('\n', at) - at, to);
}

// Replaces the first line that starts with `from` by `to`.
std::string Edit(std::string text, const std::string& from,
                 const std::string& to) {
  const std::size_t at = text.find("\n" + from);
  EXPECT_NE(at, std::string::npos) << from;
  const std::size_t end = text.find('\n', at + 1);
  return text.replace(at + 1, end - at - 1, to);
}

TEST(LevelSaveTest, TheReaderNamesTheFileAndWhatIsWrong) {
  Game game(kCampaign, 5);
  const std::string good = WriteSaveText(MidLevelSave(game));
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"", "s.sav is empty"},
      {"<?xml version=\"1.0\"?>\n", "s.sav is not a saved level of this game"},
      {"korvane-save 3\n", "s.sav was saved by a newer version of the game"},
      {good.substr(0, good.size() / 2), "the save ends early, at line"},
      {Edit(good, "buildings ", "buildings 601"),
       "s.sav, line 53: buildings 601 is out of range (0 to 500)"},
      {Edit(good, "budget ", "budget lots"),
       "s.sav, line 30: budget is not a whole number"},
      {Edit(good, "run-state ", "run-state Sprint"),
       "s.sav, line 43: no such run state"},
      {Edit(good, "15 Noise", "14 Noise"),
       "the state map \"Noise\" is 14 by 14"},
      {good + "more\n", "text follows the \"end\""},
      {Edit(good, "folder ", "folder data\r\r"),
       "s.sav, line 2: the line ends in a stray carriage return"},
      // A 50 MB line froze the game for minutes and came back whole in the
      // message; the reader stops at the bound.
      {Edit(good, "folder ", "folder " + std::string(50'000'000, 'x')),
       "s.sav, line 2: the line is longer than 65536 characters; no line of "
       "a save comes near"},
      {Edit(good, "budget ", "budget \x1b[31m\xff"),
       "s.sav, line 30: budget is not a whole number: \"\\x1b[31m\\xff\""},
      // Counters that cannot run on: a tick that cannot tick once more, and
      // a week that the tick does not reach.
      {Edit(good, "tick ", "tick 2147483647"),
       "s.sav, line 31: tick 2147483647 is out of range (0 to 2147483646)"},
      {Edit(good, "tick ", "tick 2147483600"),
       "s.sav, line 32: week 4 does not agree with tick 2147483600, which "
       "falls in week 214748361"},
      {Edit(good, "week ", "week 2147483647"),
       "s.sav, line 32: week 2147483647 does not agree with tick"},
      {Edit(good, "last-pass-tick ", "last-pass-tick 900"),
       "s.sav, line 39: last-pass-tick 900 is out of range (-1 to"},
      {Edit(good, "passes ", "passes 900"),
       "s.sav, line 40: passes 900 is out of range (0 to"},
      {Edit(good, "goals-met ", "goals-met 41"),
       "s.sav, line 33: goals-met 41 is out of range (0 to 40)"},
      {Edit(good, "goal-totals ", "goal-totals 41"),
       "the goal count 41 is out of range (0 to 40)"},
      {Edit(good, "goal-totals ", "goal-totals 2 7"), "the goals' totals"},
      {Edit(good, "goal-totals ", "goal-totals 1 99999"), "a goal's total"},
      {Edit(good, "run-state ", "run-state End"),
       "s.sav, line 43: the run state is End; a saved level is one in play"},
      {Edit(good, "outcome ", "outcome won"),
       "s.sav, line 44: the outcome is won; a level in play has none yet"},
      // A save's file list cannot be made to look outside the data folder.
      {EditLine(good, 5, "0123456789abcdef ..\\..\\etc\\passwd"),
       "s.sav, line 5: the data file \"..\\..\\etc\\passwd\" climbs out of "
       "the data folder"},
      {EditLine(good, 5, "0123456789abcdef /etc/passwd"),
       "s.sav, line 5: the data file \"/etc/passwd\" is an absolute name"},
  };
  // A save of the format before goals' totals reads without them.
  std::string first_format = EditLine(good, 1, "korvane-save 1");
  first_format.erase(
      first_format.find("goal-totals "),
      first_format.find("end\n") - first_format.find("goal-totals "));
  EXPECT_TRUE(ReadSaveText(first_format, "s.sav").goal_totals.empty());
  EXPECT_FALSE(ReadSaveText(good, "s.sav").goal_totals.empty());
  for (const auto& c : cases) {
    try {
      ReadSaveText(c.text, "s.sav");
      ADD_FAILURE() << "read: " << c.message;
    } catch (const SaveError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << e.what();
    }
  }
}

// A copy of the fixture folder that a test may change.
class SaveFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(fs::path(KORVANE_TEST_FIXTURES) / "game", folder_,
             fs::copy_options::recursive);
  }

  SavedLevel PlayAndSave(Game& game) {
    game.Start(1);
    game.BuildSomewhere(1);
    game.BuildSomewhere(2);
    game.BuildSomewhere(1);
    game.Play(12);
    return game.Save();
  }

  TempFolder temp_{"korvane-save"};
  const fs::path& folder_ = temp_.path();
};

TEST_F(SaveFolderTest, ASaveThatDoesNotFitIsRefusedAndTheGameStaysAsItWas) {
  Game game(folder_.string(), 3);
  const SavedLevel good = PlayAndSave(game);
  const struct {
    const char* what;
    void (*spoil)(SavedLevel&);
    const char* message;
  } cases[] = {
      {"a unit of a component the level lacks",
       [](SavedLevel& s) { s.buildings[0].component = 9; },
       "entry 1 names no component"},
      {"more units than buildings", [](SavedLevel& s) { s.units[0] += 1; },
       "the buildings do not fit: component 1 has"},
      {"units of a component too many",
       [](SavedLevel& s) { s.units.push_back(0); },
       "the save holds units of 4 components; level 1 has 3"},
      {"two buildings on one square",
       [](SavedLevel& s) {
         s.buildings[1].row = s.buildings[0].row,
         s.buildings[1].column = s.buildings[0].column;
       },
       "stands on a square taken by entry 1"},
      {"a block map that disagrees",
       [](SavedLevel& s) { s.block_map[224] = 1; },
       "the block map disagrees with the buildings at row 15, column 15"},
      {"a variable of another name",
       [](SavedLevel& s) { s.vars[0].name = "Tother"; },
       "the save holds \"Tother\" where level 1 has"},
      {"a state map too few", [](SavedLevel& s) { s.maps.pop_back(); },
       "state maps where level 1 makes"},
      {"a state map of the wrong size",
       [](SavedLevel& s) { s.maps[0].cells.pop_back(); }, "has the wrong size"},
      {"a damaged random state", [](SavedLevel& s) { s.random = "1 2 3"; },
       "the random generator's state is damaged"},
      {"a level the catalogue lacks", [](SavedLevel& s) { s.level = 7; },
       "no level 7"},
      // The week limit of level 1 is 12: a save beyond it never ends.
      {"a week beyond the week limit",
       [](SavedLevel& s) {
         s.carried.tick_count = 395;
         s.carried.week_number = 41;
       },
       "x.sav, line 16: this save says week 41, but level 1 has 12 weeks"},
      {"more goals met than the level has",
       [](SavedLevel& s) { s.carried.goals_met = 2; },
       "x.sav, line 17: this save says 2 goals are met, but level 1 has 1 "
       "goal"},
      {"a building on ground that does not take it",
       [](SavedLevel& s) {
         s.buildings[0].row = 1;
         s.buildings[0].column = 1;
       },
       "x.sav, line 38: the building of Diner at row 1, column 1 stands on "
       "ground that does not take it"},
      {"a choice no level could make",
       [](SavedLevel& s) { s.chosen = kMaxComps + 1; },
       "the chosen component 21 is beyond the 20 components a level may have"},
      {"another level's number",
       [](SavedLevel& s) { s.carried.level_number = 2; },
       "level-number 2 and played-level 1 are not both level 1, the level the "
       "save names"},
  };
  const SavedLevel before = game.Save();
  for (const auto& c : cases) {
    SavedLevel save = good;
    ASSERT_FALSE(save.maps.empty());
    c.spoil(save);
    try {
      CheckSavedLevel(save, "x.sav");
      ADD_FAILURE() << "accepted " << c.what;
    } catch (const SaveError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("x.sav", 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.what << ": " << e.what();
    }
  }
  EXPECT_EQ(game.Save(), before);
  EXPECT_NO_THROW(CheckSavedLevel(good, "x.sav"));
  // A choice left from a level with more components than level 1's three
  // names nothing here, and the save still opens.
  SavedLevel left_choice = good;
  left_choice.chosen = 9;
  EXPECT_NO_THROW(CheckSavedLevel(left_choice, "x.sav"));
}

TEST_F(SaveFolderTest, ADataFileChangedSinceTheSaveIsNamed) {
  Game game(folder_.string(), 3);
  const SavedLevel save = PlayAndSave(game);
  std::ofstream(folder_ / "comps" / "pump.cmp", std::ios::app) << "\n";
  try {
    CheckSavedLevel(save, "x.sav");
    ADD_FAILURE() << "accepted changed data";
  } catch (const SaveError& e) {
    EXPECT_EQ(std::string(e.what()),
              "x.sav: the data file comps\\pump.cmp has changed since the "
              "level was saved");
  }
}

TEST_F(SaveFolderTest, WritingReplacesTheSaveWholeOrNotAtAll) {
  Game game(folder_.string(), 3);
  const SavedLevel save = PlayAndSave(game);
  const std::string path = (folder_ / "level.sav").string();
  WriteSaveFile(path, save);
  EXPECT_EQ(ReadSaveFile(path), save);

  // A save whose name leaves no room for a temporary's beside it cannot be
  // replaced; the save that was there stays whole.
  const std::string blocked = (folder_ / std::string(250, 's')).string();
  std::ofstream(blocked, std::ios::binary) << WriteSaveText(save);
  SavedLevel other = save;
  other.carried.budget += 1;
  EXPECT_THROW(WriteSaveFile(blocked, other), SaveError);
  EXPECT_EQ(ReadSaveFile(blocked), save);
  int named = 0;  // the save and any temporary left beside it
  for (const auto& entry : fs::directory_iterator(folder_)) {
    named +=
        entry.path().filename().string().rfind(std::string(250, 's'), 0) == 0;
  }
  EXPECT_EQ(named, 1);
}

// Saves go only where a save belongs, and a special file named as a save
// is refused by its kind, never read.
TEST_F(SaveFolderTest, SpecialFilesAreNoSaves) {
  Game game(folder_.string(), 3);
  const SavedLevel save = PlayAndSave(game);
  fs::create_symlink("/dev/full", folder_ / "full.sav");
  const struct {
    std::string path;
    const char* read;
    const char* write;
  } cases[] = {
      {folder_.string(), " is a folder, not a file",
       ": the level cannot be saved there: it is a folder, not a file"},
      {"/dev/zero", " is a device, not a file",
       ": the level cannot be saved there: it is a device, not a file"},
      {(folder_ / "full.sav").string(), " is a device, not a file",
       ": the level cannot be saved there: it is a link to /dev/full, which "
       "is a device, not a file"},
      {(folder_ / "none.sav").string(), " is missing", nullptr},
  };
  for (const auto& c : cases) {
    try {
      ReadSaveFile(c.path);
      ADD_FAILURE() << "read " << c.path;
    } catch (const SaveError& e) {
      EXPECT_EQ(std::string(e.what()), c.path + c.read);
    }
    if (c.write == nullptr) continue;
    try {
      WriteSaveFile(c.path, save);
      ADD_FAILURE() << "wrote " << c.path;
    } catch (const SaveError& e) {
      EXPECT_EQ(std::string(e.what()), c.path + c.write);
    }
  }
  EXPECT_TRUE(fs::is_symlink(folder_ / "full.sav"));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

}  // namespace
}  // namespace korvane
