#pragma once

#include <QWebEnginePage>

class TEngineBrowser;

// The page of a browser control: asks its browser about every navigation
// before it starts (so that the design can cancel or follow it) and about
// every request for a new window, and reports its script errors, which are
// shown nowhere.
class TWebPage : public QWebEnginePage {
  Q_OBJECT

 public:
  TWebPage(TEngineBrowser& browser, QObject* parent);

 signals:
  void ScriptError(int line, const QString& message, const QString& source);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                int line, const QString& source) override;

 private:
  TEngineBrowser& browser_;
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
