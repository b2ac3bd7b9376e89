// Units, attributes, globals and the Info dialog.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "comp_bar_env.h"
#include "components/info_dialog.h"
#include "host/control_error.h"
#include "host/image_element.h"
#include "host/twips.h"

namespace korvane {
namespace {

class UnitsTest : public CompBarEnv {
 protected:
  void SetUp() override { LoadFixtures(); }

  // Adds `count` units of component `c` by choosing it first, as the
  // building code does.
  void AddUnits(int16_t c, int count) {
    bar().SetCompClicked(c);
    for (int i = 0; i < count; ++i) bar().AddUnit();
  }
};

TEST_F(UnitsTest, AddUnitGivesConstantAndRandomValues) {
  ScriptedHost twin(DataFolder("."));  // the same seed draws the same numbers
  AddUnits(1, 2);
  EXPECT_EQ(bar().GetCompUnit(), 2);
  EXPECT_EQ(bar().record(1)->UnitNo, 2);
  for (int16_t u = 1; u <= 2; ++u) {
    // Stock is random from 10 to 20, Mood ("c" is no constant) from 1 to 3,
    // one draw per random attribute in file order.
    double stock = 10 + twin.Random() * (20 - 10);
    double mood = 1 + twin.Random() * (3 - 1);
    EXPECT_EQ(vars().GetArray("Din.Stock", u), stock);
    EXPECT_EQ(vars().GetArray("Din.Mood", u), mood);
    EXPECT_GE(stock, 10);
    EXPECT_LT(stock, 20);
    EXPECT_EQ(vars().GetArray("Din.Opcost", u), 25);
    EXPECT_EQ(vars().GetArray("Din.Patrons", u), 0);
  }
  EXPECT_EQ(bar().record(2)->UnitNo, 0);
}

TEST_F(UnitsTest, AddUnitWithNothingChosenAddsNothing) {
  bar().SetCompClicked(0);
  bar().AddUnit();
  bar().SetCompClicked(4);  // left from a level with more components
  bar().AddUnit();
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(bar().record(c)->UnitNo, 0);
  EXPECT_EQ(bar().GetCompUnit(), 0);
}

TEST_F(UnitsTest, TheFiveHundredAndFirstUnitIsRefused) {
  AddUnits(3, 500);
  vars().SetArray("Frm.Food", 500, 42);
  try {
    bar().AddUnit();
    FAIL() << "no error";
  } catch (const ControlError& e) {
    EXPECT_EQ(e.number(), 9);
  }
  EXPECT_EQ(bar().record(3)->UnitNo, 500);
  EXPECT_EQ(vars().GetArray("Frm.Food", 500), 42);
}

struct RemCase {
  int16_t removed;
  std::vector<double> after;  // Frm.Food of units 1 to 4 afterwards
  int16_t count;
};

class RemUnitTest : public UnitsTest,
                    public testing::WithParamInterface<RemCase> {};

TEST_P(RemUnitTest, UnitsBehindMoveDown) {
  AddUnits(3, 3);
  for (int16_t u = 1; u <= 3; ++u) vars().SetArray("Frm.Food", u, 10 * u);
  vars().SetArray("Frm.Income", 2, -7);
  bar().RemUnit(3, GetParam().removed);
  EXPECT_EQ(bar().record(3)->UnitNo, GetParam().count);
  for (int16_t u = 1; u <= 4; ++u) {
    EXPECT_EQ(vars().GetArray("Frm.Food", u), GetParam().after[u - 1]) << u;
  }
  if (GetParam().removed == 1) {
    EXPECT_EQ(vars().GetArray("Frm.Income", 1), -7);  // every attribute moves
  }
}

INSTANTIATE_TEST_SUITE_P(
    Renumbering, RemUnitTest,
    testing::Values(
        // The last element keeps its old value: the next AddUnit sets it.
        RemCase{1, {20, 30, 30, 0}, 2}, RemCase{2, {10, 30, 30, 0}, 2},
        RemCase{3, {10, 20, 30, 0}, 2},
        // A unit that does not exist: nothing moves, the count stays.
        RemCase{4, {10, 20, 30, 0}, 3}, RemCase{0, {10, 20, 30, 0}, 3}));

TEST_F(UnitsTest, TotalAttbSumsOverAllUnitsOfAllComponents) {
  EXPECT_EQ(bar().TotalAttb("Income"), 0);  // no units yet
  AddUnits(1, 2);
  AddUnits(2, 1);
  AddUnits(3, 1);
  vars().SetArray("Din.Income", 1, 1.5);
  vars().SetArray("Din.Income", 2, 2);
  vars().SetArray("Din.Income", 3, 1000);  // not a unit
  vars().SetArray("Mot.Income", 1, -0.25);
  vars().SetArray("Frm.Income", 1, 10);
  EXPECT_EQ(bar().TotalAttb("Income"), 13.25);
  EXPECT_EQ(bar().TotalAttb("Opcost"), 50);  // the motel has none
  EXPECT_EQ(bar().TotalAttb("Nothing"), 0);
}

TEST_F(UnitsTest, ClearAllEmptiesTheBoardOfEveryState) {
  for (const std::string& state : bar().StateList()) {
    vars().Set2Array(state, 1, 1, 3);
    vars().Set2Array(state, 15, 15, 4);
    vars().Set2Array(state, 16, 16, 5);  // off the board
  }
  bar().ClearAll();
  for (const std::string& state : bar().StateList()) {
    EXPECT_EQ(vars().Get2Array(state, 1, 1), 0) << state;
    EXPECT_EQ(vars().Get2Array(state, 15, 15), 0) << state;
    EXPECT_EQ(vars().Get2Array(state, 16, 16), 5) << state;
  }
}

TEST_F(UnitsTest, GlobalsAndTotals) {
  bar().AddGlobal("Families");
  EXPECT_EQ(vars().GetVar("Families"), 0);
  bar().SetGlobal("Families", 150);
  bar().SetGlobal("Nobody", 3);  // not created: ignored
  EXPECT_EQ(vars().GetVar("Families"), 150);
  EXPECT_EQ(vars().FindVar("Nobody"), -1);
  bar().AddGlobal("Families");  // a second slot, never found
  EXPECT_EQ(vars().GetVar("Families"), 150);
  bar().SetTotal("Mot", 4);
  EXPECT_EQ(vars().GetVar("TMot"), 4);
  EXPECT_EQ(vars().GetVar("TDin"), 1);
}

TEST_F(UnitsTest, GetCompCodeAnswersForTheComponentGiven) {
  bar().SetCompClicked(0);
  EXPECT_EQ(bar().GetCompCode(2), "Mot");
  bar().SetCompClicked(1);
  EXPECT_EQ(bar().GetCompCode(3), "Frm");
  EXPECT_EQ(bar().GetCompCode(0), "");
  EXPECT_EQ(bar().GetCompCode(4), "");
}

TEST_F(UnitsTest, SetAttbChangesNothing) {
  AddUnits(3, 1);
  bar().SetAttb(3, 1, "Food", "99");
  EXPECT_EQ(vars().GetArray("Frm.Food", 1), 0);
}

class InfoDialogTest : public UnitsTest {
 protected:
  InfoDialog& dialog() { return bar().info_dialog(); }
  std::string Text(QLabel* label) { return label->text().toStdString(); }
};

TEST_F(InfoDialogTest, GetInfoShowsTheUnitsRows) {
  AddUnits(1, 12);
  vars().SetArray("Din.Patrons", 12, 7.9);
  vars().SetArray("Din.Income", 12, -0.5);
  vars().SetArray("Din.Stock", 12, 1e20);
  host_.AnswerDialog(ScriptedHost::Press("Command1"));
  bar().GetInfo(1, 12);

  EXPECT_EQ(host_.dialogs_shown(), (std::vector<std::string>{"Info"}));
  EXPECT_TRUE(host_.unanswered_dialogs().empty());  // Close hid it
  EXPECT_FALSE(dialog().isVisible());
  EXPECT_EQ(dialog().Image1()->picture_file(), bar().record(1)->BoardPicture);
  EXPECT_EQ(Text(dialog().CName()), "Roadside Diner");
  EXPECT_EQ(Text(dialog().CNum()), "# 12");
  EXPECT_EQ(Text(dialog().SLabel(0)), "Customers:");
  EXPECT_EQ(Text(dialog().Stat(0)), " 7");
  EXPECT_EQ(Text(dialog().SLabel(1)), "Takings:");
  EXPECT_EQ(Text(dialog().Stat(1)), "-1");
  EXPECT_EQ(Text(dialog().Stat(2)), " 1E+20");
  for (int k = 3; k < InfoDialog::kRows; ++k) {
    EXPECT_EQ(Text(dialog().SLabel(k)), "") << k;
    EXPECT_EQ(Text(dialog().Stat(k)), "") << k;
  }
}

TEST_F(InfoDialogTest, RowsOfTheLastShowingAreEmptied) {
  AddUnits(1, 1);
  AddUnits(3, 1);
  bar().GetInfo(1, 1);
  bar().GetInfo(3, 1);  // the farm has one row
  EXPECT_EQ(Text(dialog().SLabel(0)), "Crates:");
  EXPECT_EQ(Text(dialog().Stat(0)), " 0");
  EXPECT_EQ(Text(dialog().SLabel(1)), "");
  EXPECT_EQ(Text(dialog().Stat(2)), "");
  EXPECT_EQ(Text(dialog().CName()), "Truck Farm");
}

TEST_F(InfoDialogTest, ASeventhRowIsKeptButNotShown) {
  ComponentText seven = ComponentText::Named("Seven", "Svn");
  seven.infos = "Info, 7\n";
  for (int i = 1; i <= 7; ++i)
    seven.infos += "Income, Row" + std::to_string(i) + "\n";
  Load(seven, "comps\\seven.cmp");
  AddUnits(4, 1);
  bar().GetInfo(4, 1);
  EXPECT_EQ(bar().record(4)->Infos.size(), 7u);
  EXPECT_EQ(Text(dialog().SLabel(5)), "Row6:");
  EXPECT_EQ(dialog().findChildren<QLabel*>("SLabel").size(), 6);
}

TEST_F(InfoDialogTest, LayoutAndLook) {
  InfoDialog& d = dialog();
  EXPECT_EQ(d.objectName(), "Info");
  EXPECT_EQ(d.size(), QSize(Px(4815), Px(3060)));
  EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(d.palette().color(QPalette::Window), QColor(0, 134, 134));
  EXPECT_EQ(d.CName()->geometry(), QRect(Px(720), Px(240), Px(2775), Px(255)));
  EXPECT_EQ(d.CNum()->geometry(), QRect(Px(3600), Px(240), Px(735), Px(255)));
  EXPECT_EQ(d.SLabel(5)->geometry(),
            QRect(Px(660), Px(840 + 1500), Px(2835), Px(305)));
  EXPECT_EQ(d.Stat(5)->geometry(),
            QRect(Px(3600), Px(840 + 1500), Px(855), Px(255)));
  EXPECT_EQ(d.SLabel(6), nullptr);
  EXPECT_EQ(d.Command1()->text(), "Close");
  EXPECT_TRUE(d.CName()->alignment() & Qt::AlignRight);
  EXPECT_TRUE(d.CNum()->alignment() & Qt::AlignLeft);
  EXPECT_EQ(d.CName()->palette().color(QPalette::WindowText),
            QColor(249, 197, 60));
  EXPECT_EQ(d.SLabel(0)->palette().color(QPalette::WindowText),
            QColor(255, 255, 192));
  // Whatever faces the machine has, every text fits its box.
  for (QLabel* label : {d.CName(), d.CNum(), d.SLabel(0), d.Stat(0)}) {
    EXPECT_TRUE(label->font().bold());
    EXPECT_LE(QFontMetrics(label->font()).height(), label->height())
        << label->objectName().toStdString();
  }
}

TEST_F(InfoDialogTest, AnUnknownComponentShowsNothing) {
  bar().GetInfo(9, 1);
  bar().GetInfo(1, 0);
  EXPECT_TRUE(host_.dialogs_shown().empty());
}

}  // namespace
}  // namespace korvane
