// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/view/square_bar.h"

#include <QPalette>
#include <algorithm>
#include <utility>

#include "host/control_error.h"
#include "host/data_error.h"
#include "host/data_reader.h"
#include "host/property_bag.h"
#include "host/qt/host.h"
#include "host/qt/image_element.h"
#include "host/qt/qt_text.h"
#include "host/twips.h"

namespace korvane {

SquareBar::SquareBar(Host& host, QWidget* parent)
    : SquareBar(host, nullptr, parent) {}

SquareBar::SquareBar(Host& host, SquareCatalogue& catalogue, QWidget* parent)
    : SquareBar(host, &catalogue, parent) {}

// A null `catalogue` makes own_catalogue_ and points catalogue_ at it. This relies on
// own_catalogue_ being declared before catalogue_, so its get() is ready when catalogue_ is set.
SquareBar::SquareBar(Host& host, SquareCatalogue* catalogue, QWidget* parent)
    : QWidget(parent),
      host_(host),
      own_catalogue_(catalogue == nullptr ? std::make_unique<SquareCatalogue>()
                                          : nullptr),
      catalogue_(catalogue == nullptr ? own_catalogue_.get() : catalogue),
      squares_(this, QStringLiteral("Square")) {
  setObjectName(QStringLiteral("SquareBar"));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, BackgroundColour());
  setPalette(colours);
  setAutoFillBackground(true);

  // Element 0 keeps its fixed place and is connected as index 0, so a click on it reaches
  // OnSquareDown with k = 0.
  ImageElement* first = squares_.At(0);
  first->MoveTwips(840, 2760);
  first->ResizeTwips(kPictureTwips, kPictureTwips);
  first->show();
  ConnectSquare(0);

  // The getters and setters go through catalogue_, so after SetCatalogue they read and restore the
  // new catalogue.
  properties_.Add(
      "Sqs", int16_t{0}, [this] { return PropertyValue(catalogue_->Sqs()); },
      [this](const PropertyValue& v) {
        catalogue_->RestoreSqs(PropertyAsInt16(v));
      });
  properties_.Add(
      "SqClicked", int16_t{0}, [this] { return PropertyValue(sq_clicked_); },
      [this](const PropertyValue& v) { sq_clicked_ = PropertyAsInt16(v); });

  ApplyWidth();
}

void SquareBar::SetSqs(int16_t) {
  // The host's set is always refused, whatever the value; the site's mode is what RefuseSet is
  // given to choose the error.
  RefuseSet(host_.site().mode(), ControlError::kSetNotSupportedAtDesign);
}

void SquareBar::SetSqClicked(int16_t value) {
  sq_clicked_ = value;
  host_.site().NotifyChanged("SqClicked");
}

int16_t SquareBar::AddSq(int16_t SqIndex, const std::string& SqFile) {
  // A DataError from the catalogue passes straight through before ShowSlot, so a refused type
  // creates no element. Otherwise the result is always 1.
  ShowSlot(catalogue_->AddSq(SqIndex, SqFile, host_.data()));
  return 1;
}

void SquareBar::ShowSlot(int n) {
  const SquareCatalogue::SquareType& slot = catalogue_->Slot(n);
  // Create frees any element already in slot n, so the new element has no connections yet and must
  // be connected here.
  ImageElement* square = squares_.Create(n);
  ConnectSquare(n);
  // Slot n goes to column (n-1)%2 and row (n-1)/2. Slot 3 is column 0, row 1, so it sits at (30,
  // 555) twips.
  square->MoveTwips(((n - 1) % 2) * kPitchTwips + 30,
                    ((n - 1) / 2) * kPitchTwips + 30);
  square->SetPicture(host_.Picture(slot.data.picture), slot.data.picture);
  square->setToolTip(ToQString(slot.data.name));
  square->show();
}

void SquareBar::ShowCatalogue() {
  // Clearing first means that slots above the new Sqs leave no stale picture behind.
  squares_.DestroyAllButFirst();
  for (int n = 1; n <= catalogue_->Sqs(); ++n) ShowSlot(n);
}

bool SquareBar::CanHold(int16_t thindex, const std::string& thtype) const {
  return catalogue_->CanHold(thindex, thtype);
}

bool SquareBar::CncHold(int16_t thindex, const std::string& thtype) const {
  return catalogue_->CncHold(thindex, thtype);
}

void SquareBar::ClearSq() { ResetSq(); }

void SquareBar::ResetSq() {
  // The palette elements go before the catalogue is emptied.
  squares_.DestroyAllButFirst();
  catalogue_->ResetSq();
}

int16_t SquareBar::GetIndex(int16_t thval) const {
  return catalogue_->GetIndex(thval);
}

std::string SquareBar::GetFile(int16_t thval) const {
  return catalogue_->GetFile(thval);
}

std::string SquareBar::GetPict(int16_t thval) const {
  return catalogue_->GetPict(thval);
}

std::string SquareBar::GetName(int16_t thval) const {
  return catalogue_->GetName(thval);
}

void SquareBar::ConnectSquare(int k) {
  ImageElement* square = squares_.At(k);
  // k is captured by value. The EventScope lets a handler that empties the palette (ResetSq, say)
  // destroy this very element without freeing it mid-event.
  connect(square, &ImageElement::MouseDown, this,
          [this, k](int button, int shift, float x, float y) {
            ImageElementSet::EventScope scope(squares_);
            OnSquareDown(k, button, shift, x, y);
          });
  connect(square, &ImageElement::MouseMove, this,
          [this, k](int button, int shift, float x, float y) {
            ImageElementSet::EventScope scope(squares_);
            emit SquareMouseMove(k, button, shift, x, y);
          });
}

void SquareBar::OnSquareDown(int k, int button, int shift, float x, float y) {
  // The user hears of the click while SqClicked still holds the earlier
  // choice.
  emit GotClicked(button, shift, x, y);
  // Only slots 1 to Sqs lose their border; element 0 is left alone here, though it gets the border
  // when it is the one clicked.
  for (int n = 1; n <= catalogue_->Sqs(); ++n) {
    if (ImageElement* square = squares_.At(n)) {
      square->SetBorderStyle(0);
      square->ResizeTwips(kPictureTwips, kPictureTwips);
    }
  }
  // Looked up again: a handler of GotClicked may have emptied the palette.
  if (ImageElement* square = squares_.At(k)) {
    square->SetBorderStyle(1);
    square->ResizeTwips(kPictureTwips, kPictureTwips);
  }
  // The change is stored and announced only after the borders are redrawn.
  SetSqClicked(static_cast<int16_t>(k));
}

void SquareBar::ApplyWidth() {
  // The width is forced back to kWidthTwips whenever it differs, and the height is left alone.
  // Calling this from paint and resize means a host resize cannot widen the bar.
  if (width() != Px(kWidthTwips)) resize(Px(kWidthTwips), height());
}

void SquareBar::paintEvent(QPaintEvent*) {
  // Nothing is drawn here; the background comes from the palette colour with auto-fill set in the
  // constructor.
  emit Paint();
  ApplyWidth();
}

void SquareBar::resizeEvent(QResizeEvent*) {
  emit Resize();
  ApplyWidth();
}

}  // namespace korvane
