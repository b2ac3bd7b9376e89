/*
 * Walks an accepted component file in the component reader's order and keeps the reader's line
 * after each item that a finding may name. Items that are never named (kinds, modes, values,
 * extras, thresholds, labels) are read and dropped. Locate builds the lists from the file, and Fit
 * then sizes them to the record the reader built, so that positions taken from that record index
 * them.
 */
#include "check/component_lines.h"

#include <algorithm>

#include "components/comp_record.h"
#include "host/data_reader.h"

namespace korvane {

namespace {

// A section's title and count. The reader has checked the count; a negative
// one (which it refuses) walks nothing.
int Section(DataReader& reader) {
  reader.ReadText("a title");
  return std::max<int>(0, reader.ReadInt16("a count"));
}

// Text reads one field item and Line reads a whole line; each returns the reader's line after the
// read. Which of the two a section uses must match how the component reader reads that item.
int Text(DataReader& reader) {
  reader.ReadText("an item");
  return reader.line();
}

int Line(DataReader& reader) {
  reader.ReadLine("a line");
  return reader.line();
}

}  // namespace

ComponentLines ComponentLines::Locate(DataReader& reader) {
  ComponentLines at;
  at.name = Text(reader);
  at.tool_picture = Text(reader);
  at.board_picture = Text(reader);
  at.code = Text(reader);

  // Each attribute is a name, a kind, a mode and one value for mode "C" or two for any other mode.
  // Only the name's line is kept.
  for (int i = Section(reader); i > 0; --i) {
    at.attbs.push_back(Text(reader));
    reader.ReadText("the kind");
    // Only a capital C is a constant, with one value; anything else is a
    // range of two.
    bool constant = reader.ReadText("the mode") == "C";
    reader.ReadDouble("a value");
    if (!constant) reader.ReadDouble("a value");
  }
  for (int i = Section(reader); i > 0; --i) at.states.push_back(Text(reader));
  // A request is three lines and then a count of extras, each of them two lines that are skipped.
  for (int i = Section(reader); i > 0; --i) {
    Request req;
    req.name = Line(reader);
    req.amount = Line(reader);
    req.reach = Line(reader);
    for (int e = std::max<int>(0, reader.ReadInt16("extras")); e > 0; --e) {
      reader.ReadLine("an extra");
      reader.ReadLine("an extra");
    }
    at.reqs.push_back(req);
  }
  // Reply items are read as whole lines, while production items below are read as field items.
  for (int i = Section(reader); i > 0; --i) {
    Block pli;
    pli.name = Text(reader);
    for (int k = std::max<int>(0, reader.ReadInt16("items")); k > 0; --k) {
      Pair item;
      item.attb = Line(reader);
      item.formula = Line(reader);
      pli.items.push_back(item);
    }
    at.plis.push_back(std::move(pli));
  }
  for (int i = Section(reader); i > 0; --i) {
    Block prod;
    prod.name = Text(reader);
    for (int k = std::max<int>(0, reader.ReadInt16("items")); k > 0; --k) {
      Pair item;
      item.attb = Text(reader);
      item.formula = Text(reader);
      prod.items.push_back(item);
    }
    at.prods.push_back(std::move(prod));
  }
  for (int i = Section(reader); i > 0; --i) {
    Pair func;
    func.attb = Line(reader);
    func.formula = Line(reader);
    at.funcs.push_back(func);
  }
  for (int i = Section(reader); i > 0; --i) {
    Pair max;
    max.attb = Line(reader);
    max.formula = Line(reader);
    at.maxes.push_back(max);
  }
  for (int i = Section(reader); i > 0; --i) {
    Release rel;
    rel.state = Line(reader);
    rel.amount = Line(reader);
    rel.radius = Line(reader);
    at.rels.push_back(rel);
  }
  // A display is a count of conditions, each a name and a threshold, and then its picture.
  for (int i = Section(reader); i > 0; --i) {
    Display disp;
    for (int k = std::max<int>(0, reader.ReadInt16("conditions")); k > 0; --k) {
      disp.conds.push_back(Text(reader));
      reader.ReadDouble("a threshold");
    }
    disp.picture = Text(reader);
    at.disps.push_back(std::move(disp));
  }
  for (int i = Section(reader); i > 0; --i) {
    at.infos.push_back(Text(reader));
    reader.ReadText("a label");
  }
  return at;
}

void ComponentLines::Fit(const CompRecord& rec) {
  // Resizing trims lists that are too long and pads short ones with zero lines. For example, a
  // walk that found 2 attributes for a record holding 3 gives {l1, l2, 0}.
  attbs.resize(rec.Attbs.size());
  states.resize(rec.StateNames.size());
  reqs.resize(rec.Reqs.size());
  plis.resize(rec.Plis.size());
  // The inner item lists are sized only after their outer list, so every index i is valid in both
  // the lines and the record.
  for (std::size_t i = 0; i < plis.size(); ++i) {
    plis[i].items.resize(rec.Plis[i].PliItems.size());
  }
  prods.resize(rec.Prods.size());
  for (std::size_t i = 0; i < prods.size(); ++i) {
    prods[i].items.resize(rec.Prods[i].ProdItems.size());
  }
  funcs.resize(rec.Funcs.size());
  maxes.resize(rec.Maxes.size());
  rels.resize(rec.Rels.size());
  disps.resize(rec.Disps.size());
  for (std::size_t i = 0; i < disps.size(); ++i) {
    disps[i].conds.resize(rec.Disps[i].Conds.size());
  }
  infos.resize(rec.Infos.size());
}

}  // namespace korvane
