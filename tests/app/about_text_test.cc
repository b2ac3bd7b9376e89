// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_text.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

// VersionText must start with "korvane " and the version: rfind from position 0 gives 0 only at
// the front. It must also end in a newline.
TEST(AboutTextTest, VersionTextNamesTheVersionCopyrightAndBothLicences) {
  std::string text = VersionText("7.8.9");
  EXPECT_EQ(text.rfind("korvane 7.8.9\n", 0), 0u) << text;
  EXPECT_NE(text.find("Copyright 2026 The Korvane 5 developers\n"),
            std::string::npos);
  EXPECT_NE(text.find("(GPL-3.0-or-later)"), std::string::npos);
  EXPECT_NE(text.find("(CC-BY-SA-4.0)"), std::string::npos);
  EXPECT_NE(text.find("NO WARRANTY"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

// The HTML section must carry each fact of the plain version text, so a change to one text needs
// the same change in the other.
TEST(AboutTextTest, AboutSectionCarriesTheSameFacts) {
  std::string html = AboutSection("7.8.9");
  EXPECT_NE(html.find("<h2>About Korvane 5</h2>"), std::string::npos);
  for (const char* fact : {"Version 7.8.9", "The Korvane 5 developers",
                           "GPL-3.0-or-later", "CC-BY-SA-4.0"}) {
    EXPECT_NE(html.find(fact), std::string::npos) << fact;
  }
}

// Each case pairs a page with what WithSection should make of it once "[S]" is inserted.
struct SectionCase {
  const char* page;
  const char* expected;
};

class WithSectionTest : public testing::TestWithParam<SectionCase> {};

TEST_P(WithSectionTest, PutsTheSectionBeforeTheLastClosingBodyTag) {
  EXPECT_EQ(WithSection(GetParam().page, "[S]"), GetParam().expected);
}

// The cases show the rules. The tag is matched in any case ("</Body>"). An escaped "&lt;/body&gt;"
// does not count. Only the last "</body>" takes the section, not one earlier in the text. With no
// closing tag, the section is appended at the end, and an empty page gives the section alone.
INSTANTIATE_TEST_SUITE_P(
    Pages, WithSectionTest,
    testing::Values(
        SectionCase{"<html><body><p>r</p></body></html>",
                    "<html><body><p>r</p>[S]</body></html>"},
        SectionCase{"<BODY>r</Body>\n</HTML>", "<BODY>r[S]</Body>\n</HTML>"},
        SectionCase{"<p>&lt;/body&gt; is</p></body>",
                    "<p>&lt;/body&gt; is</p>[S]</body>"},
        SectionCase{"<p>a</body> quoted</p></body>",
                    "<p>a</body> quoted</p>[S]</body>"},
        SectionCase{"<p>no closing tag</p>", "<p>no closing tag</p>[S]"},
        SectionCase{"", "[S]"}));

}  // namespace
}  // namespace korvane
