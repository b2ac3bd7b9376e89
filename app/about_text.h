// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's version and licence, as `korvane --version` prints them and as
// the rules window shows them under the rules.
#ifndef KORVANE_APP_ABOUT_TEXT_H_
#define KORVANE_APP_ABOUT_TEXT_H_

#include <string>
#include <string_view>

namespace korvane {

// "korvane VERSION" followed by the copyright line, the licences of the
// program and of the bundled campaign, and the warranty disclaimer.
std::string VersionText(std::string_view version);

// The same facts as an HTML section with its own heading.
std::string AboutSection(std::string_view version);

// `page` with `section` put just before its closing body tag (matched in any
// letter case), or at its end when it has none.
std::string WithSection(std::string_view page, std::string_view section);

}  // namespace korvane

#endif  // KORVANE_APP_ABOUT_TEXT_H_
