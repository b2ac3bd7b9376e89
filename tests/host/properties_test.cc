// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/control_error.h"
#include "host/control_properties.h"
#include "host/property_bag.h"
#include "support/temp_folder.h"

namespace korvane {
namespace {

// In design mode the refusal carries the number it was given. In user mode it carries 393,
// whatever number was passed.
TEST(PropertiesTest, RefusedSetsCarryTheNumberOfTheMode) {
  struct Case {
    HostMode mode;
    int design_error;
    int expected;
  } cases[] = {{HostMode::kDesign, 382, 382},
               {HostMode::kDesign, 394, 394},
               {HostMode::kUser, 382, 393},
               {HostMode::kUser, 394, 393}};
  for (const Case& c : cases) {
    try {
      RefuseSet(c.mode, c.design_error);
      FAIL();
    } catch (const ControlError& e) {
      EXPECT_EQ(e.number(), c.expected);
    }
  }
  // RequireDesignMode throws only outside design mode.
  EXPECT_NO_THROW(RequireDesignMode(HostMode::kDesign));
  EXPECT_THROW(RequireDesignMode(HostMode::kUser), ControlError);
}

// A control with three stored properties, listed in order.
struct Sample {
  std::string equation;
  double result = 0;
  int16_t error = 0;
  // Each setter records its key here, so the test sees which setters ran and in what order.
  std::vector<std::string> order;
  PropertyList list;
  // Each Add gives a key, a default, a getter and a setter; the list keeps the order of the calls.
  Sample() {
    list.Add(
        "Equation", std::string(), [this] { return PropertyValue(equation); },
        [this](const PropertyValue& v) {
          equation = PropertyAsText(v);
          order.push_back("Equation");
        });
    list.Add(
        "Result", 0.0, [this] { return PropertyValue(result); },
        [this](const PropertyValue& v) {
          result = PropertyAsDouble(v);
          order.push_back("Result");
        });
    list.Add(
        "SolveError", int16_t{0}, [this] { return PropertyValue(error); },
        [this](const PropertyValue& v) {
          error = PropertyAsInt16(v);
          order.push_back("SolveError");
        });
  }
};

TEST(PropertiesTest, ABagRoundTripsThroughAFile) {
  Sample a;
  // InitDefaults runs every setter with its default, in the order the properties were added.
  a.list.InitDefaults();
  EXPECT_EQ(a.order,
            (std::vector<std::string>{"Equation", "Result", "SolveError"}));
  // The tab, the newline and the backslash must come back unchanged through the saved file.
  a.equation = "1+2\tand\na \\ line";
  // 0.1 + 0.2 is not exactly 0.3, so it shows whether the file keeps every bit.
  a.result = 0.1 + 0.2;
  PropertyBag bag;
  a.list.WriteTo(bag);
  // WriteTo stores only the properties away from their default.
  EXPECT_FALSE(bag.Contains("SolveError"));  // at its default: not stored

  TempFolder folder("korvane-bag");
  const auto path = folder.path() / "bag.txt";
  ASSERT_TRUE(bag.SaveToFile(path));
  auto loaded = PropertyBag::LoadFromFile(path);
  ASSERT_TRUE(loaded);
  Sample b;
  b.error = 5;
  // ReadFrom sets a property the bag lacks back to its default, so the 5 set before is replaced by
  // 0.
  b.list.ReadFrom(*loaded);
  EXPECT_EQ(b.equation, a.equation);
  EXPECT_EQ(b.result, a.result);  // bit for bit
  EXPECT_EQ(b.error, 0);          // the default came back
}

// A bag line holds a key, a type and a value split by tabs. A value that does not parse or does
// not fit its type (70000 in 16 bits), a line without tabs, or an unknown type refuses the whole
// bag, while an empty text is an empty bag.
TEST(PropertiesTest, MalformedBagsAreRefused) {
  EXPECT_FALSE(PropertyBag::Parse("Key\tint16\tabc\n"));
  EXPECT_FALSE(PropertyBag::Parse("Key\tint16\t70000\n"));
  EXPECT_FALSE(PropertyBag::Parse("Key only\n"));
  EXPECT_FALSE(PropertyBag::Parse("Key\tcolour\t1\n"));
  EXPECT_TRUE(PropertyBag::Parse(""));
}

// NotifyChanged hands its key to the callback given to set_on_changed. A new site starts in user
// mode.
TEST(PropertiesTest, SiteNotifiesChanges) {
  PropertySite site;
  std::vector<std::string> changed;
  site.set_on_changed([&](const std::string& key) { changed.push_back(key); });
  site.NotifyChanged("Equation");
  EXPECT_EQ(changed, std::vector<std::string>{"Equation"});
  EXPECT_EQ(site.mode(), HostMode::kUser);
}

}  // namespace
}  // namespace korvane
