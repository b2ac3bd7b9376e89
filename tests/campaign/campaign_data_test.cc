// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bundled campaign as the game reads it: every level starts without a
// message, every picture it names loads at the size the screen expects, and
// the facilities and grounds fit together (what a ground takes, the
// facility can trade on). Plays nothing: tests/campaign/*.plan do that.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "board/view/square_bar.h"
#include "components/comp_record.h"
#include "components/view/comp_bar.h"
#include "game/level_controller.h"
#include "game/view/done_level_dialog.h"
#include "game/view/end_game_dialog.h"
#include "game/view/korvane.h"
#include "game/view/mission_dialog.h"
#include "host/qt/scripted_host.h"
#include "host/qt/text_fit.h"

namespace korvane {
namespace {

// Levels 1 to kLevels are each tested.
constexpr int kLevels = 8;
// Side in pixels of every board, display and ground picture.
constexpr int kSquare = 33;
// Side in pixels of every toolbox picture.
constexpr int kTool = 25;

// The shipped data folder, set at build time by the KORVANE_SOURCE_DATA macro.
std::filesystem::path DataRoot() { return KORVANE_SOURCE_DATA; }

// The whole file as bytes; a file that cannot be opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

// Starts one level of the shipped data and stops at the first turn of its
// run loop, with the board, the square catalogue and the toolbox loaded.
class CampaignLevelTest : public testing::TestWithParam<int> {
 protected:
  CampaignLevelTest() : host_(DataFolder(DataRoot())) {
    // Only the dialog named Mission is answered, by pressing Command1; any other dialog gets no
    // press from this hook.
    host_.SetDefaultDialogAnswer([](QDialog& dialog) {
      if (dialog.objectName() == "Mission")
        ScriptedHost::Press("Command1")(dialog);
    });
    // controller_ is made first and handed to the game, and since it is declared before game_, it
    // is destroyed after it.
    controller_ = std::make_unique<LevelController>(host_);
    game_ = std::make_unique<Korvane>(host_, *controller_);
    game_->InitBoard();
    // Once the run loop reports RunState::kGo, the game is shut down, so the level stops at its
    // first turn with everything loaded.
    host_.SetYieldHook([this](bool) {
      if (game_->run_state() == RunState::kGo) game_->ShutDown();
    });
    game_->PlayLevel(static_cast<int16_t>(GetParam()));
  }

  void ExpectPicture(const std::string& file, int size,
                     const std::string& what) {
    // A picture fails if it does not load or is not exactly size by size pixels; `what` names it
    // in the failure.
    QPixmap picture = host_.Picture(file);
    EXPECT_FALSE(picture.isNull()) << what << ": " << file;
    EXPECT_EQ(picture.width(), size) << what << ": " << file;
    EXPECT_EQ(picture.height(), size) << what << ": " << file;
  }

