/*
 * Runs browser commands by name, from two tables that map the exact text of a command to a small
 * function. The function found is given the web view and the window of the call, so the tables
 * hold no state of any one view. Printing and dialogs are handed on to TPagePrinter and
 * BrowserDialogs, while copy and select all go straight to the page.
 */
#include "engine/EngineCommands.h"

#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <functional>

#include "engine/BrowserDialogs.h"
#include "engine/PagePrinting.h"
#include "web/TEmbeddedWB.h"

namespace {

void SaveAs(QWidget* window, TEmbeddedWB& web) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  QString selected;
  const QString path = QFileDialog::getSaveFileName(
      window, QStringLiteral("Save as"),
      QDir(folder).filePath(web.title() + QStringLiteral(".html")),
      QStringLiteral("Web page, complete (*.htm *.html);;Web page, HTML only (*.htm *.html);;"
                     "Web archive, single file (*.mht)"),
      &selected);
  // A cancelled dialog gives an empty path: nothing is saved, yet the command still counts as run.
  if (path.isEmpty()) return;
  // The filter picked in the dialog decides the format, not the ending of the file name. With "Web
  // page, HTML only" picked, the first test fails, the second holds and the page is saved as a
  // single HTML file.
  const auto format = selected.startsWith(QLatin1String("Web archive"))
                          ? QWebEngineDownloadRequest::MimeHtmlSaveFormat
                      : selected.contains(QLatin1String("HTML only"))
                          ? QWebEngineDownloadRequest::SingleHtmlSaveFormat
                          : QWebEngineDownloadRequest::CompleteHtmlSaveFormat;
  web.page()->save(path, format);
}

using TEngineCommand = std::function<void(TEmbeddedWB& web, QWidget* window)>;
using TEngineCommands = QHash<QString, TEngineCommand>;

const TEngineCommands& EveryViewsCommands() {
  using B = TEmbeddedWB&;
  using W = QWidget*;
  static const TEngineCommands commands = {
      {QStringLiteral("Print"), [](B b, W w) { TPagePrinter::Of(w, &b).Print(); }},
      {QStringLiteral("Save as"), [](B b, W w) { SaveAs(w, b); }},
  };
  return commands;
}

const TEngineCommands& MainViewsCommands() {
  using B = TEmbeddedWB&;
  using W = QWidget*;
  static const TEngineCommands commands = {
      {QStringLiteral("Copy"), [](B b, W) { b.page()->triggerAction(QWebEnginePage::Copy); }},
      {QStringLiteral("Find"), [](B b, W w) { BrowserDialogs::ShowFind(w, &b); }},
      {QStringLiteral("Options"), [](B b, W w) { BrowserDialogs::ShowOptions(w, &b); }},
      {QStringLiteral("Page Setup"), [](B b, W w) { TPagePrinter::Of(w, &b).PageSetup(); }},
      {QStringLiteral("Print Setup"), [](B b, W w) { TPagePrinter::Of(w, &b).PrintSetup(); }},
      {QStringLiteral("Properties"), [](B b, W w) { BrowserDialogs::ShowProperties(w, &b); }},
      {QStringLiteral("Select all"),
       [](B b, W) { b.page()->triggerAction(QWebEnginePage::SelectAll); }},
  };
  return commands;
}

bool Run(const TEngineCommands& commands, TEmbeddedWB& web, QWidget* window,
         const QString& command) {
  // An unknown name gives an empty function, which tests false. Case counts, so "save as" does not
  // find "Save as".
  const auto run = commands.value(command);
  if (!run) return false;
  run(web, window);
  return true;
}

}  // namespace

bool RunEngineCommand(TEmbeddedWB& web, QWidget* window, const QString& command) {
  return Run(EveryViewsCommands(), web, window, command);
}

bool RunMainEngineCommand(TEmbeddedWB& web, QWidget* window, const QString& command) {
  // The shared table comes first, so a name entered in both would run the shared function and
  // never reach the main view's.
  return RunEngineCommand(web, window, command) || Run(MainViewsCommands(), web, window, command);
}
