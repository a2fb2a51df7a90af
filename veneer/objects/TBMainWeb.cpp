#include "TBMainWeb.h"

#include "KUtilities.h"
#include "MainWebCommands.h"
#include "TAnchoring.h"
#include "TBHooks.h"
#include "TBMainDialog.h"
#include "TBitmap32.h"
#include "TBrowserEngine.h"
#include "TDesignHost.h"
#include "TDesignLines.h"
#include "TEmbeddedWB.h"
#include "UKelForm.h"
#include "ValueForms.h"

TBMainWeb::TBMainWeb(TDesignHost& owner, TEmbeddedWB* browser, TWebPanel* panel)
    : TBWebView(owner, browser), panel_(panel) {
  if (!browser) return;
  connect(browser, &TEmbeddedWB::FullScreen, this, [this](bool on) { Owner().PageFullScreen(on); });
  connect(browser, &TEmbeddedWB::WindowSetGeometry, this,
          [this](const QRect& geometry) { Owner().PageGeometry(geometry); });
  connect(browser, &TEmbeddedWB::WindowCloseRequested, this, [this] { Owner().PageClose(); });
}

QWidget* TBMainWeb::StackedControl() const {
  return Browser;
}

bool TBMainWeb::RunCommand(const QString& command, const QString& parameter) {
  if (!Browser || !panel_) return TBWebView::RunCommand(command, parameter);
  if (RunMainWebCommand(*panel_, Owner().Folders, LastTitle, command, parameter)) return true;
  return Browser->EngineStarted() &&
         EngineModule()->RunMainWebCommand(*Browser, Browser->window(), command);
}

bool TBMainWeb::GoesAhead(const TNavigationRequest& request, bool cancelled) {
  if (request.mainFrame && !cancelled) FollowAddress(request.url.toString());
  return !cancelled;
}

TWindowOpening TBMainWeb::CreateWindow(const TWindowRequest& request) {
  return Owner().PageWindow(request);
}

namespace {

using W = TBMainWeb;
using V = TValueType;

const char* const kNewWindowWords[] = {"Allow", "Cancel", "New Process", nullptr};

void ReadNewWindow(TBKel& object, const TKeyValue& value) {
  auto& web = static_cast<W&>(object);
  web.NewWindow = value.text;
  web.NewWindowPolicy = value.number < 0 ? W::TNewWindow::Plain : W::TNewWindow(value.number);
}

const TKeyRule kMainWebKeys[] = {
    {"Top", V::Extent, false, Store<&W::Top>},
    {"Left", V::Extent, false, Store<&W::Left>},
    {"Width", V::Extent, false, Store<&W::Width>},
    {"Height", V::Extent, false, Store<&W::Height>},
    {"Startpage", V::Text, false, Store<&W::StartPage>},
    {"UserAgent", V::Text, false, Store<&W::UserAgent>},
    {"NewWindow", V::Words, false, ReadNewWindow, kNewWindowWords},
    {"Visible", V::Boolean, false, Call<&W::SetVisible>},
    {"ScrollBars", V::Boolean, false, Call<&W::SetScrollBars>},
    {"ZOrder", V::Integer, false, ReadZOrderKey},
};

}  // namespace

const TKeyTable TBMainWeb::kKeys =
    WithSubRecord(KeyTable("Web", kMainWebKeys), TBHooks::kOpening, &TBHooks::kKeys);

void TBMainWeb::SetVisible(bool visible) {
  Visible = visible;
  if (QWidget* panel = Owner().WebPanel()) panel->setVisible(visible);
}

void TBMainWeb::SetScrollBars(bool on) {
  ScrollBars = on;
  ApplyScrollBars(on);
}

QString TBMainWeb::StartPageUrl() const {
  return ExpandParameter(StartPage);
}

void TBMainWeb::PlaceWebPanel() {
  TKelForm* window = Owner().MainForm();
  QWidget* panel = Owner().WebPanel();
  if (!window || !panel) return;
  panel->setGeometry(PanelBounds(*window));
  TAnchoring::Of(window).Anchor(panel, TAnchors{true, true, true, true});
}

QRect TBMainWeb::PanelBounds(const QWidget& window) const {
  const TBitmap32* skin = GetMedia(MediaList, Owner().MainDialog->Bitmap, Owner().Folders);
  return QRect(Left, Top, std::max(ExtentSum(Width, window.width(), -skin->Width()), 0),
               std::max(ExtentSum(Height, window.height(), -skin->Height()), 0));
}
