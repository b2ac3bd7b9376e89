// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading components into the engine: records, variables, states, and
// refused files that leave everything as it was.
#include <filesystem>
#include <string>
#include <vector>

#include "component_engine_env.h"
#include "host/control_error.h"

namespace korvane {
namespace {

// Each test gets a fresh temporary folder and a ComponentEngine on a PlainHost, with no window.
class ComponentLoadTest : public ComponentEngineEnv {};

TEST_F(ComponentLoadTest, LoadingCreatesTheRecordsAndTheirVariables) {
  LoadFixtures();
  ASSERT_EQ(engine().comp_count(), 3);
  const CompRecord* diner = engine().record(1);
  ASSERT_NE(diner, nullptr);
  EXPECT_EQ(diner->CompIndex, 1);
  EXPECT_EQ(diner->CompFile, "comps\\diner.cmp");
  // CompFile keeps the relative name as added, while the pictures become the absolute folder path
  // joined with a backslash and the path as written.
  EXPECT_EQ(diner->UnitNo, 0);
  EXPECT_EQ(diner->ToolPicture,
            std::filesystem::absolute(root()).string() + "\\comps\\dinert.bmp");
  EXPECT_EQ(diner->BoardPicture,
            std::filesystem::absolute(root()).string() + "\\comps\\diner.bmp");
  EXPECT_EQ(engine().record(3)->Code, "Frm");
  // Records are numbered from 1, and an index past the count gives nullptr.
  EXPECT_EQ(engine().record(4), nullptr);

  for (const char* total : {"TDin", "TMot", "TFrm"}) {
    // After each fixture is loaded once, each count scalar, "T" followed by the code, holds 1.
    EXPECT_EQ(vars().GetVar(total), 1) << total;
  }
  for (const char* array :
       {"Din.Patrons", "Din.Income", "Din.Opcost", "Din.Stock", "Din.Mood",
        "Mot.Guests", "Mot.Income", "Mot.Rooms", "Frm.Food", "Frm.Income"}) {
    EXPECT_GE(vars().FindArray(array), 0) << array;
    // Index 1 and index 500 both read 0 in every new array.
    EXPECT_EQ(vars().GetArray(array, 1), 0) << array;
    EXPECT_EQ(vars().GetArray(array, 500), 0) << array;
  }
  // "Noise" belongs to the diner and the motel and is listed once.
  EXPECT_EQ(engine().StateList(),
            (std::vector<std::string>{"Noise", "Traffic", "Quiet"}));
  for (const char* state : {"Noise", "Traffic", "Quiet"}) {
    EXPECT_GE(vars().FindArray2(state), 0) << state;
  }
  // The code is looked up by the component's 1-based index.
  EXPECT_EQ(engine().GetCompCode(2), "Mot");
}

TEST_F(ComponentLoadTest, AddStateListsANameOnce) {
  engine().AddState("Noise");
  vars().Set2Array("Noise", 4, 5, 7);
  // A second AddState of a listed name leaves the existing map alone, so the 7 written at (4, 5)
  // survives.
  engine().AddState("Noise");  // listed already: the map keeps its values
  engine().AddState("noise");  // names compare exactly
  EXPECT_EQ(engine().StateList(), (std::vector<std::string>{"Noise", "noise"}));
  EXPECT_EQ(vars().Get2Array("Noise", 4, 5), 7);
}

// The 30 states fill the list; the refusal is a ControlError with number 9, and it adds neither
// the name nor its map.
TEST_F(ComponentLoadTest, TheThirtyFirstStateIsRefused) {
  for (int i = 1; i <= 30; ++i) engine().AddState("S" + std::to_string(i));
  try {
    engine().AddState("S31");
    FAIL() << "no error";
  } catch (const ControlError& e) {
    EXPECT_EQ(e.number(), 9);
  }
  EXPECT_EQ(engine().StateList().size(), 30u);
  EXPECT_EQ(vars().FindArray2("S31"), -1);
}

// Everything a load can touch, to compare before and after a refusal.
struct Snapshot {
  int comps;
  std::vector<std::string> states;
  // The defaulted == compares the count and the state list in member order, in a single step.
  bool operator==(const Snapshot&) const = default;
};

class ComponentRefusalTest : public ComponentEngineEnv {
 protected:
  // The state list is copied, so a later load cannot change the snapshot.
  Snapshot Take() { return {engine().comp_count(), engine().StateList()}; }

