#include "ExecuteAction.h"

#include <QHash>
#include <functional>

#include "MainWebCommands.h"
#include "TBAction.h"
#include "TBEdit.h"
#include "TBMainDialog.h"
#include "TBPanel.h"
#include "TBToolWeb.h"
#include "TDesignHost.h"
#include "TKVBuilder.h"
#include "Trace.h"

namespace {

using TDialogCommand = std::function<void(TBMainDialog&, const QString& parameter)>;

// Commands of the main dialog; the parameter comes expanded.
const QHash<QString, TDialogCommand>& DialogCommands() {
  static const QHash<QString, TDialogCommand> commands = {
      {QStringLiteral("Change State"),
       [](TBMainDialog& d, const QString& p) { d.ChangeStateByName(p); }},
      {QStringLiteral("Exec Program"), [](TBMainDialog& d, const QString& p) { d.ExecProgram(p); }},
      {QStringLiteral("Exit"), [](TBMainDialog& d, const QString&) { d.CloseWindow(); }},
      {QStringLiteral("Maximize"), [](TBMainDialog& d, const QString&) { d.ToggleMaximize(); }},
      {QStringLiteral("Minimize"),
       [](TBMainDialog& d, const QString&) { d.MinimizeApplication(); }},
      {QStringLiteral("Move"), [](TBMainDialog& d, const QString&) { d.StartMove(); }},
      {QStringLiteral("Resize"), [](TBMainDialog& d, const QString&) { d.StartResize(); }},
      {QStringLiteral("Set State"), [](TBMainDialog& d, const QString& p) { d.SetStateByName(p); }},
      {QStringLiteral("Show Addressbook"),
       [](TBMainDialog& d, const QString&) { d.ShowAddressBook(); }},
      {QStringLiteral("Show Calendar"),
       [](TBMainDialog& d, const QString&) { d.ShowClient(QStringLiteral("Calendar")); }},
      {QStringLiteral("Show Internet Call"),
       [](TBMainDialog& d, const QString&) { d.ShowClient(QStringLiteral("Internet Call")); }},
      {QStringLiteral("Show Mail Client"),
       [](TBMainDialog& d, const QString&) { d.ShowClient(QStringLiteral("Mail")); }},
      {QStringLiteral("Show News Client"),
       [](TBMainDialog& d, const QString&) { d.ShowClient(QStringLiteral("News")); }},
  };
  return commands;
}

void Dispatch(const TBAction& action, const QString& parameter) {
  TDesignHost& host = action.Owner();
  if (action.Target == QLatin1String("Main Dialog")) {
    if (const auto command = DialogCommands().value(action.Command)) {
      command(*host.MainDialog, parameter);
      return;
    }
  }
  if (action.Target == QLatin1String("Main Web")) {
    auto* window = qobject_cast<TKVBuilder*>(action.parent());
    if (window && RunMainWebCommand(*window, action.Command, parameter)) return;
  }
  // Tool web views, panels and address edits by name, in this order of
  // kinds; any other object has no commands.
  TBKel* object = host.FindObject(action.Target);
  if (qobject_cast<TBToolWeb*>(object) || qobject_cast<TBPanel*>(object) ||
      qobject_cast<TBEdit*>(object))
    object->RunCommand(action.Command, parameter);
}

}  // namespace

void ExecuteAction(const TBAction& action) {
  if (action.Target.isEmpty()) return;
  // The parameter takes the values its placeholders have now.
  const QString parameter = action.ExpandParameter(action.Parameter);
  Trace("action",
        {{"target", action.Target}, {"command", action.Command}, {"parameter", parameter}});
  try {
    Dispatch(action, parameter);
  } catch (...) {
    // An action that fails ends quietly; the next one runs as usual.
  }
}
