// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules window that "Rules/Help" opens: a page from the data folder.
// The page and whatever it shows (pictures, style sheets) are read only
// from regular files inside the data folder, each of a bounded size: a
// page cannot make the game read a device, a pipe or a file elsewhere.
#ifndef KORVANE_APP_RULES_WINDOW_H_
#define KORVANE_APP_RULES_WINDOW_H_

#include <QTextBrowser>
#include <QUrl>
#include <QVariant>
#include <cstddef>
#include <filesystem>

namespace korvane {

class RulesWindow : public QTextBrowser {
  Q_OBJECT

 public:
  // Shows "rules.html" of `data`, or a short note when it is missing, followed
  // by the game's version and licence.
  explicit RulesWindow(const std::filesystem::path& rules_file,
                       QWidget* parent = nullptr);

  // No page or picture of the rules comes near this.
  static constexpr std::size_t kMaxResource = 16 * 1024 * 1024;

  // Shows the window in front, centred on its parent's window when it
  // opens.
  void ShowInFront();

  // A resource the page names: the bytes of a regular file inside the data
  // folder, nothing for any other.
  QVariant loadResource(int type, const QUrl& name) override;

 protected:
  // Escape closes the window, as it does a dialog.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace korvane

#endif  // KORVANE_APP_RULES_WINDOW_H_
