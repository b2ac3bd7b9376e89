// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules_window.h"

#include <QFile>
#include <QKeyEvent>
#include <QUrl>
#include <string>

#include "about_text.h"

namespace korvane {

RulesWindow::RulesWindow(const std::filesystem::path& rules_file,
                         QWidget* parent)
    : QTextBrowser(parent) {
  setObjectName("Rules");
  setWindowTitle("Korvane 5: Rules");
  setWindowFlag(Qt::Window);
  setOpenExternalLinks(false);
  resize(640, 720);
  QString path = QString::fromStdString(rules_file.string());
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    setSearchPaths({QString::fromStdString(rules_file.parent_path().string())});
    QByteArray page = file.readAll();
    setHtml(QString::fromStdString(
        WithSection(std::string_view(page.constData(), page.size()),
                    AboutSection(KORVANE_VERSION))));
  } else {
    setHtml(QString::fromStdString(
        "<p>The rules page (rules.html) is missing from the data folder.</p>" +
        AboutSection(KORVANE_VERSION)));
  }
}

void RulesWindow::ShowInFront() {
  if (!isVisible() && parentWidget() != nullptr) {
    QRect frame = frameGeometry();
    frame.moveCenter(parentWidget()->window()->frameGeometry().center());
    move(frame.topLeft());
  }
  show();
  raise();
  activateWindow();
}

void RulesWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QTextBrowser::keyPressEvent(event);
}

}  // namespace korvane