  // Adds `file`, expects `error`, and checks that nothing changed and that
  // the engine still takes a good component afterwards.
  void ExpectRefused(const std::string& file, const std::string& error) {
    Snapshot before = Take();
    EXPECT_EQ(AddError(file), error);
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(vars().FindVar("TBad"), -1);
    EXPECT_EQ(vars().FindArray("Bad.Extra"), -1);
    EXPECT_EQ(vars().FindArray2("Smell"), -1);
    // At kMaxComps a good file would also be refused, so the follow-up load runs only when there
    // is room.
    if (engine().comp_count() < kMaxComps) {
      ComponentText good = ComponentText::Named("Good", "Gd");
      Load(good, "comps\\good.cmp");
      EXPECT_EQ(engine().comp_count(), before.comps + 1);
      EXPECT_EQ(engine().record(before.comps + 1)->Code, "Gd");
    }
  }

  // A file that is fine up to its displays, which it lacks.
  ComponentText BadFile() {
    ComponentText bad = ComponentText::Named("Bad", "Bad");
    bad.attbs = "Attributes, 1\nExtra, N, C, 0\n";
    bad.states = "States, 2\nNoise\nSmell\n";
    return bad;
  }
};

TEST_F(ComponentRefusalTest, AMalformedFileChangesNothing) {
  LoadFixtures();
  ComponentText bad = BadFile();
  bad.disps = "Displays, 0\n";
  Write("comps\\bad.cmp", bad.Text());
  ExpectRefused("comps\\bad.cmp",
                "comps\\bad.cmp, line 13: expected the number of displays "
                "from 1 to 80, found 0");
}

TEST_F(ComponentRefusalTest, AMissingFileChangesNothing) {
  LoadFixtures();
  ExpectRefused("comps\\nothere.cmp",
                "comps\\nothere.cmp: the file is missing");
}

TEST_F(ComponentRefusalTest, AFunctionOfNoAttributeIsRefusedWithItsLine) {
  ComponentText bad = BadFile();
  bad.funcs = "Functions, 2\nExtra\n1\nExtrA\n2\n";
  Write("comps\\bad.cmp", bad.Text());
  ExpectRefused("comps\\bad.cmp",
                "comps\\bad.cmp, line 13: the attribute \"ExtrA\" of "
                "function 2 is not an attribute of this component");
}

TEST_F(ComponentRefusalTest, TheTwentyFirstComponentIsRefused) {
  // The message gives the limit as 20, and this loop fills exactly kMaxComps slots, so the good
  // file that follows in ExpectRefused is skipped.
  for (int i = 1; i <= kMaxComps; ++i) {
    std::string code = "C" + std::to_string(i);
    Load(ComponentText::Named(code, code), "comps\\" + code + ".cmp");
  }
  Write("comps\\bad.cmp", BadFile().Text());
  ExpectRefused("comps\\bad.cmp",
                "comps\\bad.cmp: a level has at most 20 components");
}

TEST_F(ComponentRefusalTest, TooManyAttributesForTheTableAreRefused) {
  // Two components of 80 attributes leave room for 40 more.
  for (const char* code : {"Big1", "Big2"}) {
    ComponentText big = ComponentText::Named(code, code);
    big.attbs = "Attributes, 80\n";
    for (int a = 1; a <= 80; ++a) {
      big.attbs += "A" + std::to_string(a) + ", N, C, 0\n";
    }
    Load(big, std::string("comps\\") + code + ".cmp");
  }
  ComponentText bad = BadFile();
  bad.attbs = "Attributes, 41\n";
  for (int a = 1; a <= 41; ++a) {
    bad.attbs += "A" + std::to_string(a) + ", N, C, 0\n";
  }
  Write("comps\\bad.cmp", bad.Text());
  // 200 minus the 160 taken by Big1 and Big2 leaves 40, one short of 41.
  ExpectRefused("comps\\bad.cmp",
                "comps\\bad.cmp: no room for the component's 41 attributes: "
                "the variable table holds at most 200 attributes over all "
                "components, and 160 are taken");
  // Not a single one of the 41 arrays is made, not even the first.
  EXPECT_EQ(vars().FindArray("Bad.A1"), -1);
}

TEST_F(ComponentRefusalTest, TooManyStatesForTheListAreRefused) {
  ComponentText many = ComponentText::Named("Many", "Mny");
  many.states = "States, 29\n";
  for (int s = 1; s <= 29; ++s) many.states += "S" + std::to_string(s) + "\n";
  Load(many, "comps\\many.cmp");
  // "Noise" and "Smell" are new; a name listed twice in one file counts
  // once, and one listed already not at all.
  ComponentText bad = BadFile();
  // With 29 taken: S1 is listed already, Noise is new and counted once although written twice, and
  // Smell is new, so 2 new states would make 31 against the limit of 30.
  bad.states = "States, 4\nNoise\nS1\nSmell\nNoise\n";
  Write("comps\\bad.cmp", bad.Text());
  ExpectRefused("comps\\bad.cmp",
                "comps\\bad.cmp: no room for the component's 2 new states: a "
                "level has at most 30 states, and 29 are taken");
}

TEST_F(ComponentRefusalTest, AFullScalarTableIsRefused) {
  // The 400 globals fill the scalar table, leaving no room for TBad.
  for (int g = 1; g <= 400; ++g) engine().AddGlobal("G" + std::to_string(g));
  Write("comps\\bad.cmp", BadFile().Text());
  // The test checks by hand instead of through ExpectRefused: the good file's count scalar would
  // find the table full too.
  Snapshot before = Take();
  EXPECT_EQ(AddError("comps\\bad.cmp"),
            "comps\\bad.cmp: no room for the component's count variable: the "
            "variable table holds at most 400 scalars");
  EXPECT_EQ(Take(), before);
  EXPECT_EQ(vars().FindVar("TBad"), -1);
}

TEST_F(ComponentLoadTest, ResetForgetsTheLevel) {
  LoadFixtures();
  engine().SetCompClicked(2);
  // The reset runs after the clicked component is set, to show that the choice is not part of the
  // level.
  engine().ResetComp();

  EXPECT_EQ(engine().comp_count(), 0);
  EXPECT_EQ(engine().record(1), nullptr);
  EXPECT_TRUE(engine().StateList().empty());
  EXPECT_EQ(vars().FindVar("TDin"), -1);
  EXPECT_EQ(vars().FindArray("Din.Patrons"), -1);
  EXPECT_EQ(vars().FindArray2("Noise"), -1);
  EXPECT_EQ(engine().CompClicked(), 2);  // the choice outlives the level
  // With no component left, the name read back is empty.
  EXPECT_EQ(engine().GetCompName(), "");

  // A new level that lists a state of the old one has its map again.
  CopyFixture("motel.cmp");
  // Motel is added as component 1, because the reset brought the count back to 0.
  engine().AddComp(1, "comps\\motel.cmp");
  EXPECT_EQ(engine().StateList(), (std::vector<std::string>{"Noise", "Quiet"}));
  EXPECT_GE(vars().FindArray2("Noise"), 0);
  // The state map comes back empty: a cell that had no value reads 0.
  EXPECT_EQ(vars().Get2Array("Noise", 3, 3), 0);
  EXPECT_EQ(engine().record(1)->UnitNo, 0);
}

}  // namespace
}  // namespace korvane
