#include "MainWebCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <functional>

#include "BrowserDialogs.h"
#include "DesignErrors.h"
#include "PagePrinting.h"
#include "TEmbeddedWB.h"
#include "TFavorites.h"
#include "TWebPanel.h"
#include "ValueForms.h"

namespace {

// What a command works on: the browsing area, its browser, the window for
// dialogs and the page's last title.
struct TWebCommandContext {
  TWebPanel& panel;
  TEmbeddedWB& web;
  QWidget* window;
  const QString& lastTitle;
};

using TWebCommand = std::function<void(const TWebCommandContext&, const QString& parameter)>;

// The program's folder followed by a path; backslashes are separators, and
// a leading separator still means a path inside the program's folder.
QString LocalPage(const QString& relative) {
  QString path = relative.trimmed();
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (path.startsWith(QLatin1Char('/'))) path.remove(0, 1);
  return QDir(QCoreApplication::applicationDirPath()).filePath(path);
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

const QHash<QString, TWebCommand>& WebCommands() {
  using P = const QString&;
  using C = TWebCommandContext;
  static const QHash<QString, TWebCommand> commands = {
      {QStringLiteral("Add to Favorites"),
       [](const C& c, P) {
         Favorites::Add(Favorites::Folder(), c.lastTitle, c.web.LocationURL());
       }},
      {QStringLiteral("Back"), [](const C& c, P) { c.web.GoBack(); }},
      {QStringLiteral("Cancel"), [](const C& c, P) { c.web.Stop(); }},
      {QStringLiteral("Copy"),
       [](const C& c, P) { c.web.page()->triggerAction(QWebEnginePage::Copy); }},
      {QStringLiteral("Favorites"), [](const C& c, P) { c.panel.ToggleFavorites(); }},
      {QStringLiteral("Find"), [](const C& c, P) { BrowserDialogs::ShowFind(c.window, &c.web); }},
      {QStringLiteral("Forward"), [](const C& c, P) { c.web.GoForward(); }},
      {QStringLiteral("Navigate Local"), [](const C& c, P p) { c.web.Navigate(LocalPage(p)); }},
      {QStringLiteral("Navigate Silent"), [](const C& c, P p) { c.web.Navigate(p); }},
      {QStringLiteral("Navigate to Target"), [](const C& c, P p) { c.web.Navigate(p); }},
      {QStringLiteral("Open"), [](const C& c, P) { OpenFile(c.window, c.web); }},
      {QStringLiteral("Options"),
       [](const C& c, P) { BrowserDialogs::ShowOptions(c.window, &c.web); }},
      {QStringLiteral("Organize Favorites"),
       [](const C& c, P) { BrowserDialogs::OrganizeFavorites(c.window, Favorites::Folder()); }},
      {QStringLiteral("Page Setup"),
       [](const C& c, P) { TPagePrinter::Of(c.window, &c.web).PageSetup(); }},
      {QStringLiteral("Print"), [](const C& c, P) { TPagePrinter::Of(c.window, &c.web).Print(); }},
      {QStringLiteral("Print Setup"),
       [](const C& c, P) { TPagePrinter::Of(c.window, &c.web).PrintSetup(); }},
      {QStringLiteral("Properties"),
       [](const C& c, P) { BrowserDialogs::ShowProperties(c.window, &c.web); }},
      {QStringLiteral("Refresh"), [](const C& c, P) { c.web.Refresh(); }},
      {QStringLiteral("Select all"),
       [](const C& c, P) { c.web.page()->triggerAction(QWebEnginePage::SelectAll); }},
      {QStringLiteral("Save as"), [](const C& c, P) { SaveAs(c.window, c.web); }},
      // A text size that is no whole number is dropped with the action's error.
      {QStringLiteral("Zoom"), [](const C& c, P p) { c.web.SetTextSize(StrToInt(p)); }},
  };
  return commands;
}

}  // namespace

bool RunMainWebCommand(TWebPanel& panel, const QString& lastTitle, const QString& command,
                       const QString& parameter) {
  const auto run = WebCommands().value(command);
  if (!run) return false;
  run(TWebCommandContext{panel, *panel.Web, panel.window(), lastTitle}, parameter);
  return true;
}
