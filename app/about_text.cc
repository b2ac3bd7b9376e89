// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_text.h"

#include <algorithm>
#include <cctype>

namespace korvane {

namespace {

constexpr std::string_view kCopyright =
    "Copyright 2026 The Korvane 5 developers";
constexpr std::string_view kProgramLicence =
    "The program is free software under the GNU General Public License, "
    "version 3 or any later version (GPL-3.0-or-later).";
constexpr std::string_view kCampaignLicence =
    "The bundled campaign's data, pictures, sounds and rules page are "
    "licensed under Creative Commons Attribution-ShareAlike 4.0 "
    "(CC-BY-SA-4.0).";
constexpr std::string_view kWarranty =
    "There is NO WARRANTY, to the extent permitted by law.";

}  // namespace

std::string VersionText(std::string_view version) {
  std::string text = "korvane ";
  text += version;
  // Each text is placed after a newline, so version "1.0" gives "korvane 1.0\nCopyright 2026 ..."
  // with one text per line and a final newline after the warranty.
  for (std::string_view line :
       {kCopyright, kProgramLicence, kCampaignLicence, kWarranty}) {
    text += '\n';
    text += line;
  }
  text += '\n';
  return text;
}

std::string AboutSection(std::string_view version) {
  std::string html = "<hr><h2>About Korvane 5</h2>\n<p>Version ";
  html += version;
  html += ". ";
  html += kCopyright;
  html += ".</p>\n";
  for (std::string_view line : {kProgramLicence, kCampaignLicence, kWarranty}) {
    html += "<p>";
    html += line;
    html += "</p>\n";
  }
  return html;
}

std::string WithSection(std::string_view page, std::string_view section) {
  constexpr std::string_view kClose = "</body>";
  // Each char goes through unsigned char because std::tolower is undefined for negative values
  // other than EOF.
  auto same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  };
  // The last closing tag: a page quoting one earlier keeps it in place.
  auto found = std::find_end(page.begin(), page.end(), kClose.begin(),
                             kClose.end(), same);
  // With no closing tag, find_end returns page.end(), so the whole page is copied and the section
  // lands at its end. For "<p>x</p></BODY>" the section goes just before "</BODY>".
  std::string result(page.begin(), found);
  result += section;
  result.append(found, page.end());
  return result;
}

}  // namespace korvane
