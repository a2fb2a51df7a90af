#include "TBToolWeb.h"

#include <QTimer>
#include <algorithm>
#include <climits>

#include "BrowserCommands.h"
#include "DesignControls.h"
#include "TAnchoring.h"
#include "TBHooks.h"
#include "TBMainWeb.h"
#include "TDesignHost.h"
#include "TDesignLines.h"
#include "TEmbeddedWB.h"
#include "Trace.h"
#include "UKelForm.h"

TBToolWeb::TBToolWeb(TDesignHost& owner)
    : TBWebView(owner, owner.CreateBrowser()), ReloadTimer(new QTimer(this)) {
  connect(ReloadTimer, &QTimer::timeout, this, [this] {
    if (Browser) Browser->Refresh();
  });
}

namespace {

using T = TBToolWeb;
using V = TValueType;
const TKeyRule kToolWebKeys[] = {
    {"Name", V::Text, true, Call<&T::SetNameAtLoad>},
    {"Parent", V::Text, true, Call<&T::SetParentByName>},
    {"Top", V::Extent, false, Store<&T::Top>},
    {"Left", V::Extent, false, Store<&T::Left>},
    {"Width", V::Extent, false, Store<&T::Width>},
    {"Height", V::Extent, false, Store<&T::Height>},
    {"Startpage", V::Text, false, Store<&T::StartPage>},
    {"Reload", V::Integer, false, Call<&T::SetReload>},
    {"ZOrder", V::Integer, false, ReadZOrderKey},
    {"Forward", V::Boolean, false, Store<&T::Forward>},
    {"Alignment", V::Anchors, false, StoreAlignment<&T::Alignment, &T::Anchors>},
    {"Visible", V::Boolean, false, Call<&T::SetVisible>},
    {"ScrollBars", V::Boolean, false, Call<&T::SetScrollBars>},
};

}  // namespace

const TKeyTable TBToolWeb::kKeys =
    WithSubRecord(KeyTable("Toolweb", kToolWebKeys), TBHooks::kOpening, &TBHooks::kKeys);

void TBToolWeb::SetNameAtLoad(const QString& name) {
  RegisterName(name);
  if (Browser) Browser->SetBrowserName(name);
}

void TBToolWeb::SetParentByName(const QString& name) {
  ParentName = name;
  if (!Browser) return;
  // A name that gives no control leaves the browser where nobody sees it.
  QWidget* parent = Owner().FindControl(name);
  if (!parent || parent == Browser) return;
  Browser->setParent(parent);
  Browser->setVisible(Visible);  // a new parent hides a widget until it is shown again
}

void TBToolWeb::SetReload(int seconds) {
  if (seconds <= 0) {
    ReloadTimer->stop();
    return;
  }
  ReloadTimer->start(std::min(seconds, INT_MAX / 1000) * 1000);
}

void TBToolWeb::SetVisible(bool visible) {
  Visible = visible;
  if (Browser) Browser->setVisible(visible);
}

void TBToolWeb::SetScrollBars(bool on) {
  ScrollBars = on;
  if (Browser) Browser->SetScrollBars(on);
}

QWidget* TBToolWeb::Control() const {
  return Browser;
}

QString TBToolWeb::StartPageUrl() const {
  return ExpandParameter(StartPage);
}

void TBToolWeb::StateRecordRead() {
  if (!Browser) return;
  QWidget* parent = Browser->parentWidget();
  if (!parent || parent == Owner().ControlHolder()) return;
  Browser->setGeometry(BoundsOn(parent));
  // From here on the browser keeps its distances as its parent changes size.
  TAnchoring::Of(parent).Anchor(Browser, Anchors);
}

QRect TBToolWeb::BoundsOn(const QWidget* parent) const {
  if (parent && parent == Owner().MainForm())
    return PlaceBothAxes(Owner(), Anchors, {Left, Top, Width, Height});
  return QRect(Left, Top, std::max(Width, 0), std::max(Height, 0));
}

bool TBToolWeb::RunCommand(const QString& command, const QString& parameter) {
  return Browser &&
         RunBrowserCommand(*Browser, Browser->window(), Owner().Folders, command, parameter);
}

bool TBToolWeb::AcceptNavigation(const TNavigationRequest& request) {
  const QString address = request.url.toString();
  bool cancel = UrlHooksCancel(address);
  // A frame's navigation stays in the view; so do the start page and what
  // the view's own scripts or the design open in it.
  if (!request.frame.isEmpty() || cancel) return !cancel;
  TEmbeddedWB* main = Owner().MainWeb ? Owner().MainWeb->Browser : nullptr;
  if (Forward && !SkipForward && request.byUser && main) {
    Trace("forward", {{"browser", Name()}, {"url", address}});
    cancel = true;
    main->Navigate(request.url);
  }
  SkipForward = false;
  if (!cancel) FollowAddress(address);
  return !cancel;
}

QWebEnginePage* TBToolWeb::CreateWindow(bool) {
  // A page in a tool web view never opens a window (a click on a link into
  // a new window included): the request gets nothing.
  Trace("window-request", {{"browser", Name()}, {"kind", "new"}, {"outcome", "cancel"}});
  return nullptr;
}
