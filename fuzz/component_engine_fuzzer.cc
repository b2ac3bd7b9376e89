// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the component engine as the one component of a
// level, then places units and runs a simulation pass, the displays and the
// Info rows over them. A file may be refused with a DataError and a pass may
// stop with a ControlError; nothing may crash, and what the engine answers
// must keep within its tables.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "components/comp_record.h"
#include "components/component_engine.h"
#include "host/control_error.h"
#include "host/core_host.h"
#include "host/data_error.h"
#include "host/data_folder.h"

namespace korvane {
namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// The data folder the inputs are written into: made once per process and
// removed when the process ends.
class Folder {
 public:
  Folder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "korvane-fuzz-XXXXXX")
            .string();
    Check(mkdtemp(pattern.data()) != nullptr);
    path_ = pattern;
    std::filesystem::create_directories(path_ / "comps");
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

const std::filesystem::path& FolderPath() {
  static const Folder folder;
  return folder.path();
}

void Run(ComponentEngine& engine) {
  const char* const globals[] = {"Time",     "Families", "Businesses",
                                 "Truckers", "Singles",  "Travellers"};
  for (const char* global : globals) {
    engine.AddGlobal(global);
    engine.SetGlobal(global, 40);
  }
  engine.SetCompClicked(1);
  for (int i = 0; i < 3; ++i) engine.AddUnit();
  const CompRecord& rec = *engine.record(1);
  Check(rec.UnitNo == 3 && engine.GetCompUnit() == 3);
  engine.SetTotal(rec.Code, 3);

  engine.ClearAll();
  for (int16_t u = 1; u <= 3; ++u) {
    const auto y = static_cast<int16_t>(u * 5),
               x = static_cast<int16_t>(16 - u);
    engine.DoReleases(y, x, 1, u);
    engine.DoProds(y, x, 1, u, "Lot");
    for (int16_t r = 1; r <= engine.GetReqNo(1); ++r) {
      int16_t want = engine.GetRAmt(1, r, y, x, u);
      engine.GetRMax(1, r, y, x, u);
      engine.DoRequest(1, u, 1, 3, engine.GetRequest(1, r), want);
    }
    for (int16_t p = 1; p <= engine.GetPliNo(1); ++p) engine.GetReply(1, p);
    engine.RunFuncs(y, x, 1, u);
    engine.DoMaximums(y, x, 1, u);
  }
  for (int16_t u = 1; u <= 3; ++u) {
    const std::string picture = engine.GetDisplay(1, u);
    bool known = false;
    for (const DispDef& disp : rec.Disps) known |= disp.DispPicture == picture;
    Check(known);
    std::optional<UnitInfo> info = engine.GetUnitInfo(1, u);
    Check(info.has_value() && info->rows.size() <= ComponentEngine::kInfoRows &&
          info->rows.size() <= rec.Infos.size());
  }
  for (const AttbDef& attb : rec.Attbs) engine.TotalAttb(attb.AttbName);
  engine.RemUnit(1, 2);
  Check(rec.UnitNo == 2);
}

}  // namespace
}  // namespace korvane

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& folder = korvane::FolderPath();
  std::ofstream(folder / "comps" / "fuzz.cmp", std::ios::binary)
      .write(reinterpret_cast<const char*>(data),
             static_cast<std::streamsize>(size));
  korvane::PlainHost host{korvane::DataFolder(folder.string())};
  korvane::ComponentEngine engine(host);
  try {
    engine.AddComp(1, "comps\\fuzz.cmp");
  } catch (const korvane::DataError&) {
    korvane::Check(engine.comp_count() == 0);
    return 0;
  }
  korvane::Check(engine.comp_count() == 1);
  try {
    korvane::Run(engine);
  } catch (const korvane::ControlError&) {
  }
  return 0;
}
