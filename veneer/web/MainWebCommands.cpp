#include "web/MainWebCommands.h"

#include <QHash>
#include <functional>

#include "base/DesignErrors.h"
#include "base/ValueForms.h"
#include "web/BrowserCommands.h"
#include "web/FavoritesDialog.h"
#include "web/TEmbeddedWB.h"
#include "web/TFavorites.h"
#include "web/TWebPanel.h"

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
      {QStringLiteral("Favorites"), [](const C& c, P) { c.panel.ToggleFavorites(); }},
      {QStringLiteral("Navigate Silent"), [](const C& c, P p) { c.web.Navigate(p); }},
      {QStringLiteral("Organize Favorites"),
       [](const C& c, P) { OrganizeFavorites(c.window, Favorites::Folder()); }},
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
