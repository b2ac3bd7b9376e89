// Loading components: records, variables, states, the toolbox elements, and
// refused files that leave everything as it was.
#include <QImage>
#include <string>

#include "comp_bar_env.h"
#include "host/control_error.h"
#include "host/image_element.h"
#include "host/twips.h"

namespace korvane {
namespace {

class CompBarLoadTest : public CompBarEnv {};

TEST_F(CompBarLoadTest, LoadingCreatesTheRecordsAndTheirVariables) {
  LoadFixtures();
  ASSERT_EQ(bar().comp_count(), 3);
  const CompRecord* diner = bar().record(1);
  ASSERT_NE(diner, nullptr);
  EXPECT_EQ(diner->CompIndex, 1);
  EXPECT_EQ(diner->CompFile, "comps\\diner.cmp");
  EXPECT_EQ(diner->UnitNo, 0);
  EXPECT_EQ(diner->ToolPicture,
            std::filesystem::absolute(root()).string() + "\\comps\\dinert.bmp");
  EXPECT_EQ(bar().record(3)->Code, "Frm");
  EXPECT_EQ(bar().record(4), nullptr);

  for (const char* total : {"TDin", "TMot", "TFrm"}) {
    EXPECT_EQ(vars().GetVar(total), 1) << total;
  }
  for (const char* array :
       {"Din.Patrons", "Din.Income", "Din.Opcost", "Din.Stock", "Din.Mood",
        "Mot.Guests", "Mot.Income", "Mot.Rooms", "Frm.Food", "Frm.Income"}) {
    EXPECT_GE(vars().FindArray(array), 0) << array;
    EXPECT_EQ(vars().GetArray(array, 1), 0) << array;
    EXPECT_EQ(vars().GetArray(array, 500), 0) << array;
  }
  // "Noise" belongs to the diner and the motel and is listed once.
  EXPECT_EQ(bar().StateList(),
            (std::vector<std::string>{"Noise", "Traffic", "Quiet"}));
  for (const char* state : {"Noise", "Traffic", "Quiet"}) {
    EXPECT_GE(vars().FindArray2(state), 0) << state;
  }
  EXPECT_EQ(bar().GetCompCode(2), "Mot");
}

TEST_F(CompBarLoadTest, AddStateListsANameOnce) {
  bar().AddState("Noise");
  vars().Set2Array("Noise", 4, 5, 7);
  bar().AddState("Noise");  // listed already: the map keeps its values
  bar().AddState("noise");  // names compare exactly
  EXPECT_EQ(bar().StateList(), (std::vector<std::string>{"Noise", "noise"}));
  EXPECT_EQ(vars().Get2Array("Noise", 4, 5), 7);
}

TEST_F(CompBarLoadTest, TheThirtyFirstStateIsRefused) {
  for (int i = 1; i <= 30; ++i) bar().AddState("S" + std::to_string(i));
  try {
    bar().AddState("S31");
    FAIL() << "no error";
  } catch (const ControlError& e) {
    EXPECT_EQ(e.number(), 9);
  }
  EXPECT_EQ(bar().StateList().size(), 30u);
  EXPECT_EQ(vars().FindArray2("S31"), -1);
}

TEST_F(CompBarLoadTest, ElementsStandThreeToARowCopiedFromTheTemplate) {
  for (int i = 1; i <= 7; ++i) {
    std::string code = "C" + std::to_string(i);
    Load(ComponentText::Named("Comp " + std::to_string(i), code),
         "comps\\" + code + ".cmp");
  }
  ImageElement* templ = bar().Component(0);
  ASSERT_NE(templ, nullptr);
  EXPECT_FALSE(templ->isVisibleTo(&bar()));
  EXPECT_EQ(templ->pos(), QPoint(Px(30), Px(30)));
  EXPECT_EQ(templ->size(), QSize(Px(495), Px(495)));

  struct Place {
    int n, left, top;
  };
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
  EXPECT_EQ(bar().Component(8), nullptr);
}

TEST_F(CompBarLoadTest, AnElementShowsItsPictureAtThePicturesOwnSize) {
  std::filesystem::create_directories(root() / "comps");
  QImage picture(24, 18, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(
      QString::fromStdString((root() / "comps" / "Shdt.bmp").string()), "BMP"));
  Load(ComponentText::Named("Shed", "Shd"), "comps\\shd.cmp");
  ImageElement* e = bar().Component(1);
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->picture().isNull());
  EXPECT_EQ(e->size(), QSize(24, 18));
  EXPECT_EQ(e->picture_file(), bar().record(1)->ToolPicture);
}

// Everything a load can touch, to compare before and after a refusal.
struct Snapshot {
  int comps;
  std::vector<std::string> states;
  int elements;
  bool operator==(const Snapshot&) const = default;
};

class CompBarRefusalTest : public CompBarEnv {
 protected:
  Snapshot Take() {
    int elements = 0;
    while (bar().Component(elements + 1) != nullptr) ++elements;
    return {bar().comp_count(), bar().StateList(), elements};
  }

