/*
 * SquareBar is a palette widget that holds up to 30 square types read from square files, shows
 * each one as an image element, and records in SqClicked the type the user last pressed. AddSq
 * reads the whole file, then fills the next slot and creates, connects and places that type's
 * element. CanHold and CncHold answer from the first slot in use that was registered under an
 * index. ResetSq removes every element except element 0 and sets the count to zero, but the slot
 * contents stay. A mouse press on an element raises GotClicked, then moves the border highlight,
 * then sets SqClicked and tells the host.
 */
#include "board/square_bar.h"

#include <QPalette>
#include <algorithm>
#include <utility>

#include "host/control_error.h"
#include "host/data_error.h"
#include "host/data_reader.h"
#include "host/host.h"
#include "host/image_element.h"
#include "host/property_bag.h"
#include "host/qt_text.h"
#include "host/twips.h"

namespace korvane {

SquareBar::SquareBar(Host& host, QWidget* parent)
    : QWidget(parent), host_(host), squares_(this, QStringLiteral("Square")) {
  setObjectName(QStringLiteral("SquareBar"));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, BackgroundColour());
  setPalette(colours);
  setAutoFillBackground(true);

  // Element 0 is the template: it is placed and shown here, and ResetSq never destroys it.
  ImageElement* first = squares_.At(0);
  first->MoveTwips(840, 2760);
  first->ResizeTwips(kPictureTwips, kPictureTwips);
  first->show();
  ConnectSquare(0);

  properties_.Add(
      "Sqs", int16_t{0}, [this] { return PropertyValue(sqs_); },
      [this](const PropertyValue& v) {
        // A stored count the table cannot hold is brought back into it.
        sqs_ = static_cast<int16_t>(
            std::clamp<int>(PropertyAsInt16(v), 0, kMaxTypes));
      });
  properties_.Add(
      "SqClicked", int16_t{0}, [this] { return PropertyValue(sq_clicked_); },
      [this](const PropertyValue& v) { sq_clicked_ = PropertyAsInt16(v); });

  ApplyWidth();
}

void SquareBar::SetSqs(int16_t) {
  RefuseSet(host_.site().mode(), ControlError::kSetNotSupportedAtDesign);
}

void SquareBar::SetSqClicked(int16_t value) {
  sq_clicked_ = value;
  host_.site().NotifyChanged("SqClicked");
}

int16_t SquareBar::AddSq(int16_t SqIndex, const std::string& SqFile) {
  // The 31st type is refused before its file is even opened.
  if (sqs_ >= kMaxTypes) {
    throw DataError(SqFile, 0,
                    "a board holds at most 30 square types; this would be "
                    "type " +
                        std::to_string(sqs_ + 1));
  }
  // The whole file is read before anything changes, so a file that fails
  // leaves the catalogue as it was.
  DataReader reader = DataReader::Open(host_.data(), SqFile);
  SquareFile data = SquareFile::Read(reader);

  // The count rises only after a good read; slot n is slots_[n - 1], so slots are numbered from 1.
  const int n = ++sqs_;
  SquareType& slot = slots_[n - 1];
  slot.index = SqIndex;
  slot.file = SqFile;
  slot.data = std::move(data);

  ImageElement* square = squares_.Create(n);
  ConnectSquare(n);
  // Types lie in two columns: type 1 at (30, 30), type 2 at (kPitchTwips + 30, 30), type 3 at (30,
  // kPitchTwips + 30).
  square->MoveTwips(((n - 1) % 2) * kPitchTwips + 30,
                    ((n - 1) / 2) * kPitchTwips + 30);
  square->SetPicture(host_.Picture(slot.data.picture), slot.data.picture);
  square->setToolTip(ToQString(slot.data.name));
  square->show();
  return 1;
}

const SquareBar::SquareType* SquareBar::FindByIndex(int16_t thindex) const {
  // Only slots 1 to Sqs are searched, and the first match wins when an index was registered twice.
  for (int n = 1; n <= sqs_; ++n) {
    if (slots_[n - 1].index == thindex) return &slots_[n - 1];
  }
  return nullptr;
}

bool SquareBar::CanHold(int16_t thindex, const std::string& thtype) const {
  const SquareType* slot = FindByIndex(thindex);
  return slot != nullptr &&
         CountAndListAccept(slot->data.can_count, slot->data.can_list, thtype);
}

bool SquareBar::CncHold(int16_t thindex, const std::string& thtype) const {
  const SquareType* slot = FindByIndex(thindex);
  return slot != nullptr &&
         CountAndListAccept(slot->data.cnc_count, slot->data.cnc_list, thtype);
}

void SquareBar::ClearSq() { ResetSq(); }

void SquareBar::ResetSq() {
  // Only the elements above 0 are removed and the count returns to zero; what the slots hold is
  // left in place.
  squares_.DestroyAllButFirst();
  sqs_ = 0;
}

const SquareBar::SquareType& SquareBar::Slot(int16_t thval) const {
  // The range is the table's, not Sqs, so slots above Sqs can still be read and give what they
  // held last.
  if (thval < 1 || thval > kMaxTypes) {
    throw ControlError(
        ControlError::kSubscriptOutOfRange,
        "square type slots run from 1 to 30, not " + std::to_string(thval));
  }
  return slots_[thval - 1];
}

int16_t SquareBar::GetIndex(int16_t thval) const { return Slot(thval).index; }

std::string SquareBar::GetFile(int16_t thval) const { return Slot(thval).file; }

std::string SquareBar::GetPict(int16_t thval) const {
  return Slot(thval).data.picture;
}

std::string SquareBar::GetName(int16_t thval) const {
  return Slot(thval).data.name;
}

void SquareBar::ConnectSquare(int k) {
  ImageElement* square = squares_.At(k);
  // k is captured by value, so the handler reports the element number it was connected with.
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
  // Each type's element loses its border and is then set back to kPictureTwips after the border
  // change.
  for (int n = 1; n <= sqs_; ++n) {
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
  // SqClicked changes only after GotClicked has been raised, and the host is told of the change.
  SetSqClicked(static_cast<int16_t>(k));
}

void SquareBar::ApplyWidth() {
  // Only the width is forced; the height stays as the container sets it.
  if (width() != Px(kWidthTwips)) resize(Px(kWidthTwips), height());
}

void SquareBar::paintEvent(QPaintEvent*) {
  emit Paint();
  // The width is put back after every paint and resize, so the container cannot keep another
  // width.
  ApplyWidth();
}

void SquareBar::resizeEvent(QResizeEvent*) {
  emit Resize();
  ApplyWidth();
}

}  // namespace korvane
