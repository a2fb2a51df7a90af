#pragma once

#include <QString>

class TBHooks;
class TDesignHost;
class TEmbeddedWB;

// What a web view's browser reports, routed to the design by one set of
// rules for the main web view and every tool web view: through the view's
// own hooks to the window's labels, the buttons that go back and forward for
// the view, and the address boxes bound to its browser.

// What a web view passes along: its design name, its browser (null where
// there is no engine), its hooks and the texts it reported last.
struct TWebRoute {
  TDesignHost& host;
  const QString& name;
  const TEmbeddedWB* browser;
  TBHooks& hooks;
  QString& lastTitle;
  QString& lastStatusText;
};

// A new status text goes through the status hooks to every "Status" label,
// unless a silent hook caught it; a repeated text does nothing.
void RouteStatusText(const TWebRoute& route, const QString& text);
// A new title goes through the title hooks to every "Page Title" label.
void RouteTitle(const TWebRoute& route, const QString& title);
// Whether the view can go forward or back: the buttons whose action targets
// it by its exact name with that command are enabled or disabled.
void RouteCommandState(const TWebRoute& route, int command, bool enable);
// A navigation the browser is about to make goes through the URL hooks;
// true when they cancel it.
bool RouteNavigation(const TWebRoute& route, const QString& address);
// A page the browser has started to load, no hook having stopped it: the
// address boxes bound to that browser show its address.
void RouteAddress(const TDesignHost& host, const TEmbeddedWB* browser, const QString& address);
// The page moved within itself: the URL hooks hear of it, though they
// cannot stop it, and the address boxes follow.
void RouteSameDocument(const TWebRoute& route, const QString& address);
