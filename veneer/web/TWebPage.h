#pragma once

#include <QWebEnginePage>
#include <memory>

class TPageDialogs;

class TEngineBrowser;

// The page of a browser control: asks its browser about every navigation
// before it starts (so that the design can cancel or follow it) and about
// every request for a new window, and reports its script errors, which are
// shown nowhere.
class TWebPage : public QWebEnginePage {
  Q_OBJECT

 public:
  // window: the window the page's dialogs belong to.
  TWebPage(TEngineBrowser& browser, QWidget& window, QObject* parent);
  ~TWebPage() override;

 signals:
  void ScriptError(int line, const QString& message, const QString& source);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                int line, const QString& source) override;
  void javaScriptAlert(const QUrl& origin, const QString& message) override;
  bool javaScriptConfirm(const QUrl& origin, const QString& message) override;
  bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& defaultValue,
                        QString* result) override;

 private:
  TEngineBrowser& browser_;
  std::unique_ptr<TPageDialogs> dialogs_;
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
