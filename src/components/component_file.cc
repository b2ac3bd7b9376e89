// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/component_file.h"

#include <string>

#include "host/text_excerpt.h"

namespace korvane {

namespace {

// Builds the item description that error messages carry: Nth("the name of state", 3) gives "the
// name of state 3", so the 1-based loop counters below match what a maintainer sees in the file.
std::string Nth(const std::string& what, int n) {
  return what + " " + std::to_string(n);
}

// A formula and the line it stands on, taken as a whole line or as a field.
void ReadFormulaLine(DataReader& reader, const std::string& what,
                     Formula& formula) {
  // The line is taken after the read, so formula.line is the line the text itself came from.
  formula.text = reader.ReadLine(what);
  formula.line = reader.line();
}

// Field form: an unquoted comma ends the formula. It is used where a formula is a field, in
// production items and display conditions.
void ReadFormulaField(DataReader& reader, const std::string& what,
                      Formula& formula) {
  formula.text = reader.ReadText(what);
  formula.line = reader.line();
}

void ReadAttributes(DataReader& reader, CompRecord& rec) {
  // The title's text is discarded; reading it only moves the reader past it.
  reader.ReadText("the attributes title");
  // ReadCount enforces 0 to kMaxAttbs, so the reserve below and the tables sized by that limit
  // never see a larger count.
  int count = reader.ReadCount("the number of attributes", 0, kMaxAttbs);
  rec.Attbs.reserve(count);
  for (int i = 1; i <= count; ++i) {
    AttbDef attb;
    attb.AttbName = reader.ReadText(Nth("the name of attribute", i));
    // An attribute's line is the line of its name, not of its numbers.
    attb.line = reader.line();
    // Only a capital I marks a count that never goes below 0, and only a
    // capital C a constant: data files rely on "i" and "c" meaning the other.
    attb.AttbKind =
        reader.ReadText(Nth("the kind of attribute", i)) == "I" ? 1 : 2;
    // Only the exact text "C" reads one number; any other text reads two.
    if (reader.ReadText(Nth("the initial mode of attribute", i)) == "C") {
      // UnitRoster::AddUnit treats InitMode 1 as a constant and uses InitLow as is; InitHigh keeps
      // its default here.
      attb.InitMode = 1;
      attb.InitLow = reader.ReadDouble(Nth("the value of attribute", i));
    } else {
      // For mode 2, AddUnit draws InitLow + random() * (InitHigh - InitLow), so low 2 and high 6
      // with a draw of 0.5 give 4.
      attb.InitMode = 2;
      attb.InitLow = reader.ReadDouble(Nth("the low value of attribute", i));
      attb.InitHigh = reader.ReadDouble(Nth("the high value of attribute", i));
    }
    // The per-unit array is keyed by code, "." and name: code "FRM" and attribute "food" give
    // "FRM.food". TotalAttb and AttributeSlot build the same key, so both parts must stay
    // unchanged.
    attb.ArrayName = rec.Code + "." + attb.AttbName;
    rec.Attbs.push_back(std::move(attb));
  }
}

void ReadStates(DataReader& reader, CompRecord& rec) {
  reader.ReadText("the states title");
  int count = reader.ReadCount("the number of states", 0, kMaxStates);
  rec.StateNames.reserve(count);
  // StateNames and state_lines grow together, so index i of one belongs to index i of the other.
  rec.state_lines.reserve(count);
  for (int i = 1; i <= count; ++i) {
    rec.StateNames.push_back(reader.ReadText(Nth("the name of state", i)));
    rec.state_lines.push_back(reader.line());
  }
}

void ReadRequests(DataReader& reader, CompRecord& rec) {
  reader.ReadText("the requests title");
  int count = reader.ReadCount("the number of requests", 0, kMaxSectionEntries);
  rec.Reqs.reserve(count);
  for (int i = 1; i <= count; ++i) {
    ReqDef req;
    // Unlike attribute and state names, a request name is a whole line, commas included.
    req.ReqName = reader.ReadLine(Nth("the name of request", i));
    req.line = reader.line();
    ReadFormulaLine(reader, Nth("the amount of request", i), req.AmtFormula);
    ReadFormulaLine(reader, Nth("the reach of request", i), req.ReachFormula);
    // The extras count follows the reach line and bounds only this request's extras.
    int extras = reader.ReadCount(Nth("the number of extras of request", i), 0,
                                  kMaxExtras);
    for (int e = 1; e <= extras; ++e) {
      std::string what =
          "extra " + std::to_string(e) + " of request " + std::to_string(i);
      std::string first = reader.ReadLine("the first line of " + what);
      std::string second = reader.ReadLine("the second line of " + what);
      // Each extra is kept as its two raw lines, in file order; nothing in them is parsed here.
      req.Extras.emplace_back(std::move(first), std::move(second));
    }
    rec.Reqs.push_back(std::move(req));
  }
}

void ReadReplies(DataReader& reader, CompRecord& rec) {
  reader.ReadText("the replies title");
  int count = reader.ReadCount("the number of replies", 0, kMaxSectionEntries);
  rec.Plis.reserve(count);
  for (int i = 1; i <= count; ++i) {
    PliDef pli;
    std::string of = " of reply " + std::to_string(i);
    // DoRequest picks a reply by comparing PliName with the requested attribute name. When several
    // replies share a name, the last one is used.
    pli.PliName = reader.ReadText("the name" + of);
    pli.line = reader.line();
    int items = reader.ReadCount("the number of items" + of, 0, kMaxItems);
    for (int k = 1; k <= items; ++k) {
      FormulaItem item;
      std::string of_item = " of item " + std::to_string(k) + of;
      // No ArrayName is built here: the item's attribute belongs to the requesting component, so
      // DoRequest resolves it against the requester at transfer time.
      item.ItemAttb = reader.ReadLine("the attribute" + of_item);
      item.line = reader.line();
      ReadFormulaLine(reader, "the formula" + of_item, item.ItemFormula);
      pli.PliItems.push_back(std::move(item));
    }
    rec.Plis.push_back(std::move(pli));
  }
}

void ReadProductions(DataReader& reader, CompRecord& rec) {
  reader.ReadText("the productions title");
  int count = reader.ReadCount("the number of production blocks", 0,
                               kMaxSectionEntries);
  rec.Prods.reserve(count);
  for (int i = 1; i <= count; ++i) {
    ProdDef prod;
    std::string of = " of production block " + std::to_string(i);
    // DoProds applies a block only when this text equals the square's type exactly.
    prod.SquareName = reader.ReadText("the square type" + of);
    prod.line = reader.line();
    int items = reader.ReadCount("the number of items" + of, 0, kMaxItems);
    for (int k = 1; k <= items; ++k) {
      FormulaItem item;
      std::string of_item = " of item " + std::to_string(k) + of;
      item.ItemAttb = reader.ReadText("the attribute" + of_item);
      item.line = reader.line();
      ReadFormulaField(reader, "the formula" + of_item, item.ItemFormula);
      // Productions write the unit's own attribute, so the key uses this component's code.
      item.ArrayName = rec.Code + "." + item.ItemAttb;
      prod.ProdItems.push_back(std::move(item));
    }
    rec.Prods.push_back(std::move(prod));
  }
}

void ReadFunctions(DataReader& reader, CompRecord& rec) {
  reader.ReadText("the functions title");
  int count = reader.ReadCount("the number of functions", 0, kMaxFuncs);
  rec.Funcs.reserve(count);
  for (int i = 1; i <= count; ++i) {
    FuncDef func;
    std::string name = reader.ReadLine(Nth("the attribute of function", i));
    func.line = reader.line();
    // The last attribute of that exact name, blanks and case included.
    for (std::size_t a = 0; a < rec.Attbs.size(); ++a) {
      if (rec.Attbs[a].AttbName == name) {
        // FuncAttb is the attribute's 1-based position, and RunFuncs subtracts 1 to index Attbs.
        // The loop does not stop at a match, so a later duplicate name overrides an earlier one.
        func.FuncAttb = static_cast<int16_t>(a + 1);
      }
    }
    // The check relies on FuncAttb starting below 0 in a fresh FuncDef, so a value still negative
    // means no name matched.
    if (func.FuncAttb < 0) {
      reader.Fault("the attribute " + Excerpt(name) + " of function " +
                   std::to_string(i) +
                   " is not an attribute of this component");
    }
    ReadFormulaLine(reader, Nth("the formula of function", i),
                    func.FuncFormula);
    rec.Funcs.push_back(std::move(func));
  }
}

void ReadMaximums(DataReader& reader, CompRecord& rec) {
  reader.ReadText("the maximums title");
  int count = reader.ReadCount("the number of maximums", 0, kMaxSectionEntries);
  rec.Maxes.reserve(count);
  for (int i = 1; i <= count; ++i) {
    MaxDef max;
    max.MaxAttb = reader.ReadLine(Nth("the attribute of maximum", i));
    max.line = reader.line();
    ReadFormulaLine(reader, Nth("the formula of maximum", i), max.MaxFormula);
    // A maximum caps this component's own attribute, keyed as in ReadAttributes.
    max.ArrayName = rec.Code + "." + max.MaxAttb;
    rec.Maxes.push_back(std::move(max));
  }
}

void ReadReleases(DataReader& reader, CompRecord& rec) {
  reader.ReadText("the releases title");
  int count = reader.ReadCount("the number of releases", 0, kMaxSectionEntries);
  rec.Rels.reserve(count);
  for (int i = 1; i <= count; ++i) {
    RelDef rel;
    // DoReleases looks this state's map up by the exact text of this line.
    rel.RelState = reader.ReadLine(Nth("the state of release", i));
    rel.line = reader.line();
    ReadFormulaLine(reader, Nth("the amount of release", i), rel.RelAmount);
    ReadFormulaLine(reader, Nth("the radius of release", i), rel.RelRadius);
    rec.Rels.push_back(std::move(rel));
  }
}

void ReadDisplays(DataReader& reader, CompRecord& rec) {
  reader.ReadText("the displays title");
  // The last display is the picture a unit shows when no other applies, so
  // a component needs at least one.
  int count = reader.ReadCount("the number of displays", 1, kMaxSectionEntries);
  rec.Disps.reserve(count);
  for (int i = 1; i <= count; ++i) {
    DispDef disp;
    std::string of = " of display " + std::to_string(i);
    // The conditions come before the picture, so a display with no conditions is just its picture.
    int conds = reader.ReadCount("the number of conditions" + of, 0, kMaxConds);
    for (int k = 1; k <= conds; ++k) {
      CondDef cond;
      std::string of_cond = " of condition " + std::to_string(k) + of;
      // A condition is a formula field followed by a number; GetDisplay counts it as met only when
      // the formula's value is strictly greater.
      ReadFormulaField(reader, "the formula" + of_cond, cond.CondFormula);
      cond.Threshold = reader.ReadDouble("the threshold" + of_cond);
      disp.Conds.push_back(std::move(cond));
    }
    disp.DispPicture = reader.ReadFileName("the picture" + of);
    disp.picture_line = reader.line();
    rec.Disps.push_back(std::move(disp));
  }
}

void ReadInfos(DataReader& reader, CompRecord& rec) {
  reader.ReadText("the info title");
  int count = reader.ReadCount("the number of info rows", 0, kMaxInfos);
  rec.Infos.reserve(count);
  for (int i = 1; i <= count; ++i) {
    InfoDef info;
    info.InfoAttb = reader.ReadText(Nth("the attribute of info row", i));
    info.line = reader.line();
    info.InfoLabel = reader.ReadText(Nth("the label of info row", i));
    info.ArrayName = rec.Code + "." + info.InfoAttb;
    rec.Infos.push_back(std::move(info));
  }
}

}  // namespace

// The sections are read strictly in file order. Each reader starts where the previous one stopped,
// so reordering the calls misreads everything after the change.
CompRecord ComponentFile::Read(DataReader& reader) {
  CompRecord rec;
  rec.Name = reader.ReadText("the component's name");
  rec.ToolPicture = reader.ReadFileName("the toolbox picture");
  rec.tool_picture_line = reader.line();
  rec.BoardPicture = reader.ReadFileName("the board picture");
  rec.board_picture_line = reader.line();
  // The code must be read before the sections, because attribute, production, maximum and info
  // keys are built from it.
  rec.Code = reader.ReadText("the component's code");
  ReadAttributes(reader, rec);
  ReadStates(reader, rec);
  ReadRequests(reader, rec);
  ReadReplies(reader, rec);
  ReadProductions(reader, rec);
  // Functions come after attributes, since ReadFunctions looks their names up in rec.Attbs.
  ReadFunctions(reader, rec);
  ReadMaximums(reader, rec);
  ReadReleases(reader, rec);
  ReadDisplays(reader, rec);
  ReadInfos(reader, rec);
  return rec;
}

}  // namespace korvane
