// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The parts the game's small dialogs are made of (DoneLevel, EndGame,
// CodeForm): a centred label, a button and a frame, placed in twips as the
// dialogs' layouts give them.
#ifndef KORVANE_GAME_VIEW_DIALOG_PARTS_H_
#define KORVANE_GAME_VIEW_DIALOG_PARTS_H_

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace korvane {

// A heading or centred label, a button, a frame; each placed in twips.
QLabel* AddDialogLabel(QWidget* parent, const char* name, const char* text,
                       int left, int top, int width, int height, int points,
                       bool bold);
QPushButton* AddDialogButton(QWidget* parent, const char* name,
                             const char* text, int left, int top, int width,
                             int height);
QFrame* AddDialogFrame(QWidget* parent, int left, int top, int width,
                       int height);

}  // namespace korvane

#endif  // KORVANE_GAME_VIEW_DIALOG_PARTS_H_