  // Adds `file`, expects `error`, and checks that nothing changed and that
  // the toolbox still takes a good component afterwards.
  void ExpectRefused(const std::string& file, const std::string& error) {
    Snapshot before = Take();
    EXPECT_EQ(AddError(file), error);
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(vars().FindVar("TBad"), -1);
    EXPECT_EQ(vars().FindArray("Bad.Extra"), -1);
    EXPECT_EQ(vars().FindArray2("Smell"), -1);
    if (bar().comp_count() < kMaxComps) {
      ComponentText good = ComponentText::Named("Good", "Gd");
      Load(good, "comps\\good.cmp");
      EXPECT_EQ(bar().comp_count(), before.comps + 1);
      EXPECT_EQ(bar().record(before.comps + 1)->Code, "Gd");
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

TEST_F(CompBarRefusalTest, AMalformedFileChangesNothing) {
  LoadFixtures();
  ComponentText bad = BadFile();
  bad.disps = "Displays, 0\n";
  Write("comps\\bad.cmp", bad.Text());
  ExpectRefused("comps\\bad.cmp",
                "comps\\bad.cmp, line 13: expected the number of displays "
                "from 1 to 80, found 0");
}

TEST_F(CompBarRefusalTest, AMissingFileChangesNothing) {
  LoadFixtures();
  ExpectRefused("comps\\nothere.cmp",
                "comps\\nothere.cmp: the file is missing");
}

TEST_F(CompBarRefusalTest, AFunctionOfNoAttributeIsRefusedWithItsLine) {
  ComponentText bad = BadFile();
  bad.funcs = "Functions, 2\nExtra\n1\nExtrA\n2\n";
  Write("comps\\bad.cmp", bad.Text());
  ExpectRefused("comps\\bad.cmp",
                "comps\\bad.cmp, line 13: the attribute \"ExtrA\" of "
                "function 2 is not an attribute of this component");
}

TEST_F(CompBarRefusalTest, TheTwentyFirstComponentIsRefused) {
  for (int i = 1; i <= kMaxComps; ++i) {
    std::string code = "C" + std::to_string(i);
    Load(ComponentText::Named(code, code), "comps\\" + code + ".cmp");
  }
  Write("comps\\bad.cmp", BadFile().Text());
  ExpectRefused("comps\\bad.cmp",
                "comps\\bad.cmp: a level has at most 20 components");
}

TEST_F(CompBarRefusalTest, TooManyAttributesForTheTableAreRefused) {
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
  ExpectRefused("comps\\bad.cmp",
                "comps\\bad.cmp: no room for the component's 41 attributes: "
                "the variable table holds at most 200 attributes over all "
                "components, and 160 are taken");
  EXPECT_EQ(vars().FindArray("Bad.A1"), -1);
}

TEST_F(CompBarRefusalTest, TooManyStatesForTheListAreRefused) {
  ComponentText many = ComponentText::Named("Many", "Mny");
  many.states = "States, 29\n";
  for (int s = 1; s <= 29; ++s) many.states += "S" + std::to_string(s) + "\n";
  Load(many, "comps\\many.cmp");
  // "Noise" and "Smell" are new; a name listed twice in one file counts
  // once, and one listed already not at all.
  ComponentText bad = BadFile();
  bad.states = "States, 4\nNoise\nS1\nSmell\nNoise\n";
  Write("comps\\bad.cmp", bad.Text());
  ExpectRefused("comps\\bad.cmp",
                "comps\\bad.cmp: no room for the component's 2 new states: a "
                "level has at most 30 states, and 29 are taken");
}

TEST_F(CompBarRefusalTest, AFullScalarTableIsRefused) {
  for (int g = 1; g <= 400; ++g) bar().AddGlobal("G" + std::to_string(g));
  Write("comps\\bad.cmp", BadFile().Text());
  Snapshot before = Take();
  EXPECT_EQ(AddError("comps\\bad.cmp"),
            "comps\\bad.cmp: no room for the component's count variable: the "
            "variable table holds at most 400 scalars");
  EXPECT_EQ(Take(), before);
  EXPECT_EQ(vars().FindVar("TBad"), -1);
}

TEST_F(CompBarLoadTest, ResetForgetsTheLevelButNotTheHostsPictures) {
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
  EXPECT_NE(bar().Component(0), nullptr);
  EXPECT_EQ(bar().CompClicked(), 2);  // the choice outlives the level
  // The host's pictures are still there, in their order.
  QObjectList kids = bar().children();
  auto at = [&](QObject* o) { return kids.indexOf(o); };
  EXPECT_GE(at(erase), 0);
  EXPECT_GT(at(info), at(erase));

  // A new level that lists a state of the old one has its map again.
  CopyFixture("motel.cmp");
  bar().AddComp(1, "comps\\motel.cmp");
  EXPECT_EQ(bar().StateList(), (std::vector<std::string>{"Noise", "Quiet"}));
  EXPECT_GE(vars().FindArray2("Noise"), 0);
  EXPECT_EQ(vars().Get2Array("Noise", 3, 3), 0);
  EXPECT_EQ(bar().record(1)->UnitNo, 0);
  EXPECT_EQ(bar().Component(1)->pos(), QPoint(Px(15), Px(15)));
}

TEST_F(CompBarLoadTest, KeepsTheSizeItsHostGives) {
  bar().resize(Px(1215), Px(4665));
  LoadFixtures();
  bar().ResetComp();
  EXPECT_EQ(bar().size(), QSize(Px(1215), Px(4665)));
  EXPECT_EQ(bar().palette().color(QPalette::Window), QColor(0, 83, 138));
}

}  // namespace
}  // namespace korvane
