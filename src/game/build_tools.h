// The player's hand on the board: the highlight that follows the mouse over
// free squares, building with a click on the highlight, and the Destroy and
// Info tools on the toolbox.
//
// A building is placed when a component is chosen, the highlight stands on
// a free square, the budget covers the price, the game is not paused and
// the square's ground accepts the component by name. The price is charged
// rounded half to even. A level holds at most 500 placements, destroyed
// ones included; the 501st click builds nothing and charges nothing.
#ifndef KORVANE_GAME_BUILD_TOOLS_H_
#define KORVANE_GAME_BUILD_TOOLS_H_

#include <cstdint>

namespace korvane {

class Korvane;

class BuildTools {
 public:
  explicit BuildTools(Korvane& game);

  // Event handlers.
  void MoveHighlight(int SquareX, int SquareY);
  void ClickHighlight();
  void ClickBlock(int n);
  void ClickErase();
  void ClickInfo();
  void ComponentPicked();
  // Turns both tools off and clears the toolbox's choice.
  void PutDown();

  // Why the last click on the highlight built nothing ("" when it built).
  const char* last_refusal() const { return last_refusal_; }

  int16_t LightX() const { return light_x_; }
  int16_t LightY() const { return light_y_; }
  int16_t LightSet() const { return light_set_; }

 private:
  void PlaceBlock();
  void ToolsOff();

  Korvane& game_;
  int16_t light_x_ = 0;
  int16_t light_y_ = 0;
  int16_t light_set_ = 0;
  const char* last_refusal_ = "";
};

}  // namespace korvane

#endif  // KORVANE_GAME_BUILD_TOOLS_H_