  ScriptedHost host_;
  // The game, and its control over it, which goes first.
  std::unique_ptr<LevelController> controller_;
  std::unique_ptr<Korvane> game_;
};

TEST_P(CampaignLevelTest, StartsWithABriefingAndNoMessage) {
  // Mission must be the only dialog shown, and any host message fails the test with its text.
  EXPECT_EQ(host_.dialogs_shown(), std::vector<std::string>{"Mission"});
  for (const auto& m : host_.messages()) ADD_FAILURE() << m.text;
  const std::string title = game_->Mission().Level()->text().toStdString();
  // rfind from position 0 returns 0 only when the title begins with the prefix, such as "Level 3:
  // " for parameter 3.
  EXPECT_EQ(title.rfind("Level " + std::to_string(GetParam()) + ": ", 0), 0u)
      << title;
  EXPECT_FALSE(game_->Mission().Super()->text().isEmpty());
  EXPECT_FALSE(game_->Mission().Goals()->text().isEmpty());
  EXPECT_GE(game_->GoalCount(), 1);
}

TEST_P(CampaignLevelTest, EveryPictureLoadsAtItsSize) {
  const CompBar& comps = *game_->CompBar1();
  ASSERT_GE(comps.comp_count(), 2);
  // Components are numbered from 1. Each needs a 25-pixel toolbox picture, a 33-pixel board
  // picture and at least one display, whose pictures are all 33 pixels.
  for (int c = 1; c <= comps.comp_count(); ++c) {
    const CompRecord& rec = *comps.record(c);
    ExpectPicture(rec.ToolPicture, kTool, rec.Name + " toolbox");
    ExpectPicture(rec.BoardPicture, kSquare, rec.Name + " board");
    ASSERT_FALSE(rec.Disps.empty()) << rec.Name;
    for (const DispDef& disp : rec.Disps) {
      ExpectPicture(disp.DispPicture, kSquare, rec.Name + " display");
    }
  }
  const SquareBar& squares = *game_->SquareBar1();
  ASSERT_GE(squares.Sqs(), 5);
  // Square types run from 1 to Sqs, at least five of them, and each picture is 33 pixels.
  for (int16_t s = 1; s <= squares.Sqs(); ++s) {
    ExpectPicture(squares.GetPict(s), kSquare, squares.GetName(s));
  }
}

// A facility that trades by its ground must have a trade for every ground
// that takes it: one without would stand there serving nobody.
TEST_P(CampaignLevelTest, FacilitiesTradeOnEveryGroundThatTakesThem) {
  const CompBar& comps = *game_->CompBar1();
  const SquareBar& squares = *game_->SquareBar1();
  for (int c = 1; c <= comps.comp_count(); ++c) {
    const CompRecord& rec = *comps.record(c);
    std::set<std::string> trades;
    // The names of the grounds this facility trades on.
    for (const ProdDef& prod : rec.Prods) trades.insert(prod.SquareName);
    bool buildable = false;
    for (int16_t s = 1; s <= squares.Sqs(); ++s) {
      // A ground counts only if it can hold the facility's name. A facility without productions
      // must still have such a ground, but needs no trade on it.
      if (!squares.CanHold(s, rec.Name)) continue;
      buildable = true;
      if (!rec.Prods.empty()) {
        EXPECT_TRUE(trades.count(squares.GetName(s)))
            << rec.Name << " on " << squares.GetName(s);
      }
    }
    EXPECT_TRUE(buildable) << rec.Name << " has no ground on this board";
  }
}

TEST_P(CampaignLevelTest, EveryFacilityReportsTheFiguresOfTheWeek) {
  const CompBar& comps = *game_->CompBar1();
  for (int c = 1; c <= comps.comp_count(); ++c) {
    const CompRecord& rec = *comps.record(c);
    std::set<std::string> names;
    for (const AttbDef& a : rec.Attbs) names.insert(a.AttbName);
    // Each facility's attributes must include these four by name, and it must have between one and
    // six info entries.
    for (const char* figure : {"Income", "Opcost", "Patrons", "Suspect"}) {
      EXPECT_TRUE(names.count(figure)) << rec.Name << " lacks " << figure;
    }
    EXPECT_FALSE(rec.Infos.empty()) << rec.Name;
    EXPECT_LE(rec.Infos.size(), 6u) << rec.Name;
  }
}

// Every text the player reads fits its place with the fonts this machine
// has, at a size that stays readable: the briefing's title, story and goals,
// the level's end and the buttons.
TEST_P(CampaignLevelTest, EveryTextFitsItsPlace) {
  Korvane& g = *game_;
  MissionDialog& mission = g.Mission();
  // Each briefing label must fit and keep a font of at least 8 points, even after any shrinking to
  // fit.
  for (QLabel* label : {mission.Level(), mission.Super(), mission.Goals()}) {
    EXPECT_TRUE(TextFits(*label)) << label->objectName().toStdString() << ": "
                                  << label->text().toStdString();
    EXPECT_GE(label->font().pointSizeF(), 8)
        << label->text().toStdString() << " shrank too far to read";
  }
  DoneLevelDialog& done = g.DoneLevel();
  // The end-of-level dialog is filled with the longest texts it may show; -2147483648, the
  // smallest 32-bit value, is eleven characters. FitTexts runs before the fit is checked.
  done.Label1()->setText("Congratulations!");
  done.Label2()->setText(
      QString("You have completed Level %1").arg(GetParam()));
  done.Label3()->setText(
      QString("Your passcode for Level %1 is:").arg(GetParam() + 1));
  done.Label4()->setText("-2147483648");
  done.Command1()->setText("Play Next Level");
  done.FitTexts();
  for (QLabel* label :
       {done.Label1(), done.Label2(), done.Label3(), done.Label4()}) {
    EXPECT_TRUE(TextFits(*label)) << label->text().toStdString();
  }
  for (QPushButton* button : {done.Command1(), done.Command2()}) {
    EXPECT_TRUE(TextFits(*button)) << button->text().toStdString();
  }
  EndGameDialog& end = g.EndGame();
  EXPECT_TRUE(TextFits(*end.Label2())) << end.Label2()->text().toStdString();
  for (const char* name :
       {"Command4", "Command20", "Command2", "Command3", "Command1"}) {
    // These buttons are found by object name anywhere under the game window, and a missing one
    // stops the test.
    auto* button = g.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_TRUE(TextFits(*button)) << button->text().toStdString();
  }
}

// The end of Range is exclusive, so the parameters are 1 through 8.
INSTANTIATE_TEST_SUITE_P(AllLevels, CampaignLevelTest,
                         testing::Range(1, kLevels + 1));

TEST(CampaignMediaTest, FixedPicturesLoadAtTheirSizes) {
  ScriptedHost host{DataFolder(DataRoot())};
  struct Case {
    const char* file;
    int width, height;
  };
  // Pictures used by every level: all are square except mission.gif, at 352 by 390.
  for (const Case& c : {Case{"base1.bmp", kSquare, kSquare},
                        Case{"select.ico", kSquare, kSquare},
                        Case{"comps\\erase.bmp", kTool, kTool},
                        Case{"comps\\info.bmp", kTool, kTool},
                        Case{"comps\\pause.bmp", kTool, kTool},
                        Case{"comps\\sound.bmp", kTool, kTool},
                        Case{"comps\\mission.gif", 352, 390}}) {
    QPixmap picture = host.Picture(c.file);
    EXPECT_FALSE(picture.isNull()) << c.file;
    EXPECT_EQ(picture.width(), c.width) << c.file;
    EXPECT_EQ(picture.height(), c.height) << c.file;
  }
}

TEST(CampaignMediaTest, SoundsAreShortMonoWaves) {
  for (const char* name :
       {"bleep7.wav", "build.wav", "engine.wav", "engined.wav", "scan1.wav"}) {
    const std::string wav = ReadAll(DataRoot() / "comps" / name);
    // The canonical 44-byte header is read: RIFF at byte 0, "WAVEfmt " at byte 8 and the channel
    // count at byte 22.
    ASSERT_GT(wav.size(), 44u) << name;
    EXPECT_EQ(wav.substr(0, 4), "RIFF") << name;
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ") << name;
    EXPECT_EQ(wav[22], 1) << name << ": one channel";
    // Under two seconds at 22050 Hz, 16 bits.
    EXPECT_LT(wav.size(), 44u + 2u * 22050u * 2u) << name;
  }
}

TEST(CampaignMediaTest, RulesGuideEveryFacilityAndGround) {
  const std::string rules = ReadAll(DataRoot() / "rules.html");
  ASSERT_FALSE(rules.empty());
  for (const char* name :
       {"Snack Cart",    "Fuel Pumps",   "Diner",      "Market Garden",
        "Picnic Green",  "Motel",        "Truck Wash", "Car Park",
        "Repair Shed",   "Supply Depot", "Gift Shop",  "Billboard",
        "Roadhouse Bar", "Night Watch",  "Lot",        "Forecourt",
        "Verge",         "Meadow",       "Scrub",      "Highway",
        "Pond",          "Destroy",      "Info",       "Pause",
        "Sound",         "Passcodes",    "Raids"}) {
    // A plain, case-sensitive substring search, so a name also passes when it appears inside a
    // longer word.
    EXPECT_NE(rules.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace korvane
