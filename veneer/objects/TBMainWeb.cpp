#include "objects/TBMainWeb.h"

#include "base/TDesignLines.h"
#include "base/ValueForms.h"
#include "objects/PlaceKeys.h"
#include "objects/TBHooks.h"
#include "objects/TBMainDialog.h"
#include "objects/TDesignHost.h"
#include "skin/KUtilities.h"
#include "skin/TAnchoring.h"
#include "skin/TBitmap32.h"
#include "skin/UKelForm.h"
#include "web/MainWebCommands.h"
#include "web/TEmbeddedWB.h"
#include "web/TEngineSide.h"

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
namespace K = KeyType;
const TKeyRule kMainWebKeys[] = {
    Key<K::Text, &W::StartPage>("Startpage", "", "the page it opens first (placeholders expand)"),
    Key<K::Text, &W::UserAgent>("UserAgent", "",
                                "the browser's user agent; the file's last such line counts"),
    Key<K::Words<W::TNewWindow>, &W::SetNewWindow>(
        "NewWindow", "", "what a page's request for a window gets; else a plain window"),
    Key<K::Boolean, &W::SetVisible>("Visible", "1", "the browsing area is shown"),
    Key<K::Boolean, &W::SetScrollBars>("ScrollBars", "1", "pages show their scroll bars"),
    Key<K::Integer, ReadZOrderKey>("ZOrder", "", "its place in the stacking order"),
};
const TKeyTable* const kMainWebShared[] = {&kPlaceKeys<&W::Top, &W::Left>,
                                           &kSizeKeys<&W::Width, &W::Height>};

}  // namespace

const TKeyTable TBMainWeb::kKeys =
    WithSubRecord(KeyTable(kKind, kMainWebKeys, kMainWebShared), &TBHooks::kKeys);

void TBMainWeb::SetNewWindow(const QString& text, TNewWindow policy) {
  NewWindow = text;
  NewWindowPolicy = policy;
}

void TBMainWeb::SetVisible(bool visible) {
  Visible = visible;
  if (QWidget* panel = Owner().WebPanel()) panel->setVisible(visible);
}

void TBMainWeb::SetScrollBars(bool on) {
  ScrollBars = on;
  ApplyScrollBars(on);
}

QString TBMainWeb::StartPageUrl() const {
  // Expanded at each call, so a state placeholder gives the state of that moment.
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
  // With Width 600, a window 1000 wide and a skin 800 wide, the area is 800 wide. A window much
  // smaller than its skin would give a negative size, which becomes 0.
  return QRect(Left, Top, std::max(ExtentSum(Width, window.width(), -skin->Width()), 0),
               std::max(ExtentSum(Height, window.height(), -skin->Height()), 0));
}
