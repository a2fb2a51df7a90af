#include "TBMainWeb.h"

#include "KUtilities.h"
#include "MainWebCommands.h"
#include "TAnchoring.h"
#include "TBHooks.h"
#include "TBMainDialog.h"
#include "TBitmap32.h"
#include "TDesignHost.h"
#include "TDesignLines.h"
#include "TEmbeddedWB.h"
#include "TWebPanel.h"
#include "UKelForm.h"
#include "ValueForms.h"

TBMainWeb::TBMainWeb(TDesignHost& owner) : TBKel(owner), Hooks(new TBHooks(owner)) {}

void TBMainWeb::ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) {
  ReadLines(lines, cursor, mode, QStringLiteral("Object=Hooks"), Hooks);
}

void TBMainWeb::ApplyLine(const QString& line, TReadMode) {
  const QString key = KeyOf(line);
  const QString value = ValueOf(line);
  if (key == QLatin1String("Top"))
    Top = StrToExtent(value);
  else if (key == QLatin1String("Left"))
    Left = StrToExtent(value);
  else if (key == QLatin1String("Width"))
    Width = StrToExtent(value);
  else if (key == QLatin1String("Height"))
    Height = StrToExtent(value);
  else if (key == QLatin1String("Startpage"))
    StartPage = value;
  else if (key == QLatin1String("UserAgent"))
    UserAgent = value;
  else if (key == QLatin1String("NewWindow"))
    NewWindow = value;
  else if (key == QLatin1String("Visible"))
    SetVisible(StrToBool(value));
  else if (key == QLatin1String("ScrollBars"))
    SetScrollBars(StrToBool(value));
  else if (key == QLatin1String("ZOrder"))
    SetZOrder(StrToInt(value));
}

void TBMainWeb::SetVisible(bool visible) {
  Visible = visible;
  if (TWebPanel* panel = Owner().WebPanel()) panel->setVisible(visible);
}

void TBMainWeb::SetScrollBars(bool on) {
  ScrollBars = on;
  if (Browser) Browser->SetScrollBars(on);
}

TPlaceholderValue TBMainWeb::PlaceholderProperty(const QString& property) const {
  if (property == QLatin1String("url") && Browser) return {Browser->LocationURL(), true};
  return {};
}

QString TBMainWeb::StartPageUrl() const {
  return ExpandParameter(StartPage);
}

void TBMainWeb::SetZOrder(int number) {
  if (Browser) Owner().Orderer.AddControl(Browser, number);
}

void TBMainWeb::PlaceWebPanel() {
  TKelForm* window = Owner().MainForm();
  TWebPanel* panel = Owner().WebPanel();
  if (!window || !panel) return;
  panel->setGeometry(PanelBounds(*window));
  TAnchoring::Of(window).Anchor(panel, TAnchors{true, true, true, true});
}

QRect TBMainWeb::PanelBounds(const QWidget& window) const {
  const TBitmap32* skin = GetMedia(MediaList, Owner().MainDialog->Bitmap);
  return QRect(Left, Top, std::max(ExtentSum(Width, window.width(), -skin->Width()), 0),
               std::max(ExtentSum(Height, window.height(), -skin->Height()), 0));
}

bool TBMainWeb::RunCommand(const QString& command, const QString& parameter) {
  TWebPanel* panel = Owner().WebPanel();
  return panel && RunMainWebCommand(*panel, LastTitle, command, parameter);
}
