#pragma once

#include <QWebEnginePage>

// The page of a browser control: reports every navigation before it starts,
// so that the design can cancel it or follow it.
class TWebPage : public QWebEnginePage {
  Q_OBJECT

 public:
  using QWebEnginePage::QWebEnginePage;

 signals:
  // frame is empty for the page itself and names a frame otherwise; a
  // receiver that sets cancel stops the navigation before any request.
  void BeforeNavigate2(const QUrl& url, const QString& frame, bool* cancel);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};
