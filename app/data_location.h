// Where the game finds its data folder when it is not told.
#ifndef KORVANE_APP_DATA_LOCATION_H_
#define KORVANE_APP_DATA_LOCATION_H_

#include <filesystem>

namespace korvane {

// The installed data beside the program ("../share/korvane" from its
// folder), else the data folder of the source tree it was built from.
std::filesystem::path DefaultDataFolder(const std::filesystem::path& program);

}  // namespace korvane

#endif  // KORVANE_APP_DATA_LOCATION_H_
