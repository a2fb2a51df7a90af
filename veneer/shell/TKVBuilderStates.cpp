// The state switching of the main window: a state's records re-read on the
// objects they name, then the window's size from the state name.
#include <optional>

#include "DesignErrors.h"
#include "DesignLoader.h"
#include "TBState.h"
#include "TKVBuilder.h"
#include "Trace.h"
#include "ValueForms.h"

namespace {

// The number after a state name, or nothing when it is not one.
std::optional<int> SizePart(const QString& text) {
  try {
    return StrToInt(text);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

}  // namespace

void TKVBuilder::SetState(const QString& text) {
  EnterState(text, true);
}

void TKVBuilder::ChangeState(const QString& text) {
  EnterState(text, false);
}

void TKVBuilder::EnterState(const QString& text, bool setStateMode) {
  SetStateMode = setStateMode;
  const qsizetype comma = text.indexOf(QLatin1Char(','));
  if (comma < 0) {
    const TBState* state = States.Find(text);
    Trace("state",
          {{"name", text}, {"how", setStateMode ? "set" : "change"}, {"found", state ? "1" : "0"}});
    if (!state) return;
    ApplyState(*state);
    CurrentState = text;
    TraceWindow();
    return;
  }
  EnterState(text.left(comma), setStateMode);
  const QString rest = text.mid(comma + 1, 1000);
  const qsizetype second = rest.indexOf(QLatin1Char(','));
  if (second < 0) return;  // a width alone is no size
  const std::optional<int> w = SizePart(rest.left(second));
  const std::optional<int> h = SizePart(rest.mid(second + 1));
  if (!w || !h || *w <= 0 || *h <= 0) return;
  resize(ExtentSum(*w), ExtentSum(*h));  // the minimum size still holds
  TraceWindow();
}

void TKVBuilder::ApplyState(const TBState& state) {
  Orderer.Clear();
  ApplyStateRecords(*this, state);
  Orderer.Apply();
}
