// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/level_names.h"

#include "components/comp_record.h"
#include "game/patron_globals.h"

namespace korvane {

LevelNames::LevelNames(const std::vector<const CompRecord*>& comps) {
  scalars_.insert(kTimeGlobal);
  for (const char* global : kPatronGlobals) scalars_.insert(global);
  for (const CompRecord* rec : comps) {
    // Each component adds one scalar, "T" and its code (code "F" gives "TF"), the same name
    // CompBar::SetTotal writes.
    scalars_.insert("T" + rec->Code);
    for (const AttbDef& attb : rec->Attbs) {
      // Names from all components share one set each, so two components with the same attribute or
      // state give one entry, and the queries cannot tell which component owns it.
      arrays_.insert(attb.ArrayName);
      attributes_.insert(attb.AttbName);
    }
    states_.insert(rec->StateNames.begin(), rec->StateNames.end());
    for (const ReqDef& req : rec->Reqs) requests_.insert(req.ReqName);
    for (const PliDef& pli : rec->Plis) replies_.insert(pli.PliName);
  }
}

}  // namespace korvane
