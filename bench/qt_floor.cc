// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the game's start-up and memory: the smallest Qt Widgets
// program, a window with a label, built and linked as the game is.
// bench/startup.py launches it in turn with the game.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Qt floor");
  window.setCentralWidget(new QLabel("A minimal Qt Widgets program"));
  window.resize(640, 480);
  window.show();
  return app.exec();
}
