#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include "objects/TBKel.h"
#include "web/TNavigationHandler.h"

class QUrl;
class TBHooks;

// A web view of the design, the main one or a tool web view, and the
// handler of its browser control. What its browser asks and reports is
// routed here, by one set of rules for every view: through the view's own
// hooks to the window's labels, the buttons that go back and forward for the
// view, and the address boxes bound to its browser. Where the design has no
// engine (checking designs, tests) the view reads its record alone.
class TBWebView : public TBKel, protected TNavigationHandler {
  Q_OBJECT

 public:
  // browser: the view's browser control, or null where the design has no
  // engine.
  TBWebView(TDesignHost& owner, TEmbeddedWB* browser);
  ~TBWebView() override;

  // The address of the page the browser shows, for "<_name.url_>".
  TPlaceholderValue PlaceholderProperty(const QString& property) const override;
  void OpenAddress(const QString& address) override;

  TBKel* SubRecord() const override;
  // What the view's page said last, said again: a design read anew hears
  // the title and status text of the page it keeps.
  void RepeatPage(const QString& title, const QString& status);
  TEmbeddedWB* WebBrowser() const override { return Browser; }

  TBHooks* Hooks;
  // The texts the view accepted last, so that a repeated one does nothing.
  QString LastTitle;
  QString LastStatusText;
  TEmbeddedWB* const Browser;

 protected:
  // A navigation goes through the URL hooks, then by the view's kind
  // (GoesAhead); the view keeps the hook steps (see TNavigationCause) of what
  // the browser asks.
  bool AcceptNavigation(const TNavigationRequest& request) final;
  void NavigationAsked() final;
  void NavigationSent() final;
  // Whether a navigation that the URL hooks cancelled, or let through, goes ahead.
  virtual bool GoesAhead(const TNavigationRequest& request, bool cancelled) = 0;

  // A navigation the browser is about to make goes through the URL hooks;
  // true when they cancel it.
  bool UrlHooksCancel(const QString& address);
  // A page the browser has started to load, no hook having stopped it: the
  // address boxes bound to the browser show its address.
  void FollowAddress(const QString& address);

  // A new status text goes through the status hooks to every "Status"
  // label, unless a silent hook caught it; a repeated text does nothing.
  void StatusTextChange(const QString& text);
  // A new title goes through the title hooks to every "Page Title" label.
  void TitleChange(const QString& title);
  // Whether the view can go forward or back (a TCommandState):
  // the buttons whose action targets it by its exact name with that command
  // are enabled or disabled.
  void CommandStateChange(int command, bool enable);
  // The page moved within itself: the URL hooks hear of it, though they
  // cannot stop it, and the address boxes follow.
  void SameDocumentNavigation(const QUrl& url);

  // The hook step that led to what the browser reports now: inside a hook
  // action that action's step, while a navigation is being decided the step
  // it was started with, else the step of the page it shows.
  int Cause() const;
  // Pages show their scroll bars or not; nothing without a browser.
  void ApplyScrollBars(bool on);

 private:
  // Whether the browser is still there as the view goes: a design read anew
  // hands a tool web view's browser to the next one.
  QPointer<TEmbeddedWB> browserAlive_;
  // The step handed on by the last navigation the program started, until
  // the engine asks for it (or kPendingMs have passed).
  int pendingStep_ = 0;
  QElapsedTimer pendingSince_;
  static constexpr qint64 kPendingMs = 2000;
  int pageStep_ = 0;
  int requestStep_ = 0;
  bool deciding_ = false;
};
