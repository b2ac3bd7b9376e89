// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules window that "Rules/Help" opens: a page from the data folder.
#ifndef KORVANE_APP_RULES_WINDOW_H_
#define KORVANE_APP_RULES_WINDOW_H_

#include <QTextBrowser>
#include <filesystem>

namespace korvane {

class RulesWindow : public QTextBrowser {
  Q_OBJECT

 public:
  // Shows "rules.html" of `data`, or a short note when it is missing, followed
  // by the game's version and licence.
  explicit RulesWindow(const std::filesystem::path& rules_file,
                       QWidget* parent = nullptr);

  // Shows the window in front, centred on its parent's window when it
  // opens.
  void ShowInFront();

 protected:
  // Escape closes the window, as it does a dialog.
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace korvane

#endif  // KORVANE_APP_RULES_WINDOW_H_
