// What the main window's browser reports, routed to the design: status and
// title to the labels that show them, the state of back and forward to the
// buttons that go there, and every page it starts to load to the address
// boxes bound to it.
#include "TBHooks.h"
#include "TBMainWeb.h"
#include "TEmbeddedWB.h"
#include "TKVBuilder.h"
#include "WebRouting.h"

namespace {

TWebRoute RouteOf(TKVBuilder& window) {
  TBMainWeb& web = *window.MainWeb;
  return {window, web.Name(), window.Web, *web.Hooks, web.LastTitle, web.LastStatusText};
}

}  // namespace

void TKVBuilder::ConnectWeb() {
  connect(Web, &TEmbeddedWB::CommandStateChange, this, &TKVBuilder::WebCommandStateChange);
  connect(Web, &TEmbeddedWB::StatusTextChange, this, &TKVBuilder::WebStatusTextChange);
  connect(Web, &QWebEngineView::titleChanged, this, &TKVBuilder::WebTitleChange);
  Web->SetNavigationHandler(this);
  connect(Web, &TEmbeddedWB::SameDocumentNavigation, this,
          [this](const QUrl& url) { RouteSameDocument(RouteOf(*this), url.toString()); });
  connect(Web, &TEmbeddedWB::FullScreen, this, &TKVBuilder::WebFullScreen);
  connect(Web, &TEmbeddedWB::WindowSetGeometry, this, &TKVBuilder::WebWindowSetGeometry);
}

void TKVBuilder::WebCommandStateChange(int command, bool enable) {
  RouteCommandState(RouteOf(*this), command, enable);
}

void TKVBuilder::WebStatusTextChange(const QString& text) {
  RouteStatusText(RouteOf(*this), text);
}

void TKVBuilder::WebTitleChange(const QString& text) {
  RouteTitle(RouteOf(*this), text);
}

bool TKVBuilder::AcceptNavigation(const TNavigationRequest& request) {
  const QString address = request.url.toString();
  const bool cancel = RouteNavigation(RouteOf(*this), address);
  // Only the page itself, and only when nothing stopped it.
  if (request.frame.isEmpty() && !cancel) RouteAddress(*this, Web, address);
  return !cancel;
}
