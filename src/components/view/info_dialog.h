// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Info dialog: the picture, name and number of one placed building and
// up to six rows of its figures. CompBar fills it and has its host show it
// modally; "Close" (Command1) hides it. The dialog is made once and hidden,
// not destroyed, between showings.
#ifndef KORVANE_COMPONENTS_VIEW_INFO_DIALOG_H_
#define KORVANE_COMPONENTS_VIEW_INFO_DIALOG_H_

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace korvane {

class ImageElement;

class InfoDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kRows = 6;

  explicit InfoDialog(QWidget* parent = nullptr);

  ImageElement* Image1() const { return image1_; }
  QLabel* CName() const { return cname_; }
  QLabel* CNum() const { return cnum_; }
  QFrame* Shape1() const { return shape1_; }
  // Rows 0 to 5; nullptr for any other index.
  QLabel* SLabel(int k) const;
  QLabel* Stat(int k) const;
  QPushButton* Command1() const { return command1_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  ImageElement* image1_;
  QLabel* cname_;
  QLabel* cnum_;
  QFrame* shape1_;
  std::array<QLabel*, kRows> slabel_{};
  std::array<QLabel*, kRows> stat_{};
  QPushButton* command1_;
};

}  // namespace korvane

#endif  // KORVANE_COMPONENTS_VIEW_INFO_DIALOG_H_
