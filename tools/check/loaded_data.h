// What the checker has read of a data folder, file by file. A file named by
// several levels is read once; `ok` tells whether the game's reader
// accepted it.
#ifndef KORVANE_TOOLS_CHECK_LOADED_DATA_H_
#define KORVANE_TOOLS_CHECK_LOADED_DATA_H_

#include <optional>
#include <string>
#include <vector>

#include "board/board_file.h"
#include "board/square_file.h"
#include "check/component_lines.h"
#include "check/field_item_lines.h"
#include "components/comp_record.h"
#include "game/level_file.h"

namespace korvane {

struct LoadedComponent {
  std::string file;  // as the data first named it
  bool missing = false;
  bool ok = false;
  CompRecord rec;
  ComponentLines at;
};

struct LoadedSquare {
  std::string file;
  bool missing = false;
  bool ok = false;
  SquareFile square;
  std::optional<FieldItemLines> lines;
};

struct LoadedBoard {
  std::string file;
  bool missing = false;
  bool ok = false;
  BoardFile board;
  std::optional<FieldItemLines> lines;
  // Type j of the board is types[j - 1]; nullptr when its file did not read.
  std::vector<const LoadedSquare*> types;
};

struct LoadedLevel {
  int number = 0;
  std::string file;
  LevelData data;
  std::optional<FieldItemLines> lines;
  // Component j of the level is comps[j - 1]; nullptr when it did not read.
  std::vector<const LoadedComponent*> comps;
  const LoadedBoard* board = nullptr;  // nullptr when it did not read

  // Lines in the level file of what it names.
  int BoardLine() const;
  int ComponentLine(int j) const;
  int GoalLine(int k) const;
  int ThresholdLine(int k) const;

 private:
  std::size_t ComponentItem(int j) const;
  std::size_t GoalItem(int k) const;
};

}  // namespace korvane

#endif  // KORVANE_TOOLS_CHECK_LOADED_DATA_H_
