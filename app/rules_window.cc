// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules_window.h"

#include <QKeyEvent>
#include <QTextDocument>
#include <QUrl>
#include <optional>
#include <string>
#include <system_error>

#include "about_text.h"
#include "host/file_access.h"

namespace korvane {

namespace fs = std::filesystem;

namespace {

// The bytes of `path` when it is a regular file inside `folder` (links
// followed) of at most `max` bytes; nothing otherwise.
std::optional<std::string> ReadInside(const fs::path& folder,
                                      const fs::path& path, std::size_t max) {
  std::error_code ec;
  // Both paths are made canonical, which requires that they exist and resolves their links, so a
  // link inside the folder that leads elsewhere is judged by its target.
  const fs::path root = fs::canonical(folder, ec);
  if (ec) return std::nullopt;
  const fs::path file = fs::canonical(path, ec);
  if (ec) return std::nullopt;
  const fs::path inside = file.lexically_relative(root);
  // An empty result means the two paths share no root; a leading ".." means the file is outside,
  // e.g. root /data and file /etc/x give ../etc/x.
  if (inside.empty() || *inside.begin() == "..") return std::nullopt;
  try {
    return ReadWholeFile(file, max);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

}  // namespace

RulesWindow::RulesWindow(const std::filesystem::path& rules_file,
                         QWidget* parent)
    : QTextBrowser(parent), folder_(rules_file.parent_path()) {
  setObjectName("Rules");
  setWindowTitle("Korvane 5: Rules");
  // Qt::Window makes it a top-level window of its own even though it has a parent.
  setWindowFlag(Qt::Window);
  setOpenExternalLinks(false);
  resize(640, 720);
  const std::optional<std::string> page = ReadInside(
      folder_.empty() ? fs::path(".") : folder_, rules_file, kMaxResource);
  if (page) {
    // Relative names in the page then resolve against the data folder.
    setSearchPaths({QString::fromStdString(folder_.string())});
    setHtml(QString::fromStdString(
        WithSection(*page, AboutSection(KORVANE_VERSION))));
  } else {
    setHtml(QString::fromStdString(
        "<p>The rules page (rules.html) is missing from the data folder.</p>" +
        AboutSection(KORVANE_VERSION)));
  }
}

QVariant RulesWindow::loadResource(int type, const QUrl& name) {
  // Files only: the page has no business on the network.
  if (!name.scheme().isEmpty() && name.scheme() != "file") return QVariant();
  // A URL without a scheme is a plain path, so its path part is used.
  const QString local = name.isLocalFile() ? name.toLocalFile() : name.path();
  if (local.isEmpty()) return QVariant();
  fs::path path(local.toStdString());
  // Relative names are joined to the folder before the inside check, so "img/a.png" becomes
  // folder/img/a.png and "../x" is refused once it is made canonical.
  if (path.is_relative()) path = folder_ / path;
  const std::optional<std::string> bytes =
      ReadInside(folder_.empty() ? fs::path(".") : folder_, path, kMaxResource);
  if (!bytes) return QVariant();
  const QByteArray data(bytes->data(), static_cast<qsizetype>(bytes->size()));
  // Images get raw bytes; every other type is decoded as UTF-8 text.
  if (type == QTextDocument::ImageResource) return data;
  return QString::fromUtf8(data);
}

void RulesWindow::ShowInFront() {
  // The window is centred only when it opens; an open window keeps the place the player gave it.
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
