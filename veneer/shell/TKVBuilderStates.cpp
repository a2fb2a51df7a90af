// The state application of the main window: re-reading a state's records on
// the objects they name, then bringing the window and those objects up to
// date.
#include <optional>

#include "DesignErrors.h"
#include "KUtilities.h"
#include "TBButton.h"
#include "TBEdit.h"
#include "TBLabel.h"
#include "TBMainDialog.h"
#include "TBMainWeb.h"
#include "TBPanel.h"
#include "TBState.h"
#include "TBToolWeb.h"
#include "TKVBuilder.h"
#include "Trace.h"
#include "UKelFrame.h"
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

// A record of a named kind names its object on the line after its opening.
template <class T>
T* NamedObject(const TDesignHost& host, const TDesignLines& lines, int cursor) {
  return qobject_cast<T*>(host.FindObject(ValueOf(lines.Line(cursor + 1))));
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
  resize(*w, *h);  // the minimum size still holds
  TraceWindow();
}

void TKVBuilder::ApplyState(const TBState& state) {
  Orderer.Clear();
  const TDesignLines& lines = state.Lines();
  int cursor = 0;
  int recordStart = 0;
  try {
    for (; cursor < lines.Count(); ++cursor) {
      recordStart = cursor;
      const QString line = lines.Line(cursor);
      if (KeyOf(line) != QLatin1String("Object")) continue;
      const QString kind = ValueOf(line);
      if (kind == QLatin1String("MainDialog")) {
        MainDialog->ReadRecord(lines, cursor, kModeState);
        ApplyMainDialogSkin();
      } else if (kind == QLatin1String("Web")) {
        MainWeb->ReadRecord(lines, cursor, kModeState);
        MainWeb->PlaceWebPanel();
      } else if (kind == QLatin1String("Panel")) {
        if (auto* panel = NamedObject<TBPanel>(*this, lines, cursor))
          panel->ReadRecord(lines, cursor, kModeState);
      } else if (kind == QLatin1String("Toolweb")) {
        if (auto* view = NamedObject<TBToolWeb>(*this, lines, cursor))
          view->ReadRecord(lines, cursor, kModeState);
      } else if (kind == QLatin1String("Button")) {
        if (auto* button = NamedObject<TBButton>(*this, lines, cursor)) {
          button->ReadRecord(lines, cursor, kModeState);
          ApplyButtonSkin(*button);
        }
      } else if (kind == QLatin1String("Label")) {
        if (auto* label = NamedObject<TBLabel>(*this, lines, cursor))
          label->ReadRecord(lines, cursor, kModeState);
      } else if (kind == QLatin1String("Edit")) {
        if (auto* edit = NamedObject<TBEdit>(*this, lines, cursor))
          edit->ReadRecord(lines, cursor, kModeState);
      }
    }
  } catch (const EConvertError& e) {
    throw EDesignError(QStringLiteral("Config.KEL"), state.FirstLine + cursor,
                       QStringLiteral("in state %1: %2").arg(state.Name(), e.Reason()));
  } catch (const EListError&) {
    throw EDesignError(
        QStringLiteral("Config.KEL"), state.FirstLine + recordStart,
        QStringLiteral("in state %1: the %2 record that opens here has no closing \"end\" line")
            .arg(state.Name(), ValueOf(lines.Line(recordStart))));
  }
  Orderer.Apply();
}

void TKVBuilder::ApplyMainDialogSkin() {
  Graphic->SetTransparency(trColorKey);
  SetRegionThreshold(100);
  SetShape(skAlpha);
  Graphic->SliceRect = TRect{MainDialog->InnerLeft, MainDialog->InnerTop, MainDialog->InnerRight,
                             MainDialog->InnerBottom};
  Graphic->SetFileName(MainDialog->Bitmap);
  // The window shrinks no further than a stretchable middle of 2 pixels.
  const TBitmap32* skin = GetMedia(MediaList, MainDialog->Bitmap);
  setMinimumSize(std::max(skin->Width() - MainDialog->InnerRight + MainDialog->InnerLeft + 2, 0),
                 std::max(skin->Height() - MainDialog->InnerBottom + MainDialog->InnerTop + 2, 0));
}

void TKVBuilder::ApplyButtonSkin(TBButton& button) {
  TKelButton* image = button.Button;
  image->Graphic->SetTransparency(trColorKey);
  image->SetRegionThreshold(100);
  image->SetShape(skAlpha);
  image->SetEnabled(true);
  image->update();
  button.PlaceButton();
}
