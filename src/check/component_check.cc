// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/component_check.h"

#include <algorithm>
#include <string>

#include "check/finding_list.h"
#include "check/loaded_data.h"
#include "check/picture_check.h"

namespace korvane {

namespace {

// Names are matched exactly, case included.
bool HasAttribute(const CompRecord& rec, const std::string& name) {
  return std::any_of(rec.Attbs.begin(), rec.Attbs.end(),
                     [&](const AttbDef& a) { return a.AttbName == name; });
}

}  // namespace

void CheckComponent(const LoadedComponent& comp, const DataFolder& folder,
                    FindingList& out) {
  const CompRecord& rec = comp.rec;
  const std::string& file = comp.file;

  // The record keeps the pictures as the file writes them.
  CheckPictureFile(folder, rec.ToolPicture, "the toolbox picture", file,
                   rec.tool_picture_line, out);
  CheckPictureFile(folder, rec.BoardPicture, "the board picture", file,
                   rec.board_picture_line, out);
  // Displays are named 1-based in the message, matching the file's order.
  for (std::size_t i = 0; i < rec.Disps.size(); ++i) {
    CheckPictureFile(folder, rec.Disps[i].DispPicture,
                     "the picture of display " + std::to_string(i + 1), file,
                     rec.Disps[i].picture_line, out);
  }

  // The variable table finds the first variable of a name, so a second
  // attribute of the same name would never be read or written.
  for (std::size_t i = 0; i < rec.Attbs.size(); ++i) {
    // Only earlier attributes are compared, and k rises from 0, so each repeat is reported once,
    // against the first holder of the name. For names A, B, A, A, attributes 3 and 4 both name
    // attribute 1.
    for (std::size_t k = 0; k < i; ++k) {
      if (rec.Attbs[k].AttbName == rec.Attbs[i].AttbName) {
        out.Error(file, rec.Attbs[i].line,
                  "attribute " + std::to_string(i + 1) +
                      " repeats the name \"" + rec.Attbs[i].AttbName +
                      "\" of attribute " + std::to_string(k + 1));
        break;
      }
    }
  }

  // Each of these is a warning whose text ends with what the dangling name does in play.
  auto not_attribute = [&](int line, const std::string& what,
                           const std::string& name, const char* effect) {
    if (HasAttribute(rec, name)) return;
    out.Warning(file, line,
                what + " names \"" + name +
                    "\", which is not an attribute of this component; " +
                    effect);
  };
  for (std::size_t i = 0; i < rec.Maxes.size(); ++i) {
    not_attribute(rec.Maxes[i].line, "maximum " + std::to_string(i + 1),
                  rec.Maxes[i].MaxAttb, "it limits nothing");
  }
  for (std::size_t i = 0; i < rec.Infos.size(); ++i) {
    not_attribute(rec.Infos[i].line, "info row " + std::to_string(i + 1),
                  rec.Infos[i].InfoAttb, "the row shows 0");
  }
  // Each item of each production block is checked, with both numbers 1-based.
  for (std::size_t i = 0; i < rec.Prods.size(); ++i) {
    const ProdDef& prod = rec.Prods[i];
    for (std::size_t k = 0; k < prod.ProdItems.size(); ++k) {
      not_attribute(prod.ProdItems[k].line,
                    "item " + std::to_string(k + 1) + " of production block " +
                        std::to_string(i + 1),
                    prod.ProdItems[k].ItemAttb, "what it produces is lost");
    }
  }
  // A reply gives from the provider's attribute of the same name: its stock.
  for (std::size_t i = 0; i < rec.Plis.size(); ++i) {
    not_attribute(rec.Plis[i].line, "reply " + std::to_string(i + 1),
                  rec.Plis[i].PliName,
                  "its stock is always 0, so it never gives anything");
  }
}

}  // namespace korvane
