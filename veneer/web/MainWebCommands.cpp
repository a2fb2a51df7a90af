#include "MainWebCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QListWidget>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <functional>

#include "BrowserDialogs.h"
#include "DesignErrors.h"
#include "PagePrinting.h"
#include "TBMainWeb.h"
#include "TEmbeddedWB.h"
#include "TFavorites.h"
#include "TKVBuilder.h"
#include "ValueForms.h"

namespace {

using TWebCommand = std::function<void(TKVBuilder&, TEmbeddedWB&, const QString& parameter)>;

// The program's folder followed by a relative path; backslashes are separators.
QString LocalPage(const QString& relative) {
  QString path = relative;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return QDir(QCoreApplication::applicationDirPath()).filePath(path);
}

void ToggleFavorites(TKVBuilder& window, TEmbeddedWB&) {
  QListWidget* list = window.FavoritesListView;
  if (list->width() > 0) {
    list->setFixedWidth(0);
    window.FavoritesSplitter->setFixedWidth(0);
    return;
  }
  list->clear();
  for (const TFavorite& favorite : Favorites::List(Favorites::Folder())) {
    auto* item = new QListWidgetItem(favorite.name, list);
    item->setData(Qt::UserRole, favorite.url);
    item->setToolTip(favorite.url);
  }
  list->setFixedWidth(150);
  window.FavoritesSplitter->setFixedWidth(3);
}

void OpenFile(TKVBuilder& window, TEmbeddedWB& web) {
  QFileDialog dialog(&window, QStringLiteral("Open"));
  dialog.setDefaultSuffix(QStringLiteral("htm"));
  dialog.setNameFilters(
      {QStringLiteral("HTML-files (*.htm *.html)"), QStringLiteral("Text-files (*.txt)"),
       QStringLiteral("JPEG-files (*.jpg *.jpeg)"), QStringLiteral("GIF-files (*.gif)"),
       QStringLiteral("PNG-files (*.PNG)"),
       QStringLiteral("All files (*.htm *.html *.txt *.jpg *.jpeg *.gif *.PNG)")});
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    web.Navigate(dialog.selectedFiles().first());
}

void SaveAs(TKVBuilder& window, TEmbeddedWB& web) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  QString selected;
  const QString path = QFileDialog::getSaveFileName(
      &window, QStringLiteral("Save as"),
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
  static const QHash<QString, TWebCommand> commands = {
      {QStringLiteral("Add to Favorites"),
       [](TKVBuilder& w, TEmbeddedWB& web, P) {
         Favorites::Add(Favorites::Folder(), w.MainWeb->LastTitle, web.LocationURL());
       }},
      {QStringLiteral("Back"), [](TKVBuilder&, TEmbeddedWB& web, P) { web.GoBack(); }},
      {QStringLiteral("Cancel"), [](TKVBuilder&, TEmbeddedWB& web, P) { web.Stop(); }},
      {QStringLiteral("Copy"),
       [](TKVBuilder&, TEmbeddedWB& web, P) { web.page()->triggerAction(QWebEnginePage::Copy); }},
      {QStringLiteral("Favorites"),
       [](TKVBuilder& w, TEmbeddedWB& web, P) { ToggleFavorites(w, web); }},
      {QStringLiteral("Find"),
       [](TKVBuilder& w, TEmbeddedWB& web, P) { BrowserDialogs::ShowFind(&w, &web); }},
      {QStringLiteral("Forward"), [](TKVBuilder&, TEmbeddedWB& web, P) { web.GoForward(); }},
      {QStringLiteral("Navigate Local"),
       [](TKVBuilder&, TEmbeddedWB& web, P p) { web.Navigate(LocalPage(p)); }},
      {QStringLiteral("Navigate Silent"),
       [](TKVBuilder&, TEmbeddedWB& web, P p) { web.Navigate(p); }},
      {QStringLiteral("Navigate to Target"),
       [](TKVBuilder&, TEmbeddedWB& web, P p) { web.Navigate(p); }},
      {QStringLiteral("Open"), [](TKVBuilder& w, TEmbeddedWB& web, P) { OpenFile(w, web); }},
      {QStringLiteral("Options"),
       [](TKVBuilder& w, TEmbeddedWB& web, P) { BrowserDialogs::ShowOptions(&w, &web); }},
      {QStringLiteral("Organize Favorites"),
       [](TKVBuilder& w, TEmbeddedWB&, P) {
         BrowserDialogs::OrganizeFavorites(&w, Favorites::Folder());
       }},
      {QStringLiteral("Page Setup"),
       [](TKVBuilder& w, TEmbeddedWB& web, P) { TPagePrinter::Of(&w, &web).PageSetup(); }},
      {QStringLiteral("Print"),
       [](TKVBuilder& w, TEmbeddedWB& web, P) { TPagePrinter::Of(&w, &web).Print(); }},
      {QStringLiteral("Print Setup"),
       [](TKVBuilder& w, TEmbeddedWB& web, P) { TPagePrinter::Of(&w, &web).PrintSetup(); }},
      {QStringLiteral("Properties"),
       [](TKVBuilder& w, TEmbeddedWB& web, P) { BrowserDialogs::ShowProperties(&w, &web); }},
      {QStringLiteral("Refresh"), [](TKVBuilder&, TEmbeddedWB& web, P) { web.Refresh(); }},
      {QStringLiteral("Select all"),
       [](TKVBuilder&, TEmbeddedWB& web, P) {
         web.page()->triggerAction(QWebEnginePage::SelectAll);
       }},
      {QStringLiteral("Save as"), [](TKVBuilder& w, TEmbeddedWB& web, P) { SaveAs(w, web); }},
      // A text size that is no whole number is dropped with the action's error.
      {QStringLiteral("Zoom"),
       [](TKVBuilder&, TEmbeddedWB& web, P p) { web.SetTextSize(StrToInt(p)); }},
  };
  return commands;
}

}  // namespace

bool RunMainWebCommand(TKVBuilder& window, const QString& command, const QString& parameter) {
  const auto run = WebCommands().value(command);
  if (!run) return false;
  run(window, *window.Web, parameter);
  return true;
}
