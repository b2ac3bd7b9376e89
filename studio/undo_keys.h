// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the undo and redo keys for the window's own Undo and Redo: a text
// field would otherwise take them for its private undo of its own text,
// which the window's undo stack then sees as one more edit.
#ifndef KORVANE_STUDIO_UNDO_KEYS_H_
#define KORVANE_STUDIO_UNDO_KEYS_H_

#include <QObject>

namespace korvane {

class UndoKeys : public QObject {
  Q_OBJECT

 public:
  // Watches every widget of `window` (its parent).
  explicit UndoKeys(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
};

}  // namespace korvane

#endif  // KORVANE_STUDIO_UNDO_KEYS_H_
