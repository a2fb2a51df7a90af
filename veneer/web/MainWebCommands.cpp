#include "MainWebCommands.h"

#include <QHash>
#include <QWebEnginePage>
#include <functional>

#include "BrowserCommands.h"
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

const QHash<QString, TWebCommand>& WebCommands() {
  using P = const QString&;
  using C = TWebCommandContext;
  static const QHash<QString, TWebCommand> commands = {
      {QStringLiteral("Add to Favorites"),
       [](const C& c, P) {
         Favorites::Add(Favorites::Folder(), c.lastTitle, c.web.LocationURL());
       }},
      {QStringLiteral("Copy"),
       [](const C& c, P) { c.web.page()->triggerAction(QWebEnginePage::Copy); }},
      {QStringLiteral("Favorites"), [](const C& c, P) { c.panel.ToggleFavorites(); }},
      {QStringLiteral("Find"), [](const C& c, P) { BrowserDialogs::ShowFind(c.window, &c.web); }},
      {QStringLiteral("Navigate Silent"), [](const C& c, P p) { c.web.Navigate(p); }},
      {QStringLiteral("Options"),
       [](const C& c, P) { BrowserDialogs::ShowOptions(c.window, &c.web); }},
      {QStringLiteral("Organize Favorites"),
       [](const C& c, P) { BrowserDialogs::OrganizeFavorites(c.window, Favorites::Folder()); }},
      {QStringLiteral("Page Setup"),
       [](const C& c, P) { TPagePrinter::Of(c.window, &c.web).PageSetup(); }},
      {QStringLiteral("Print Setup"),
       [](const C& c, P) { TPagePrinter::Of(c.window, &c.web).PrintSetup(); }},
      {QStringLiteral("Properties"),
       [](const C& c, P) { BrowserDialogs::ShowProperties(c.window, &c.web); }},
      {QStringLiteral("Select all"),
       [](const C& c, P) { c.web.page()->triggerAction(QWebEnginePage::SelectAll); }},
      // A text size that is no whole number is dropped with the action's error.
      {QStringLiteral("Zoom"), [](const C& c, P p) { c.web.SetTextSize(StrToInt(p)); }},
  };
  return commands;
}

}  // namespace

bool RunMainWebCommand(TWebPanel& panel, const TDesignFolders& folders, const QString& lastTitle,
                       const QString& command, const QString& parameter) {
  // The commands every web view has, then those of the main one.
  if (RunBrowserCommand(*panel.Web, panel.window(), folders, command, parameter)) return true;
  const auto run = WebCommands().value(command);
  if (!run) return false;
  run(TWebCommandContext{panel, *panel.Web, panel.window(), lastTitle}, parameter);
  return true;
}
