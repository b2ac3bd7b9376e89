// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture element of the game's layout: the board's cells, the buildings,
// the highlight, the toolbox pictures, the tools and the toggles.
//
// It shows its picture unscaled at its top-left corner and takes the
// picture's size; without a picture it keeps the size it was given. Its
// border style (0 none, 1 a single line drawn inside its edge, so the border
// never changes its size) is readable: the game's on/off switches are the
// border styles of images. Mouse events carry the button (1 left, 2 right,
// 4 middle), the shift state (1 Shift, 2 Ctrl, 4 Alt) and the position in
// twips within the element.
#ifndef KORVANE_HOST_QT_IMAGE_ELEMENT_H_
#define KORVANE_HOST_QT_IMAGE_ELEMENT_H_

#include <QPixmap>
#include <QWidget>
#include <string>

namespace korvane {

class ImageElement : public QWidget {
  Q_OBJECT

 public:
  explicit ImageElement(QWidget* parent = nullptr);

  // Shows `picture` and remembers the data file it came from. A null picture
  // clears the element (its size stays).
  void SetPicture(const QPixmap& picture, const std::string& file = {});
  const QPixmap& picture() const { return picture_; }
  const std::string& picture_file() const { return picture_file_; }
  // A number that changes each time a picture is given: two elements that
  // were given the same picture object compare equal.
  qint64 picture_key() const { return picture_.cacheKey(); }

  void SetBorderStyle(int style);
  int BorderStyle() const { return border_style_; }

  // Places the element in its container, in twips.
  void MoveTwips(int left, int top);
  void ResizeTwips(int width, int height);

 signals:
  void Click();
  void DblClick();
  void MouseDown(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QPixmap picture_;
  std::string picture_file_;
  int border_style_ = 0;
  bool pressed_ = false;
};

// The button and shift codes of a Qt mouse event.
int MouseButtonCode(Qt::MouseButtons buttons);
int ShiftCode(Qt::KeyboardModifiers modifiers);

}  // namespace korvane

#endif  // KORVANE_HOST_QT_IMAGE_ELEMENT_H_
