#include "WebViewBrowsers.h"

#include <QTimer>
#include <utility>

#include "BrowserCommands.h"
#include "MainWebCommands.h"
#include "TBrowserEngine.h"
#include "TDesignHost.h"
#include "TEmbeddedWB.h"
#include "Trace.h"

template <class View>
TBrowserTie<View>::TBrowserTie(TDesignHost& owner, TEmbeddedWB& browser)
    : View(owner, &browser), browserAlive_(&browser) {
  browser.SetNavigationHandler(this);
  browser.SetLocalFolders(owner.Folders.LocalPageFolders());
  QObject::connect(&browser, &TEmbeddedWB::StatusTextChange, this, &TBrowserTie::StatusTextChange);
  QObject::connect(&browser, &TEmbeddedWB::titleChanged, this, &TBrowserTie::TitleChange);
  QObject::connect(&browser, &TEmbeddedWB::CommandStateChange, this,
                   &TBrowserTie::CommandStateChange);
  QObject::connect(&browser, &TEmbeddedWB::SameDocumentNavigation, this,
                   &TBrowserTie::SameDocumentNavigation);
  // A navigation that ends without a page of its own (a download, a load
  // stopped) leaves the page that is there: the address boxes show it again.
  QObject::connect(&browser, &TEmbeddedWB::loadFinished, this, [this](bool ok) {
    if (!ok) this->FollowAddress(this->Browser->LocationURL());
  });
}

template <class View>
TBrowserTie<View>::~TBrowserTie() {
  // A browser can outlive its view (a design read anew hands it to the next
  // one); until a view takes it again it asks nobody.
  if (browserAlive_ && this->Browser->NavigationHandler() == this)
    this->Browser->SetNavigationHandler(nullptr);
}

template <class View>
TPlaceholderValue TBrowserTie<View>::PlaceholderProperty(const QString& property) const {
  if (property == QLatin1String("url")) return {this->Browser->LocationURL(), true};
  return {};
}

template <class View>
void TBrowserTie<View>::OpenAddress(const QString& address) {
  this->Browser->Navigate(address);
}

template <class View>
int TBrowserTie<View>::Cause() const {
  return this->Browser->CauseStep();
}

template <class View>
void TBrowserTie<View>::ApplyScrollBars(bool on) {
  this->Browser->SetScrollBars(on);
}

template class TBrowserTie<TBMainWeb>;
template class TBrowserTie<TBToolWeb>;

TBMainWebBrowser::TBMainWebBrowser(TDesignHost& owner, TEmbeddedWB& browser, TWebPanel& panel)
    : TBrowserTie(owner, browser), panel_(panel) {
  connect(&browser, &TEmbeddedWB::FullScreen, this,
          [this](bool on) { Owner().PageFullScreen(on); });
  connect(&browser, &TEmbeddedWB::WindowSetGeometry, this,
          [this](const QRect& geometry) { Owner().PageGeometry(geometry); });
  connect(&browser, &TEmbeddedWB::WindowCloseRequested, this, [this] { Owner().PageClose(); });
}

QWidget* TBMainWebBrowser::StackedControl() const {
  return Browser;
}

bool TBMainWebBrowser::RunCommand(const QString& command, const QString& parameter) {
  if (RunMainWebCommand(panel_, Owner().Folders, LastTitle, command, parameter)) return true;
  return Browser->EngineStarted() &&
         EngineModule()->RunMainWebCommand(*Browser, Browser->window(), command);
}

bool TBMainWebBrowser::AcceptNavigation(const TNavigationRequest& request) {
  const QString address = request.url.toString();
  const bool cancel = UrlHooksCancel(address);
  // Only the page itself, and only when nothing stopped it.
  if (request.frame.isEmpty() && !cancel) FollowAddress(address);
  return !cancel;
}

TWindowOpening TBMainWebBrowser::CreateWindow(bool toolbar) {
  return Owner().PageWindow(toolbar);
}

TBToolWebBrowser::TBToolWebBrowser(TDesignHost& owner, TEmbeddedWB& browser)
    : TBrowserTie(owner, browser) {
  // The reload waits while nobody can see the page.
  connect(ReloadTimer, &QTimer::timeout, this, [this] {
    if (Browser->Seen())
      Browser->Refresh();
    else
      reloadDue_ = true;
  });
  connect(&browser, &TEmbeddedWB::SeenChanged, this, [this](bool seen) {
    if (seen && std::exchange(reloadDue_, false)) Browser->Refresh();
  });
}

QWidget* TBToolWebBrowser::Control() const {
  return Browser;
}

bool TBToolWebBrowser::RunCommand(const QString& command, const QString& parameter) {
  if (RunBrowserCommand(*Browser, Browser->window(), Owner().Folders, command, parameter))
    return true;
  return Browser->EngineStarted() &&
         EngineModule()->RunBrowserCommand(*Browser, Browser->window(), command);
}

void TBToolWebBrowser::NameBrowser(const QString& name) {
  Browser->SetBrowserName(name);
}

bool TBToolWebBrowser::AcceptNavigation(const TNavigationRequest& request) {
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

TWindowOpening TBToolWebBrowser::CreateWindow(bool) {
  // A page in a tool web view never opens a window (a click on a link into
  // a new window included): the request gets nothing.
  Trace("window-request", {{"browser", Name()}, {"kind", "new"}, {"outcome", "cancel"}});
  return {};
}
