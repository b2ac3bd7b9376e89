// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolbox: choosing a component, GotClicked, RaiseAll, the accessors of
// the choice, and the stored properties.
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "comp_bar_env.h"
#include "host/control_error.h"
#include "host/property_bag.h"
#include "host/qt/image_element.h"

namespace korvane {
namespace {

// Each test starts with six components loaded into the bar. For i = 3 the component is named "Comp
// 3" with code "C3", and it comes from "comps\C3.cmp". The bar is shown so that presses sent
// through QTest reach its element widgets.
class ToolboxTest : public CompBarEnv {
 protected:
  void SetUp() override {
    for (int i = 1; i <= 6; ++i) {
      std::string code = "C" + std::to_string(i);
      Load(ComponentText::Named("Comp " + std::to_string(i), code),
           "comps\\" + code + ".cmp");
    }
    bar().show();
  }

  // The indexes of the framed elements.
  std::vector<int> Framed() {
    std::vector<int> framed;
    // Walks Component(1), Component(2), … and stops at the first nullptr, so it assumes the
    // elements are numbered from 1 with no gaps. It returns an empty vector when no element has
    // BorderStyle 1.
    for (int i = 1; bar().Component(i) != nullptr; ++i) {
      if (bar().Component(i)->BorderStyle() == 1) framed.push_back(i);
    }
    return framed;
  }
};

// The handler records CompClicked at the moment GotClicked is emitted, and the recorded values are
// {0, 3, 5}. So the signal fires before the new choice is stored. A second press on the already
// chosen element 5 still raises the signal and leaves the frame on 5.
TEST_F(ToolboxTest, GotClickedIsRaisedBeforeTheChoiceChanges) {
  std::vector<int> seen;  // CompClicked as the host's handler sees it
  QObject::connect(&bar(), &CompBar::GotClicked, [&](int, int, float, float) {
    seen.push_back(bar().CompClicked());
  });
  // The arguments are the index, the button (1 is left, 2 is right), shift, and the x and y
  // coordinates.
  bar().Component_MouseDown(3, 1, 0, 10, 20);
  EXPECT_EQ(Framed(), std::vector<int>{3});
  bar().Component_MouseDown(5, 1, 0, 10, 20);
  EXPECT_EQ(Framed(), std::vector<int>{5});
  EXPECT_EQ(bar().CompClicked(), 5);
  bar().Component_MouseDown(5, 2, 0, 10, 20);  // again, right button
  EXPECT_EQ(Framed(), std::vector<int>{5});
  EXPECT_EQ(bar().CompClicked(), 5);
  EXPECT_EQ(seen, (std::vector<int>{0, 3, 5}));
}

TEST_F(ToolboxTest, APressOnAnElementChoosesIt) {
  QSignalSpy spy(&bar(), &CompBar::GotClicked);
  // The press at pixel (3, 5) arrives in the signal as twips at 15 per pixel: 3 * 15 = 45 and 5 *
  // 15 = 75. The right button is reported as 2 and Shift as 1.
  QTest::mousePress(bar().Component(4), Qt::RightButton, Qt::ShiftModifier,
                    QPoint(3, 5));
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy[0][0].toInt(), 2);        // right button
  EXPECT_EQ(spy[0][1].toInt(), 1);        // shift
  EXPECT_EQ(spy[0][2].toFloat(), 45.0f);  // twips
  EXPECT_EQ(spy[0][3].toFloat(), 75.0f);
  EXPECT_EQ(bar().GetCompIndex(), 4);
  EXPECT_EQ(Framed(), std::vector<int>{4});
}

// Pressing index 0 still emits GotClicked, so the spy counts 2. It sets the choice to 0 and leaves
// no element framed.
TEST_F(ToolboxTest, IndexZeroClearsTheChoiceAndStillRaises) {
  QSignalSpy spy(&bar(), &CompBar::GotClicked);
  bar().Component_MouseDown(2, 1, 0, 0, 0);
  bar().Component_MouseDown(0, 1, 0, 0, 0);
  EXPECT_EQ(spy.count(), 2);
  EXPECT_EQ(bar().CompClicked(), 0);
  EXPECT_TRUE(Framed().empty());
}

TEST_F(ToolboxTest, RaiseAllClearsTheChoiceSilently) {
  bar().Component_MouseDown(6, 1, 0, 0, 0);
  // The spy is created after the first press, so it only counts emissions from RaiseAll.
  QSignalSpy spy(&bar(), &CompBar::GotClicked);
  bar().RaiseAll();
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(bar().CompClicked(), 0);
  EXPECT_TRUE(Framed().empty());
}

TEST_F(ToolboxTest, AccessorsOfTheChoice) {
  // Before anything is chosen, every accessor answers empty or 0.
  EXPECT_EQ(bar().GetCompIndex(), 0);
  EXPECT_EQ(bar().GetCompName(), "");
  EXPECT_EQ(bar().GetPicture(), "");
  EXPECT_EQ(bar().GetCompUnit(), 0);
  bar().Component_MouseDown(2, 1, 0, 0, 0);
  bar().AddUnit();
  bar().AddUnit();
  EXPECT_EQ(bar().GetCompIndex(), 2);
  EXPECT_EQ(bar().GetCompName(), "Comp 2");
  // The picture is the chosen component's base name, "C2", with ".bmp", under the absolute root
  // and joined with backslashes.
  EXPECT_EQ(bar().GetPicture(),
            std::filesystem::absolute(root()).string() + "\\comps\\C2.bmp");
  // Two AddUnit calls on component 2 give a unit count of 2.
  EXPECT_EQ(bar().GetCompUnit(), 2);
  // A choice beyond the components of the level names nothing.
  bar().SetCompClicked(7);
  EXPECT_EQ(bar().GetCompName(), "");
  EXPECT_EQ(bar().GetPicture(), "");
  EXPECT_EQ(bar().GetCompUnit(), 0);
}

// ResetComp and two new loads keep CompClicked at 2, so GetCompName now names the second new
// component. The frame is not restored.
TEST_F(ToolboxTest, ANewLevelKeepsTheChoiceWithoutAFrame) {
  bar().Component_MouseDown(2, 1, 0, 0, 0);
  bar().ResetComp();
  Load(ComponentText::Named("New 1", "N1"), "comps\\n1.cmp");
  Load(ComponentText::Named("New 2", "N2"), "comps\\n2.cmp");
  EXPECT_EQ(bar().CompClicked(), 2);
  EXPECT_EQ(bar().GetCompName(), "New 2");
  EXPECT_TRUE(Framed().empty());
}

// The handler empties the toolbox while the press is still being handled. The choice 3 survives.
// The release and the flush of deferred deletions let the removed elements go before a new load
// fills slot 1 again.
TEST_F(ToolboxTest, AHandlerMayEmptyTheToolboxDuringAPress) {
  QObject::connect(&bar(), &CompBar::GotClicked,
                   [&](int, int, float, float) { bar().ResetComp(); });
  QTest::mousePress(bar().Component(3), Qt::LeftButton);
  EXPECT_EQ(bar().Component(1), nullptr);
  EXPECT_EQ(bar().CompClicked(), 3);
  QTest::mouseRelease(bar().window(), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Load(ComponentText::Named("New", "New"), "comps\\new.cmp");
  EXPECT_NE(bar().Component(1), nullptr);
}

// This fixture has no SetUp loads, so the bar starts empty.
class ToolboxPropertiesTest : public CompBarEnv {};

TEST_F(ToolboxPropertiesTest, SettingCompClickedNotifiesTheHost) {
  std::vector<std::string> changed;
  host_.site().set_on_changed(
      [&](const std::string& key) { changed.push_back(key); });
  bar().SetCompClicked(4);
  EXPECT_EQ(bar().CompClicked(), 4);
  EXPECT_EQ(changed, std::vector<std::string>{"CompClicked"});
}

// The expected error numbers for each host mode. A read_error of 0 means reading Comps succeeds.
struct CompsRule {
  HostMode mode;
  int read_error;  // 0: readable
  int set_error;
};

class CompsPropertyTest : public CompBarEnv,
                          public testing::WithParamInterface<CompsRule> {};

// LoadFixtures loads three components. In design mode, reading gives 3 and setting fails with 382.
// In user mode, both fail with 393. In both modes the count stays at 3.
TEST_P(CompsPropertyTest, CompsIsReadOnlyAndHiddenWhileRunning) {
  LoadFixtures();
  host_.site().set_mode(GetParam().mode);
  if (GetParam().read_error == 0) {
    EXPECT_EQ(bar().Comps(), 3);
  } else {
    try {
      bar().Comps();
      ADD_FAILURE() << "read allowed";
    } catch (const ControlError& e) {
      EXPECT_EQ(e.number(), GetParam().read_error);
    }
  }
  try {
    bar().SetComps(1);
    ADD_FAILURE() << "set allowed";
  } catch (const ControlError& e) {
    EXPECT_EQ(e.number(), GetParam().set_error);
  }
  EXPECT_EQ(bar().comp_count(), 3);
}

INSTANTIATE_TEST_SUITE_P(Modes, CompsPropertyTest,
                         testing::Values(CompsRule{HostMode::kDesign, 0, 382},
                                         CompsRule{HostMode::kUser, 393, 393}));

// The twin seeds from time and draws first. host_ draws twice and then calls InitProperties, after
// which its next draw equals first. So InitProperties reseeds the host generator and also clears
// the states, the components and the choice.
TEST_F(ToolboxPropertiesTest, FirstPlacementSeedsTheGenerator) {
  ScriptedHost twin(DataFolder("."));
  twin.SeedRandomFromTime();
  double first = twin.Random();
  host_.Random();
  host_.Random();
  bar().AddState("Leftover");
  bar().InitProperties();
  EXPECT_EQ(host_.Random(), first);  // the scripted host's seed, afresh
  EXPECT_TRUE(bar().StateList().empty());
  EXPECT_EQ(bar().comp_count(), 0);
  EXPECT_EQ(bar().CompClicked(), 0);
}

TEST_F(ToolboxPropertiesTest, StoredPropertiesRoundTripWithoutSeeding) {
  LoadFixtures();
  bar().SetCompClicked(2);
  PropertyBag bag;
  bar().WriteProperties(bag);
  EXPECT_TRUE(bag.Contains("Comps"));
  EXPECT_TRUE(bag.Contains("CompClicked"));

  // The second draw of a fresh scripted host is expected to equal the draw after SeedRandom(1)
  // followed by one draw. Equal values show that ReadProperties did not reseed the generator.
  ScriptedHost twin(DataFolder("."));
  twin.Random();
  double second = twin.Random();
  host_.SeedRandom(1);
  host_.Random();
  CompBar restored(host_);
  restored.ReadProperties(bag);
  EXPECT_EQ(restored.comp_count(), 3);
  EXPECT_EQ(restored.CompClicked(), 2);
  EXPECT_EQ(host_.Random(), second);  // the generator went on undisturbed

  PropertyBag defaults;
  // With no components and a choice of 0, both values equal their defaults and nothing is written.
  bar().ResetComp();
  bar().SetCompClicked(0);
  bar().WriteProperties(defaults);
  EXPECT_TRUE(defaults.empty());  // values equal to their defaults
}

}  // namespace
}  // namespace korvane
