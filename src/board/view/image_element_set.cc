// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/view/image_element_set.h"

#include <QWidget>

namespace korvane {

// Element 0 is made here; Destroy refuses k < 1, so the set itself never removes it.
ImageElementSet::ImageElementSet(QWidget* container, const QString& name)
    : container_(container), name_(name) {
  auto* first = new ImageElement(container_);
  first->setObjectName(name_);
  elements_.push_back(first);
}

ImageElement* ImageElementSet::At(int k) const {
  if (k < 0 || k >= static_cast<int>(elements_.size())) return nullptr;
  return elements_[k].data();
}

ImageElement* ImageElementSet::Create(int k) {
  if (k < 1) return nullptr;
  Destroy(k);
  // Growing pads the vector with null slots: Create(5) on a set of size 2 leaves slots 2 to 4
  // empty, and Count skips them.
  if (k >= static_cast<int>(elements_.size())) elements_.resize(k + 1);
  auto* element = new ImageElement(container_);
  element->setObjectName(name_);
  if (ImageElement* first = At(0)) element->setGeometry(first->geometry());
  element->hide();
  // Storing into a QPointer slot means the slot reads as null if the widget is later deleted by
  // anyone.
  elements_[k] = element;
  return element;
}

void ImageElementSet::Destroy(int k) {
  ImageElement* element = k >= 1 ? At(k) : nullptr;
  if (element == nullptr) return;
  // The slot is cleared before the element goes, so At(k) returns nullptr at once, even while a
  // deferred delete is still pending.
  elements_[k].clear();
  if (busy_ > 0) {
    element->hide();
    element->setParent(nullptr);
    element->deleteLater();
  } else {
    delete element;
  }
  // Trailing empty slots are trimmed but slot 0 is always kept: destroying 3 in {0, 1, empty, 3}
  // leaves a vector of size 2.
  while (elements_.size() > 1 && elements_.back().isNull()) {
    elements_.pop_back();
  }
}

void ImageElementSet::DestroyAllButFirst() {
  for (int k = static_cast<int>(elements_.size()) - 1; k >= 1; --k) Destroy(k);
}

int ImageElementSet::Count() const {
  int count = 0;
  for (const auto& element : elements_) count += element.isNull() ? 0 : 1;
  return count;
}

}  // namespace korvane
