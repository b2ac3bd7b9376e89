// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading components into CompBar: the toolbox elements, which a refused
// file leaves as they were and a reset removes.
#include <QImage>
#include <string>
#include <vector>

#include "comp_bar_env.h"
#include "host/qt/image_element.h"
#include "host/twips.h"

namespace korvane {
namespace {

// Each test gets a fresh temporary data folder and a new CompBar on a ScriptedHost from
// CompBarEnv.
class CompBarLoadTest : public CompBarEnv {};

TEST_F(CompBarLoadTest, ElementsStandThreeToARowCopiedFromTheTemplate) {
  // Components are added as 1 to 7 in this order through AddNext, so component i gets element i.
  for (int i = 1; i <= 7; ++i) {
    std::string code = "C" + std::to_string(i);
    Load(ComponentText::Named("Comp " + std::to_string(i), code),
         "comps\\" + code + ".cmp");
  }
  // Element 0 is the hidden template that the component elements copy.
  ImageElement* templ = bar().Component(0);
  ASSERT_NE(templ, nullptr);
  EXPECT_FALSE(templ->isVisibleTo(&bar()));
  EXPECT_EQ(templ->pos(), QPoint(Px(30), Px(30)));
  EXPECT_EQ(templ->size(), QSize(Px(495), Px(495)));

  struct Place {
    int n, left, top;
  };
  // Columns step by 405 from 15, and so do rows: component n lands in column (n-1)%3 and row
  // (n-1)/3, so component 7 gives (0, 2) and stands at left 15, top 15+2*405=825.
  for (Place p : {Place{1, 15, 15}, Place{2, 420, 15}, Place{3, 825, 15},
                  Place{4, 15, 420}, Place{7, 15, 825}}) {
    ImageElement* e = bar().Component(p.n);
    ASSERT_NE(e, nullptr) << p.n;
    EXPECT_EQ(e->pos(), QPoint(Px(p.left), Px(p.top))) << p.n;
    EXPECT_TRUE(e->isVisibleTo(&bar())) << p.n;
    EXPECT_EQ(e->objectName(), "Component");
    EXPECT_EQ(e->toolTip().toStdString(), "Comp " + std::to_string(p.n));
    EXPECT_EQ(e->BorderStyle(), 0);
    // No picture file: the element keeps the template's size.
    EXPECT_EQ(e->size(), templ->size());
  }
  // There are only as many elements as loaded components, so asking past the last one gives
  // nullptr.
  EXPECT_EQ(bar().Component(8), nullptr);
}

TEST_F(CompBarLoadTest, AnElementShowsItsPictureAtThePicturesOwnSize) {
  std::filesystem::create_directories(root() / "comps");
  // The 24x18 bitmap is written where this component's toolbox picture is expected to resolve, so
  // the element takes that size and not the template's 495 square.
  QImage picture(24, 18, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(
      QString::fromStdString((root() / "comps" / "Shdt.bmp").string()), "BMP"));
  Load(ComponentText::Named("Shed", "Shd"), "comps\\shd.cmp");
  ImageElement* e = bar().Component(1);
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->picture().isNull());
  EXPECT_EQ(e->size(), QSize(24, 18));
  // The element keeps the path it loaded, and it matches the record's resolved ToolPicture.
  EXPECT_EQ(e->picture_file(), bar().record(1)->ToolPicture);
}

TEST_F(CompBarLoadTest, ARefusedFileAddsNoElement) {
  // With the three fixtures loaded, the next free slot is 4.
  LoadFixtures();
  ComponentText bad = ComponentText::Named("Bad", "Bad");
  bad.disps = "Displays, 0\n";
  Write("comps\\bad.cmp", bad.Text());
  EXPECT_EQ(AddError("comps\\bad.cmp"),
            "comps\\bad.cmp, line 11: expected the number of displays "
            "from 1 to 80, found 0");
  EXPECT_EQ(AddError("comps\\nothere.cmp"),
            "comps\\nothere.cmp: the file is missing");
  // Neither refusal uses up slot 4: the next good file takes it, in the first column of the second
  // row.
  EXPECT_EQ(bar().Component(4), nullptr);
  Load(ComponentText::Named("Good", "Gd"), "comps\\good.cmp");
  ASSERT_NE(bar().Component(4), nullptr);
  EXPECT_EQ(bar().Component(4)->toolTip().toStdString(), "Good");
  EXPECT_EQ(bar().Component(4)->pos(), QPoint(Px(15), Px(420)));
}

TEST_F(CompBarLoadTest, ResetForgetsTheLevelButNotTheHostsPictures) {
  // Erase1 is made before loading and Info1 after; both are host pictures and not component
  // elements, and the test expects both to survive the reset in the same child order.
  auto* erase = new ImageElement(&bar());
  erase->setObjectName("Erase1");
  LoadFixtures();
  auto* info = new ImageElement(&bar());
  info->setObjectName("Info1");
  bar().SetCompClicked(2);
  bar().ResetComp();

  EXPECT_EQ(bar().comp_count(), 0);
  EXPECT_TRUE(bar().StateList().empty());
  EXPECT_EQ(vars().FindVar("TDin"), -1);
  EXPECT_EQ(vars().FindArray("Din.Patrons"), -1);
  EXPECT_EQ(vars().FindArray2("Noise"), -1);
  EXPECT_EQ(bar().Component(1), nullptr);
  // The template at index 0 is kept so that a new level can copy it again.
  EXPECT_NE(bar().Component(0), nullptr);
  EXPECT_EQ(bar().CompClicked(), 2);  // the choice outlives the level
  // The host's pictures are still there, in their order.
  QObjectList kids = bar().children();
  // indexOf gives -1 for an object that is no longer a child, so GE 0 checks that it survived and
  // GT checks that the order held.
  auto at = [&](QObject* o) { return kids.indexOf(o); };
  EXPECT_GE(at(erase), 0);
  EXPECT_GT(at(info), at(erase));

  // A new level that lists a state of the old one has its map again.
  CopyFixture("motel.cmp");
  // The motel is added as component 1 directly, because the reset emptied the count.
  bar().AddComp(1, "comps\\motel.cmp");
  EXPECT_EQ(bar().StateList(), (std::vector<std::string>{"Noise", "Quiet"}));
  EXPECT_GE(vars().FindArray2("Noise"), 0);
  // The state map comes back empty: a cell that had no value reads 0.
  EXPECT_EQ(vars().Get2Array("Noise", 3, 3), 0);
  EXPECT_EQ(bar().record(1)->UnitNo, 0);
  // The first component after a reset goes back to the first slot.
  EXPECT_EQ(bar().Component(1)->pos(), QPoint(Px(15), Px(15)));
}

TEST_F(CompBarLoadTest, KeepsTheSizeItsHostGives) {
  // The size is set before loading, and neither loading nor a reset is expected to change it.
  bar().resize(Px(1215), Px(4665));
  LoadFixtures();
  bar().ResetComp();
  EXPECT_EQ(bar().size(), QSize(Px(1215), Px(4665)));
  // The bar's window colour is expected to be (0, 83, 138) after the reset.
  EXPECT_EQ(bar().palette().color(QPalette::Window), QColor(0, 83, 138));
}

}  // namespace
}  // namespace korvane
