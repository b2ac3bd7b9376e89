#include "data_location.h"

#include <system_error>

namespace korvane {

std::filesystem::path DefaultDataFolder(const std::filesystem::path& program) {
  std::error_code ec;
  std::filesystem::path installed =
      program.parent_path() / ".." / "share" / "korvane";
  if (std::filesystem::is_regular_file(installed / "levinfo", ec)) {
    return std::filesystem::weakly_canonical(installed, ec);
  }
  return KORVANE_SOURCE_DATA_DIR;
}

}  // namespace korvane
