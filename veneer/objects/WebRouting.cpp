/*
 * Routes a browser's reports through free functions that work on a TWebRoute, which lends them the
 * view's name, hooks, browser and last texts. Each report meets the hooks before any control
 * changes, except that command states and plain addresses go straight to the buttons and address
 * boxes. The functions keep no state of their own: what must last between calls is written back
 * through the route's references, so these have to outlive the call.
 */
#include "WebRouting.h"

#include "TBAction.h"
#include "TBButton.h"
#include "TBEdit.h"
#include "TBHooks.h"
#include "TBLabel.h"
#include "TDesignHost.h"
#include "TEmbeddedWB.h"
#include "TNavigationCause.h"
#include "Trace.h"
#include "UKelFrame.h"

namespace {

// Only labels of the given kind change; one that shows status text is not touched by a title.
void SetLabels(const TDesignHost& host, TBLabel::TShows shows, const QString& text) {
  host.ForEachObject<TBLabel>([&](TBLabel& label) {
    if (label.Shows == shows) label.ShowPageText(text);
  });
}

// The hook step that the browser's event follows from.
int CauseOf(const TWebRoute& route) {
  // With no browser to ask, the step acting at this moment stands in.
  return route.browser ? route.browser->CauseStep() : TNavigationCause::Acting();
}

}  // namespace

// Returns the hooks' verdict only; stopping the navigation is up to the caller.
bool RouteNavigation(const TWebRoute& route, const QString& address) {
  bool cancel = false;
  route.hooks.FireUrlHooks(route.name, CauseOf(route), address, cancel);
  return cancel;
}

// Uses the same URL hooks as a real navigation, but their verdict cannot undo a move already made,
// so it is traced and the address is routed regardless.
void RouteSameDocument(const TWebRoute& route, const QString& address) {
  if (RouteNavigation(route, address))
    TraceError("hook", QStringLiteral("%1 moved within its page to %2; a hook asked to cancel "
                                      "that, which the engine does not allow")
                           .arg(route.name, address));
  RouteAddress(route.host, route.browser, address);
}

void RouteStatusText(const TWebRoute& route, const QString& text) {
  if (text == route.lastStatusText) return;
  // The route is const, but this member is a reference, so the text lands in the string the caller
  // lent. Writing it before the hooks fire makes a repeat during them stop above.
  route.lastStatusText = text;
  // A silent hook keeps the labels on the text they show.
  if (!route.hooks.FireStatusHooks(route.name, CauseOf(route), text))
    SetLabels(route.host, TBLabel::TShows::Status, text);
}

void RouteTitle(const TWebRoute& route, const QString& title) {
  if (title == route.lastTitle) return;
  route.lastTitle = title;
  // Hooks hear of the title before the labels show it, and have no say in whether they do.
  route.hooks.FireTitleHooks(route.name, CauseOf(route), title);
  SetLabels(route.host, TBLabel::TShows::PageTitle, title);
}

void RouteCommandState(const TWebRoute& route, int command, bool enable) {
  using TStep = TBButton::THistoryStep;
  const TStep which = command == TEmbeddedWB::CSC_NAVIGATEFORWARD ? TStep::Forward
                      : command == TEmbeddedWB::CSC_NAVIGATEBACK  ? TStep::Back
                                                                  : TStep::None;
  // Any command but forward and back ends here; otherwise it would match buttons that have no
  // history step.
  if (which == TStep::None) return;
  // The target is compared exactly: another spelling still reaches the view
  // when clicked, but does not follow its history.
  route.host.ForEachObject<TBButton>([&](TBButton& button) {
    if (button.HistoryStep == which && button.Action->Target == route.name)
      button.Button->SetEnabled(enable);
  });
}

void RouteAddress(const TDesignHost& host, const TEmbeddedWB* browser, const QString& address) {
  host.ForEachObject<TBEdit>([&](TBEdit& edit) {
    // Compares pointers, so boxes bound to another view's browser keep their address.
    if (edit.TargetBrowser == browser) edit.FollowAddress(address);
  });
}
