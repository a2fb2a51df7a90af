#pragma once

#include <QList>
#include <QPointer>

#include "web/TEmbeddedWB.h"
#include "web/TNavigationHandler.h"

// Stands between a browser and the handler that answers it, and keeps what
// the browser asked: every navigation, and how many new windows. The answers
// stay the handler's.
class TNavigationSpy final : public TNavigationHandler {
 public:
  explicit TNavigationSpy(TEmbeddedWB& browser)
      : browser_(&browser), handler_(browser.NavigationHandler()) {
    browser.SetNavigationHandler(this);
  }
  ~TNavigationSpy() {
    if (browser_) browser_->SetNavigationHandler(handler_);
  }
  TNavigationSpy(const TNavigationSpy&) = delete;
  TNavigationSpy& operator=(const TNavigationSpy&) = delete;

  bool AcceptNavigation(const TNavigationRequest& request) override {
    Requests << request;
    return !handler_ || handler_->AcceptNavigation(request);
  }
  TWindowOpening CreateWindow(const TWindowRequest& request) override {
    ++Windows;
    return handler_ ? handler_->CreateWindow(request) : TWindowOpening();
  }
  void NavigationAsked() override {
    if (handler_) handler_->NavigationAsked();
  }
  void NavigationSent() override {
    if (handler_) handler_->NavigationSent();
  }

  QList<TNavigationRequest> Requests;
  int Windows = 0;

 private:
  QPointer<TEmbeddedWB> browser_;
  TNavigationHandler* handler_;
};
