#pragma once

#include <QString>

#include "TBKel.h"

class QUrl;
class TBHooks;

// A web view of the design, the main one or a tool web view. What its
// browser reports is routed here, by one set of rules for every view:
// through the view's own hooks to the window's labels, the buttons that go
// back and forward for the view, and the address boxes bound to its browser.
// The view reads its record without the engine; the browser puts a
// subclass in its place that ties the view to its browser control.
class TBWebView : public TBKel {
  Q_OBJECT

 public:
  // browser: the view's browser control, or null where the design has no
  // engine.
  TBWebView(TDesignHost& owner, TEmbeddedWB* browser);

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

  // The hook step that the browser's event follows from; without a browser
  // the step of the hook action running now.
  virtual int Cause() const;
  // Pages show their scroll bars or not; nothing without a browser.
  virtual void ApplyScrollBars(bool /*on*/) {}
};
