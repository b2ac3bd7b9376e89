// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue of the square types of the current board, shown as a
// palette of their pictures, two to a row.
//
// SquareBar is the view of a SquareCatalogue, which it owns.
//
// Protocol: ResetSq() empties the catalogue; AddSq(index, file) registers
// the type read from a square file in the next slot (slot n shows its
// picture as Square(n)); CanHold(index, component) answers by the first slot
// registered under that index. A click on a palette picture raises
// GotClicked first and then changes SqClicked.
//
// Slots are numbered 1 to 30 and keep their contents when the catalogue is
// emptied, so a slot above Sqs still tells what it held last. A 31st type,
// or a square file that fails to read, is refused with a DataError and
// leaves the catalogue as it was: Sqs does not count a slot that was never
// filled.
#ifndef KORVANE_BOARD_VIEW_SQUARE_BAR_H_
#define KORVANE_BOARD_VIEW_SQUARE_BAR_H_

#include <QColor>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "board/square_catalogue.h"
#include "board/view/image_element_set.h"
#include "host/control_properties.h"

namespace korvane {

class Host;
class ImageElement;

class SquareBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMaxTypes = SquareCatalogue::kMaxTypes;
  // Two palette columns with their margins.
  static constexpr int kWidthTwips = 1080;
  static constexpr int kPitchTwips = 525;
  static constexpr int kPictureTwips = 495;
  static QColor BackgroundColour() { return QColor(192, 192, 255); }

  // A catalogue of its own, as a host places it.
  explicit SquareBar(Host& host, QWidget* parent = nullptr);
  // A view over `catalogue`, which outlives it (the game's).
  SquareBar(Host& host, SquareCatalogue& catalogue, QWidget* parent = nullptr);

  // Properties. Only the control sets Sqs: the host's set is refused with
  // 382 in design mode and 393 in user mode.
  int16_t Sqs() const { return catalogue_->Sqs(); }
  [[noreturn]] void SetSqs(int16_t value);
  int16_t SqClicked() const { return sq_clicked_; }
  void SetSqClicked(int16_t value);

  // Methods. Slot numbers run from 1 to 30; any other raises ControlError 9.
  int16_t AddSq(int16_t SqIndex, const std::string& SqFile);
  bool CanHold(int16_t thindex, const std::string& thtype) const;
  bool CncHold(int16_t thindex, const std::string& thtype) const;
  void ClearSq();
  void ResetSq();
  int16_t GetIndex(int16_t thval) const;
  std::string GetFile(int16_t thval) const;
  std::string GetPict(int16_t thval) const;
  std::string GetName(int16_t thval) const;

  // The model, and the palette drawn again from it after the model was
  // filled by another hand (the level session reads the board).
  const SquareCatalogue& catalogue() const { return *catalogue_; }
  SquareCatalogue& catalogue() { return *catalogue_; }
  // Shows `catalogue` from now on, in place of the one it was made over
  // (a saved level opened beside the game took the game's place).
  void SetCatalogue(SquareCatalogue& catalogue) { catalogue_ = &catalogue; }
  void ShowCatalogue();

  // Palette picture k, or nullptr when it does not exist.
  ImageElement* Square(int k) const { return squares_.At(k); }

  const PropertyList& properties() const { return properties_; }
  void InitProperties() { properties_.InitDefaults(); }

 signals:
  void GotClicked(int Button, int Shift, float x, float y);
  void SquareMouseMove(int Index, int Button, int Shift, float x, float y);
  void Paint();
  void Resize();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowSlot(int n);
  void ConnectSquare(int k);
  void OnSquareDown(int k, int button, int shift, float x, float y);
  void ApplyWidth();

  // Over `catalogue`, or one of its own when it is null.
  SquareBar(Host& host, SquareCatalogue* catalogue, QWidget* parent);

  Host& host_;
  std::unique_ptr<SquareCatalogue> own_catalogue_;
  SquareCatalogue* catalogue_;
  int16_t sq_clicked_ = 0;
  ImageElementSet squares_;
  PropertyList properties_;
};

}  // namespace korvane

#endif  // KORVANE_BOARD_VIEW_SQUARE_BAR_H_
