// Loads a level's board: registers each square type of the board file with
// the square catalogue and its picture with the board, then sets the 225
// squares row by row, yielding after each type and each row so the window
// stays responsive while the board draws.
#ifndef KORVANE_GAME_BOARD_LOADER_H_
#define KORVANE_GAME_BOARD_LOADER_H_

#include <array>
#include <cstdint>
#include <string>

namespace korvane {

class Korvane;

class BoardLoader {
 public:
  explicit BoardLoader(Korvane& game) : game_(game) {}

  // Reads the board file `path`; raises DataError on a fault in it or in a
  // square file it names.
  void ReadBoard(const std::string& path);

  int16_t SquareCount() const { return square_count_; }
  int16_t BoardLayout(int row, int column) const;

 private:
  Korvane& game_;
  int16_t square_count_ = 0;
  std::array<std::array<int16_t, 15>, 15> layout_{};
};

}  // namespace korvane

#endif  // KORVANE_GAME_BOARD_LOADER_H_
