// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An indexed set of picture elements inside a control: element 0 belongs to
// the control's fixed layout; element n is created at run time as a copy of
// element 0 and destroyed again.
//
// Destroying an element while one of the set's own elements is delivering a
// mouse event (a handler of the board's event lays the board out anew, say)
// must not free the element under Qt's feet: the owner opens an EventScope
// around each forwarded event, and inside one the set detaches and hides the
// element at once and frees it when control returns to the event loop.
#ifndef KORVANE_BOARD_VIEW_IMAGE_ELEMENT_SET_H_
#define KORVANE_BOARD_VIEW_IMAGE_ELEMENT_SET_H_

#include <QPointer>
#include <QString>
#include <vector>

#include "host/qt/image_element.h"

class QWidget;

namespace korvane {

class ImageElementSet {
 public:
  // Creates element 0 inside `container` with objectName `name`.
  ImageElementSet(QWidget* container, const QString& name);
  ImageElementSet(const ImageElementSet&) = delete;
  ImageElementSet& operator=(const ImageElementSet&) = delete;

  // Element k, or nullptr when it does not exist.
  ImageElement* At(int k) const;

  // Creates element k (k >= 1) with element 0's size and place, hidden, and
  // returns it. An element already there is destroyed first.
  ImageElement* Create(int k);

  // Destroys element k (k >= 1); nothing happens when it does not exist.
  void Destroy(int k);

  // Destroys every element but element 0.
  void DestroyAllButFirst();

  // The number of elements that exist, element 0 included.
  int Count() const;

  class EventScope {
   public:
    explicit EventScope(ImageElementSet& set) : set_(set) { ++set_.busy_; }
    ~EventScope() { --set_.busy_; }
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

   private:
    ImageElementSet& set_;
  };

 private:
  QWidget* container_;
  QString name_;
  std::vector<QPointer<ImageElement>> elements_;
  int busy_ = 0;
};

}  // namespace korvane

#endif  // KORVANE_BOARD_VIEW_IMAGE_ELEMENT_SET_H_
