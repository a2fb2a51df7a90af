#include "BrowserCommands.h"

#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <functional>

#include "DesignFolders.h"
#include "PagePrinting.h"
#include "TEmbeddedWB.h"

namespace {

// The program's folder followed by a path; backslashes are separators, and
// a leading separator still means a path inside the program's folder.
QString LocalPage(const QString& relative) {
  QString path = relative.trimmed();
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (path.startsWith(QLatin1Char('/'))) path.remove(0, 1);
  return QDir(ProgramFileFolder(path)).filePath(path);
}

void OpenFile(QWidget* window, TEmbeddedWB& web) {
  QFileDialog dialog(window, QStringLiteral("Open"));
  dialog.setDefaultSuffix(QStringLiteral("htm"));
  dialog.setNameFilters(
      {QStringLiteral("HTML-files (*.htm *.html)"), QStringLiteral("Text-files (*.txt)"),
       QStringLiteral("JPEG-files (*.jpg *.jpeg)"), QStringLiteral("GIF-files (*.gif)"),
       QStringLiteral("PNG-files (*.PNG)"),
       QStringLiteral("All files (*.htm *.html *.txt *.jpg *.jpeg *.gif *.PNG)")});
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    web.Navigate(dialog.selectedFiles().first());
}

void SaveAs(QWidget* window, TEmbeddedWB& web) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  QString selected;
  const QString path = QFileDialog::getSaveFileName(
      window, QStringLiteral("Save as"),
      QDir(folder).filePath(web.title() + QStringLiteral(".html")),
      QStringLiteral("Web page, complete (*.htm *.html);;Web page, HTML only (*.htm *.html);;"
                     "Web archive, single file (*.mht)"),
      &selected);
  if (path.isEmpty()) return;
  const auto format = selected.startsWith(QLatin1String("Web archive"))
                          ? QWebEngineDownloadRequest::MimeHtmlSaveFormat
                      : selected.contains(QLatin1String("HTML only"))
                          ? QWebEngineDownloadRequest::SingleHtmlSaveFormat
                          : QWebEngineDownloadRequest::CompleteHtmlSaveFormat;
  web.page()->save(path, format);
}

using TBrowserCommand =
    std::function<void(TEmbeddedWB& web, QWidget* window, const QString& parameter)>;

const QHash<QString, TBrowserCommand>& BrowserCommands() {
  using B = TEmbeddedWB&;
  using W = QWidget*;
  using P = const QString&;
  static const QHash<QString, TBrowserCommand> commands = {
      {QStringLiteral("Back"), [](B b, W, P) { b.GoBack(); }},
      {QStringLiteral("Cancel"), [](B b, W, P) { b.Stop(); }},
      {QStringLiteral("Forward"), [](B b, W, P) { b.GoForward(); }},
      {QStringLiteral("Navigate Local"), [](B b, W, P p) { b.Navigate(LocalPage(p)); }},
      {QStringLiteral("Navigate to Target"), [](B b, W, P p) { b.Navigate(p); }},
      {QStringLiteral("Open"), [](B b, W w, P) { OpenFile(w, b); }},
      {QStringLiteral("Print"), [](B b, W w, P) { TPagePrinter::Of(w, &b).Print(); }},
      {QStringLiteral("Refresh"), [](B b, W, P) { b.Refresh(); }},
      {QStringLiteral("Save as"), [](B b, W w, P) { SaveAs(w, b); }},
  };
  return commands;
}

}  // namespace

bool RunBrowserCommand(TEmbeddedWB& web, QWidget* window, const QString& command,
                       const QString& parameter) {
  const auto run = BrowserCommands().value(command);
  if (!run) return false;
  run(web, window, parameter);
  return true;
}
