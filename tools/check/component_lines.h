// Where each item of a component file stands: the line of every name,
// formula and picture, found by walking the file in the order of the
// component reader. Used only on files that the reader has accepted, to
// name the line of a finding.
#ifndef KORVANE_TOOLS_CHECK_COMPONENT_LINES_H_
#define KORVANE_TOOLS_CHECK_COMPONENT_LINES_H_

#include <vector>

namespace korvane {

class DataReader;
struct CompRecord;

struct ComponentLines {
  // An attribute name and the formula that goes with it.
  struct Pair {
    int attb = 0;
    int formula = 0;
  };
  struct Request {
    int name = 0;
    int amount = 0;
    int reach = 0;
  };
  struct Block {  // a reply or a production block
    int name = 0;
    std::vector<Pair> items;
  };
  struct Release {
    int state = 0;
    int amount = 0;
    int radius = 0;
  };
  struct Display {
    std::vector<int> conds;
    int picture = 0;
  };

  int name = 0;
  int tool_picture = 0;
  int board_picture = 0;
  int code = 0;
  std::vector<int> attbs;
  std::vector<int> states;
  std::vector<Request> reqs;
  std::vector<Block> plis;
  std::vector<Block> prods;
  std::vector<Pair> funcs;
  std::vector<Pair> maxes;
  std::vector<Release> rels;
  std::vector<Display> disps;
  std::vector<int> infos;

  // Walks a whole component file; raises DataError where the component
  // reader would.
  static ComponentLines Locate(DataReader& reader);

  // Gives every list the length of the record's list, lines of 0 where the
  // walk found fewer entries, so that the record's positions always index
  // these lists safely.
  void Fit(const CompRecord& rec);
};

}  // namespace korvane

#endif  // KORVANE_TOOLS_CHECK_COMPONENT_LINES_H_
