// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of the toolbox: one `Component` element per component of the
// level, three to a row, each copied from a hidden template (element 0).
//
// The panel only places, shows and frames elements inside its owner widget;
// the owner decides which one is chosen. It creates and removes only its own
// elements, so pictures that the owner's host placed in the same widget (the
// Destroy and Info tools) keep their place and their stacking order.
#ifndef KORVANE_COMPONENTS_VIEW_TOOLBOX_PANEL_H_
#define KORVANE_COMPONENTS_VIEW_TOOLBOX_PANEL_H_

#include <QPixmap>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace korvane {

class ImageElement;

class ToolboxPanel {
 public:
  // Called with the element's index, the button, the shift state and the
  // position in twips when the mouse is pressed over an element.
  using PressHandler =
      std::function<void(int index, int button, int shift, float x, float y)>;

  ToolboxPanel(QWidget& owner, PressHandler on_press);
  ToolboxPanel(const ToolboxPanel&) = delete;
  ToolboxPanel& operator=(const ToolboxPanel&) = delete;
  ~ToolboxPanel();

  // Adds element n = count() + 1 at its place in the grid, showing `picture`
  // (from `file`) at the picture's own size, with `tip` as its tool tip.
  void Add(const QPixmap& picture, const std::string& file,
           const std::string& tip);
  // Removes elements 1 to count().
  void RemoveAll();
  // Frames element `index` alone; any other index frames none.
  void Frame(int index);

  int count() const { return static_cast<int>(elements_.size()) - 1; }
  // Element `index` (0 is the template); nullptr outside 0 to count().
  ImageElement* element(int index) const;

  // Where element n stands, in twips.
  static int LeftOf(int n) { return ((n - 1) % 3) * 405 + 15; }
  static int TopOf(int n) { return ((n - 1) / 3) * 405 + 15; }

 private:
  void Pressed(ImageElement* element, int button, int shift, float x, float y);

  QWidget& owner_;
  PressHandler on_press_;
  std::vector<ImageElement*> elements_;  // [0] is the template
  // Elements removed while one of them was still handling its own press;
  // they are deleted once that press has been handled.
  std::vector<ImageElement*> retired_;
  int pressing_ = 0;
};

}  // namespace korvane

#endif  // KORVANE_COMPONENTS_VIEW_TOOLBOX_PANEL_H_
