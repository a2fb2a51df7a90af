#pragma once

#include <QPointer>

#include "TBMainWeb.h"
#include "TBToolWeb.h"
#include "TNavigationHandler.h"

class TWebPanel;

// A web view of the design tied to its browser control, as the browser makes
// it: the view answers what the browser asks and hears what it reports, and
// what its record gives the browser (scroll bars, addresses) reaches it.
template <class View>
class TBrowserTie : public View, protected TNavigationHandler {
 public:
  TBrowserTie(TDesignHost& owner, TEmbeddedWB& browser);
  ~TBrowserTie() override;

  // The address of the page the browser shows, for "<_name.url_>".
  TPlaceholderValue PlaceholderProperty(const QString& property) const override;
  void OpenAddress(const QString& address) override;

 protected:
  int Cause() const override;
  void ApplyScrollBars(bool on) override;

 private:
  // Whether the browser is still there as the view goes.
  QPointer<TEmbeddedWB> browserAlive_;
};

// The main web view on the window's browser control and browsing area.
class TBMainWebBrowser : public TBrowserTie<TBMainWeb> {
 public:
  TBMainWebBrowser(TDesignHost& owner, TEmbeddedWB& browser, TWebPanel& panel);

  // The browser control; it is no control of a design name but "Main Web".
  QWidget* StackedControl() const override;
  bool RunCommand(const QString& command, const QString& parameter) override;

 private:
  // A navigation goes through the URL hooks, and the address boxes follow
  // the page itself.
  bool AcceptNavigation(const TNavigationRequest& request) override;
  // A new window by the new-window policy, which the window applies.
  TWindowOpening CreateWindow(bool toolbar) override;

  TWebPanel& panel_;
};

// A tool web view on a browser control of its own.
class TBToolWebBrowser : public TBrowserTie<TBToolWeb> {
 public:
  TBToolWebBrowser(TDesignHost& owner, TEmbeddedWB& browser);

  QWidget* Control() const override;
  bool RunCommand(const QString& command, const QString& parameter) override;

 protected:
  void NameBrowser(const QString& name) override;

 private:
  bool AcceptNavigation(const TNavigationRequest& request) override;
  TWindowOpening CreateWindow(bool toolbar) override;

  // A reload that came while the page could not be seen, made once it is.
  bool reloadDue_ = false;
};
