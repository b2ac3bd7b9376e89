// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the component file reader as a component file.
// Any input may be refused with a DataError; none may crash, and a file that
// is read must keep within every capacity.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "components/comp_record.h"
#include "components/component_file.h"
#include "host/data_error.h"
#include "host/data_reader.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    korvane::DataReader reader(
        "comps\\fuzz.cmp",
        std::string(reinterpret_cast<const char*>(data), size));
    korvane::CompRecord rec = korvane::ComponentFile::Read(reader);
    Check(rec.Attbs.size() <= korvane::kMaxAttbs);
    Check(rec.Funcs.size() <= korvane::kMaxFuncs);
    Check(rec.Infos.size() <= korvane::kMaxInfos);
    Check(!rec.Disps.empty() &&
          rec.Disps.size() <= korvane::kMaxSectionEntries);
    for (const korvane::FuncDef& func : rec.Funcs) {
      Check(func.FuncAttb >= 1 &&
            func.FuncAttb <= static_cast<int>(rec.Attbs.size()));
    }
    for (const korvane::DispDef& disp : rec.Disps) {
      Check(disp.Conds.size() <= korvane::kMaxConds);
    }
  } catch (const korvane::DataError&) {
  }
  return 0;
}
