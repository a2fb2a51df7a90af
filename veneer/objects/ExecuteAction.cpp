#include "objects/ExecuteAction.h"

#include "base/DesignErrors.h"
#include "base/Trace.h"
#include "objects/TBAction.h"
#include "objects/TBMainDialog.h"
#include "objects/TBMainWeb.h"
#include "objects/TDesignHost.h"

namespace {

// The object that takes an action's command. The main dialog and the main
// web view answer to their exact names only; every other object by its name
// in the object list, and it runs the command if its kind has it.
TBKel* CommandTarget(const TDesignHost& host, const QString& target) {
  if (target == kMainDialogName) return host.MainDialog;
  if (target == kMainWebName) return host.MainWeb;
  TBKel* object = host.FindObject(target);
  return object == host.MainDialog || object == host.MainWeb ? nullptr : object;
}

}  // namespace

void ExecuteAction(const TBAction& action) {
  if (action.Target.isEmpty()) return;
  // The parameter takes the values its placeholders have now.
  const QString parameter = action.ExpandParameter(action.Parameter);
  Trace("action",
        {{"target", action.Target}, {"command", action.Command}, {"parameter", parameter}});
  try {
    if (TBKel* object = CommandTarget(action.Owner(), action.Target))
      object->RunCommand(action.Command, parameter);
  } catch (const EDesignError& error) {
    // An action that fails ends quietly; the next one runs as usual.
    TraceError("action", error.Message(), error.Line());
  } catch (const std::exception& error) {
    TraceError("action", QString::fromUtf8(error.what()));
  }
}
