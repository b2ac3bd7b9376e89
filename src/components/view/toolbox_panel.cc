// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/view/toolbox_panel.h"

#include <QWidget>
#include <algorithm>

#include "host/qt/image_element.h"
#include "host/qt/qt_text.h"

namespace korvane {

ToolboxPanel::ToolboxPanel(QWidget& owner, PressHandler on_press)
    : owner_(owner), on_press_(std::move(on_press)) {
  auto* element = new ImageElement(&owner_);
  element->setObjectName("Component");
  element->setProperty("Index", 0);
  element->MoveTwips(30, 30);
  element->ResizeTwips(495, 495);
  element->hide();
  QObject::connect(element, &ImageElement::MouseDown, element,
                   [this, element](int button, int shift, float x, float y) {
                     Pressed(element, button, shift, x, y);
                   });
  elements_.push_back(element);
}

ToolboxPanel::~ToolboxPanel() {
  // The owner deletes the live elements with its other children; only the
  // retired ones, already taken out of it, are ours to delete.
  for (ImageElement* element : retired_) delete element;
}

void ToolboxPanel::Add(const QPixmap& picture, const std::string& file,
                       const std::string& tip) {
  const ImageElement* templ = elements_.front();
  int n = count() + 1;
  auto* element = new ImageElement(&owner_);
  element->setObjectName("Component");
  element->setProperty("Index", n);
  element->resize(templ->size());
  element->SetBorderStyle(templ->BorderStyle());
  element->MoveTwips(LeftOf(n), TopOf(n));
  element->SetPicture(picture, file);
  element->setToolTip(ToQString(tip));
  QObject::connect(element, &ImageElement::MouseDown, element,
                   [this, element](int button, int shift, float x, float y) {
                     Pressed(element, button, shift, x, y);
                   });
  elements_.push_back(element);
  element->show();
}

void ToolboxPanel::RemoveAll() {
  while (elements_.size() > 1) {
    ImageElement* element = elements_.back();
    elements_.pop_back();
    element->hide();
    element->disconnect();
    if (pressing_ > 0) {
      // A handler of this very press may have emptied the toolbox (a new
      // level started from it); the element is still on the call stack.
      element->setParent(nullptr);
      retired_.push_back(element);
    } else {
      delete element;
    }
  }
}

void ToolboxPanel::Frame(int index) {
  for (int i = 1; i <= count(); ++i) {
    elements_[i]->SetBorderStyle(i == index ? 1 : 0);
  }
}

ImageElement* ToolboxPanel::element(int index) const {
  if (index < 0 || index > count()) return nullptr;
  return elements_[index];
}

void ToolboxPanel::Pressed(ImageElement* element, int button, int shift,
                           float x, float y) {
  auto it = std::find(elements_.begin(), elements_.end(), element);
  if (it == elements_.end()) return;
  int index = static_cast<int>(it - elements_.begin());
  ++pressing_;
  on_press_(index, button, shift, x, y);
  --pressing_;
  if (pressing_ == 0 && !retired_.empty()) {
    for (ImageElement* old : retired_) old->deleteLater();
    retired_.clear();
  }
}

}  // namespace korvane
