// The state switching of the main window: a state's records re-read on the
// objects they name, then the window's size from the state name.
#include <QWindow>

#include "base/Trace.h"
#include "design/DesignLoader.h"
#include "design/StateRequest.h"
#include "objects/TBState.h"
#include "shell/TKVBuilder.h"

void TKVBuilder::SetState(const QString& text) {
  EnterState(text, true);
}

void TKVBuilder::ChangeState(const QString& text) {
  EnterState(text, false);
}

void TKVBuilder::EnterState(const QString& text, bool setStateMode) {
  SetStateMode = setStateMode;
  const QString name = StateNameOf(text);
  const TBState* state = States.Find(name);
  Trace("state",
        {{"name", name}, {"how", setStateMode ? "set" : "change"}, {"found", state ? "1" : "0"}});
  if (state) {
    ApplyState(*state);
    CurrentState = name;
    TraceWindow();
  }
  if (const std::optional<QSize> size = StateSizeOf(text)) {
    resize(*size);  // the minimum size still holds
    TraceWindow();
  }
}

void TKVBuilder::ApplyState(const TBState& state) {
  Orderer.Clear();
  ApplyStateRecords(*this, state);
  Orderer.Apply();
  // Each moved control left a piece of the window to paint again: after a
  // state of many records Qt held hundreds of them, and cut each control
  // against all of them as it painted. The whole window is one rectangle.
  // A window not on screen yet is painted whole when it comes.
  const QWindow* shown = windowHandle();
  if (state.Lines().Count() > 0 && shown && shown->isExposed()) update();
}
