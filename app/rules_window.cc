#include "rules_window.h"

#include <QFile>
#include <QUrl>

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
    setHtml(QString::fromUtf8(file.readAll()));
  } else {
    setPlainText("The rules page (rules.html) is missing from the data folder.");
  }
}

}  // namespace korvane
