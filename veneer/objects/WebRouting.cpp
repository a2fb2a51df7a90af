#include "WebRouting.h"

#include "TBAction.h"
#include "TBButton.h"
#include "TBEdit.h"
#include "TBHooks.h"
#include "TBLabel.h"
#include "TDesignHost.h"
#include "TEmbeddedWB.h"
#include "UKelFrame.h"

namespace {

void SetLabels(const TDesignHost& host, const QString& style, const QString& text) {
  host.ForEachObject<TBLabel>([&](TBLabel& label) {
    if (label.Style == style) label.SetCaption(text);
  });
}

}  // namespace

void RouteStatusText(const TWebRoute& route, const QString& text) {
  if (text == route.lastStatusText) return;
  route.lastStatusText = text;
  // A silent hook keeps the labels on the text they show.
  if (!route.hooks.FireStatusHooks(route.name, text))
    SetLabels(route.host, QStringLiteral("Status"), text);
}

void RouteTitle(const TWebRoute& route, const QString& title) {
  if (title == route.lastTitle) return;
  route.lastTitle = title;
  route.hooks.FireTitleHooks(route.name, title);
  SetLabels(route.host, QStringLiteral("Page Title"), title);
}

void RouteCommandState(const TWebRoute& route, int command, bool enable) {
  const QString which = command == TEmbeddedWB::CSC_NAVIGATEFORWARD ? QStringLiteral("Forward")
                        : command == TEmbeddedWB::CSC_NAVIGATEBACK  ? QStringLiteral("Back")
                                                                    : QString();
  if (which.isEmpty()) return;
  // The target is compared exactly: another spelling still reaches the view
  // when clicked, but does not follow its history.
  route.host.ForEachObject<TBButton>([&](TBButton& button) {
    if (button.Action->Target == route.name && button.Action->Command == which)
      button.Button->SetEnabled(enable);
  });
}

void RouteAddress(const TDesignHost& host, const TEmbeddedWB* browser, const QString& address) {
  host.ForEachObject<TBEdit>([&](TBEdit& edit) {
    if (edit.TargetBrowser == browser) edit.FollowAddress(address);
  });
}
