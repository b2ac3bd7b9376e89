// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A short note over the board, beside the pointer, that says why a click
// built nothing; it goes away by itself after a few seconds.
#ifndef KORVANE_APP_REFUSAL_NOTICE_H_
#define KORVANE_APP_REFUSAL_NOTICE_H_

#include <QLabel>
#include <QTimer>

namespace korvane {

class RefusalNotice : public QLabel {
  Q_OBJECT

 public:
  static constexpr int kShownMilliseconds = 3500;

  explicit RefusalNotice(QWidget* parent);
  // Shows `text` near `where` (in the parent's coordinates), kept inside
  // the parent.
  void Tell(const QString& text, QPoint where);

 private:
  QTimer hide_timer_;
};

}  // namespace korvane

#endif  // KORVANE_APP_REFUSAL_NOTICE_H_
