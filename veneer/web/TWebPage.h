#pragma once

#include <QWebEnginePage>

// The page of a browser control: reports every navigation request before it
// starts (so that the design can cancel or follow it), its requests for new
// windows, and its script errors, which are shown nowhere.
class TWebPage : public QWebEnginePage {
  Q_OBJECT

 public:
  using QWebEnginePage::QWebEnginePage;

 signals:
  // A navigation of the page itself or of one of its frames is about to
  // start; a receiver that sets cancel stops it before any request.
  void NavigationRequested(const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame,
                           bool* cancel);
  // The page asks for a new window; a receiver puts the page that is to
  // receive it in *page, or leaves it null to refuse. toolbar is false for a
  // window a script opened with window features (a pop-up).
  void NewWindow2(QWebEnginePage** page, bool toolbar);
  void ScriptError(int line, const QString& message, const QString& source);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                int line, const QString& source) override;
};

// A page that only catches the first address a new window is sent to, then
// goes: for a page that is to open elsewhere.
class TAddressCatcher : public QWebEnginePage {
  Q_OBJECT

 public:
  explicit TAddressCatcher(QWebEngineProfile* profile, QObject* parent = nullptr);

 signals:
  void Caught(const QUrl& url);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};
