// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks a data folder the way the game reads it: the catalogue, every
// level file it lists, and every component, board and square file those
// name, with the pictures and sounds the game loads. The files are read by
// the game's own readers, so whatever they refuse is an error here too; the
// checker adds what the game would play through wrongly without a word.
#ifndef KORVANE_CHECK_DATA_CHECKER_H_
#define KORVANE_CHECK_DATA_CHECKER_H_

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "check/finding_list.h"
#include "check/loaded_data.h"
#include "host/data_error.h"
#include "host/data_folder.h"

namespace korvane {

class DataReader;
struct LevelCatalogue;

class DataChecker {
 public:
  explicit DataChecker(DataFolder folder);

  FindingList Run();

 private:
  // Who names a file: reported when the file is missing.
  struct NamedBy {
    std::string file;
    int line = 0;
    std::string what;  // "component 2"
  };

  // Reads a file that several places may name, once; `read` fills `loaded`
  // from the reader and reports what it finds. A missing file is reported
  // at every place that names it.
  template <typename Loaded, typename Read>
  const Loaded* Load(std::map<std::string, std::unique_ptr<Loaded>>& cache,
                     const std::string& file, const NamedBy& by, Read read);
  void ReportMissing(const std::string& file, const NamedBy& by);

  void CheckFixedMedia();
  bool CheckCatalogue(LevelCatalogue* catalogue);
  void CheckLevels(const LevelCatalogue& catalogue);
  void CheckLevelFile(int n, const std::string& file, const NamedBy& by);
  const LoadedComponent* Component(const std::string& file, const NamedBy& by);
  const LoadedBoard* Board(const std::string& file, const NamedBy& by);
  const LoadedSquare* Square(const std::string& file, const NamedBy& by);
  void CheckNamesAcrossLevels();

  // Reports the faults the last reader kept and then `thrown`, if any;
  // gives true when there were none.
  bool ReportFaults(const DataError* thrown);

  // Opens `file` for reading, keeping the faults that leave the items in
  // place so that a file's faults are all reported; reports the file and
  // gives false when it is missing or unreadable.
  bool Open(const std::string& file, const NamedBy& by,
            std::unique_ptr<DataReader>* reader);
  // Warns when a file goes on after the reader took its last item.
  void CheckEnd(const DataReader& reader);
  std::string Key(const std::string& file) const;

  DataFolder folder_;
  FindingList out_;
  std::map<std::string, std::unique_ptr<LoadedComponent>> comps_;
  std::map<std::string, std::unique_ptr<LoadedBoard>> boards_;
  std::map<std::string, std::unique_ptr<LoadedSquare>> squares_;
  // The files whose own checks have run.
  std::set<const void*> checked_;
  bool all_read_ = true;
  std::vector<DataError> faults_;
};

// Runs the check of `folder`, writes one line per finding to `out` and then
// one summary line, also when there is nothing to report ("0 errors, 0
// warnings"); returns 0 when there is no error, 1 otherwise.
int ReportCheck(const DataFolder& folder, std::FILE* out);

}  // namespace korvane

#endif  // KORVANE_CHECK_DATA_CHECKER_H_
