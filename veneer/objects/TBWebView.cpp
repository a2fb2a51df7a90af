#include "objects/TBWebView.h"

#include <QUrl>

#include "base/Trace.h"
#include "objects/TBAction.h"
#include "objects/TBButton.h"
#include "objects/TBEdit.h"
#include "objects/TBHooks.h"
#include "objects/TBLabel.h"
#include "objects/TDesignHost.h"
#include "skin/UKelFrame.h"
#include "web/CommandStates.h"
#include "web/TEmbeddedWB.h"
#include "web/TNavigationCause.h"

TBWebView::TBWebView(TDesignHost& owner, TEmbeddedWB* browser)
    : TBKel(owner), Hooks(new TBHooks(owner)), Browser(browser), browserAlive_(browser) {
  if (!browser) return;
  browser->SetNavigationHandler(this);
  browser->SetLocalFolders(owner.Folders.LocalPageFolders());
  connect(browser, &TEmbeddedWB::StatusTextChange, this, &TBWebView::StatusTextChange);
  connect(browser, &TEmbeddedWB::titleChanged, this, &TBWebView::TitleChange);
  connect(browser, &TEmbeddedWB::CommandStateChange, this, &TBWebView::CommandStateChange);
  connect(browser, &TEmbeddedWB::SameDocumentNavigation, this, &TBWebView::SameDocumentNavigation);
  // A navigation that ends without a page of its own (a download, a load
  // stopped) leaves the page that is there: the address boxes show it again.
  connect(browser, &TEmbeddedWB::loadFinished, this, [this](bool ok) {
    if (!ok) FollowAddress(Browser->LocationURL());
  });
}

TBWebView::~TBWebView() {
  // Until a view takes it again, a browser that outlives its view asks nobody.
  if (browserAlive_ && Browser->NavigationHandler() == this) Browser->SetNavigationHandler(nullptr);
}

TBKel* TBWebView::SubRecord() const {
  return Hooks;
}

TPlaceholderValue TBWebView::PlaceholderProperty(const QString& property) const {
  if (Browser && property == QLatin1String("url")) return {Browser->LocationURL(), true};
  return TBKel::PlaceholderProperty(property);
}

void TBWebView::OpenAddress(const QString& address) {
  if (Browser) Browser->Navigate(address);
}

void TBWebView::ApplyScrollBars(bool on) {
  if (Browser) Browser->SetScrollBars(on);
}

void TBWebView::NavigationAsked() {
  pendingStep_ = TNavigationCause::Acting();
  pendingSince_.start();
}

void TBWebView::NavigationSent() {
  // The step handed on when the page was asked for holds from now.
  pendingSince_.start();
}

bool TBWebView::AcceptNavigation(const TNavigationRequest& request) {
  const bool handedOn = pendingSince_.isValid() && pendingSince_.elapsed() <= kPendingMs;
  const int step = request.mainFrame && handedOn ? pendingStep_ : 0;
  if (request.mainFrame) pendingSince_.invalidate();
  // A reload shows the page that is already there again: no page to report.
  if (request.kind == TNavigationRequest::TKind::Reload) {
    if (request.mainFrame) pageStep_ = step;
    return true;
  }
  requestStep_ = step;
  deciding_ = true;
  const bool accepted = GoesAhead(request, UrlHooksCancel(request.url.toString()));
  deciding_ = false;
  if (request.mainFrame && accepted) pageStep_ = step;
  return accepted;
}

int TBWebView::Cause() const {
  if (TNavigationCause::Acting() > 0) return TNavigationCause::Acting();
  return deciding_ ? requestStep_ : pageStep_;
}

// The answer starts as false, so a navigation goes ahead unless a hook sets it.
bool TBWebView::UrlHooksCancel(const QString& address) {
  bool cancel = false;
  Hooks->FireUrlHooks(Name(), Cause(), address, cancel);
  return cancel;
}

void TBWebView::FollowAddress(const QString& address) {
  Owner().ForEachObject<TBEdit>([&](TBEdit& edit) {
    // Boxes are matched by the browser they are bound to, not by the view's name.
    if (edit.TargetBrowser == Browser) edit.FollowAddress(address);
  });
}

// The page has already moved when this is called, so a cancel is only traced and the address boxes
// follow either way.
void TBWebView::SameDocumentNavigation(const QUrl& url) {
  const QString address = url.toString();
  if (UrlHooksCancel(address))
    TraceError("hook", QStringLiteral("%1 moved within its page to %2; a hook asked to cancel "
                                      "that, which the engine does not allow")
                           .arg(Name(), address));
  FollowAddress(address);
}

void TBWebView::RepeatPage(const QString& title, const QString& status) {
  if (!title.isEmpty()) TitleChange(title);
  if (!status.isEmpty()) StatusTextChange(status);
}

void TBWebView::StatusTextChange(const QString& text) {
  if (text == LastStatusText) return;
  LastStatusText = text;
  // A silent hook keeps the labels on the text they show.
  if (Hooks->FireStatusHooks(Name(), Cause(), text)) return;
  Owner().ForEachObject<TBLabel>([&text](TBLabel& label) {
    if (label.Shows == TBLabel::TShows::Status) label.ShowPageText(text);
  });
}

void TBWebView::TitleChange(const QString& title) {
  if (title == LastTitle) return;
  LastTitle = title;
  Hooks->FireTitleHooks(Name(), Cause(), title);
  Owner().ForEachObject<TBLabel>([&title](TBLabel& label) {
    if (label.Shows == TBLabel::TShows::PageTitle) label.ShowPageText(title);
  });
}

void TBWebView::CommandStateChange(int command, bool enable) {
  using TStep = TBButton::THistoryStep;
  const TStep which = command == CSC_NAVIGATEFORWARD ? TStep::Forward
                      : command == CSC_NAVIGATEBACK  ? TStep::Back
                                                     : TStep::None;
  // Other commands say nothing about history and must leave the buttons as they are.
  if (which == TStep::None) return;
  // The target is compared exactly: another spelling still reaches the view
  // when clicked, but does not follow its history.
  Owner().ForEachObject<TBButton>([&](TBButton& button) {
    if (button.HistoryStep == which && button.Action->Target == Name())
      button.Button->SetEnabled(enable);
  });
}
