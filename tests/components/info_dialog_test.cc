// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Info dialog of a placed unit: what GetInfo shows, and the dialog's
// layout and look.
#include "components/view/info_dialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "comp_bar_env.h"
#include "host/qt/image_element.h"
#include "host/twips.h"

namespace korvane {
namespace {

class InfoDialogTest : public CompBarEnv {
 protected:
  // Each test starts from the fixture components; as the tests below show, component 1 is the
  // Roadside Diner and component 3 the Truck Farm.
  void SetUp() override { LoadFixtures(); }

  // Adds `count` units of component `c` by choosing it first, as the
  // building code does.
  void AddUnits(int16_t c, int count) {
    // AddUnit adds to the component last chosen, so the choice must come first.
    bar().SetCompClicked(c);
    for (int i = 0; i < count; ++i) bar().AddUnit();
  }

  InfoDialog& dialog() { return bar().info_dialog(); }
  std::string Text(QLabel* label) { return label->text().toStdString(); }
};

TEST_F(InfoDialogTest, GetInfoShowsTheUnitsRows) {
  // Twelve units are added so that unit 12 exists for the values below.
  AddUnits(1, 12);
  vars().SetArray("Din.Patrons", 12, 7.9);
  vars().SetArray("Din.Income", 12, -0.5);
  vars().SetArray("Din.Stock", 12, 1e20);
  // The scripted answer is queued before GetInfo so the shown dialog has a press of Close waiting
  // for it; the empty queue afterwards proves it was used.
  host_.AnswerDialog(ScriptedHost::Press("Command1"));
  bar().GetInfo(1, 12);

  EXPECT_EQ(host_.dialogs_shown(), (std::vector<std::string>{"Info"}));
  EXPECT_TRUE(host_.unanswered_dialogs().empty());  // Close hid it
  EXPECT_FALSE(dialog().isVisible());
  EXPECT_EQ(dialog().Image1()->picture_file(), bar().record(1)->BoardPicture);
  EXPECT_EQ(Text(dialog().CName()), "Roadside Diner");
  EXPECT_EQ(Text(dialog().CNum()), "# 12");
  EXPECT_EQ(Text(dialog().SLabel(0)), "Customers:");
  // Values are rounded down and get a leading space where a minus would go: 7.9 shows " 7", -0.5
  // shows "-1", and 1e20 shows " 1E+20".
  EXPECT_EQ(Text(dialog().Stat(0)), " 7");
  EXPECT_EQ(Text(dialog().SLabel(1)), "Takings:");
  EXPECT_EQ(Text(dialog().Stat(1)), "-1");
  EXPECT_EQ(Text(dialog().Stat(2)), " 1E+20");
  // The diner has three info rows, so every row from the fourth on must stay blank.
  for (int k = 3; k < InfoDialog::kRows; ++k) {
    EXPECT_EQ(Text(dialog().SLabel(k)), "") << k;
    EXPECT_EQ(Text(dialog().Stat(k)), "") << k;
  }
}

TEST_F(InfoDialogTest, RowsOfTheLastShowingAreEmptied) {
  AddUnits(1, 1);
  AddUnits(3, 1);
  bar().GetInfo(1, 1);
  // The farm's single row replaces the diner's first; its other rows must be blanked, not left
  // from the diner.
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
  // The seven-row component was loaded fourth, so it is component 4. The record keeps all seven
  // rows, but only six label widgets exist.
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
  // Rows sit 300 twips apart from 840, so row 5 is at 840 + 5 * 300 = 2340.
  EXPECT_EQ(d.SLabel(5)->geometry(),
            QRect(Px(660), Px(840 + 1500), Px(2835), Px(305)));
  EXPECT_EQ(d.Stat(5)->geometry(),
            QRect(Px(3600), Px(840 + 1500), Px(855), Px(255)));
  // There is no seventh row widget, which matches the six SLabel children counted above.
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
  // Component 9 was never loaded and unit 0 is no unit; neither may show the dialog.
  bar().GetInfo(9, 1);
  bar().GetInfo(1, 0);
  EXPECT_TRUE(host_.dialogs_shown().empty());
}

}  // namespace
}  // namespace korvane
