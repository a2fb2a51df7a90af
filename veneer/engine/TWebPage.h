#pragma once

#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <memory>

class TWebEngineSide;
class TPageDialogs;

// The page of a browser control: asks the design's view of its browser
// about every navigation before it starts (so that the design can cancel or
// follow it), and reports its script errors, which are shown nowhere.
class TWebPage : public QWebEnginePage {
  Q_OBJECT

 public:
  // window: the window the page's dialogs belong to.
  TWebPage(TWebEngineSide& browser, QWidget& window, QObject* parent);
  ~TWebPage() override;

  // Takes over the page a new window was asked for. The place and size the
  // engine repeats as it hands the page over were given with the request.
  void Adopt(QWebEngineNewWindowRequest& request);
  bool Adopting() const { return adopting_; }

 signals:
  void ScriptError(int line, const QString& message, const QString& source);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                int line, const QString& source) override;
  void javaScriptAlert(const QUrl& origin, const QString& message) override;
  bool javaScriptConfirm(const QUrl& origin, const QString& message) override;
  bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& defaultValue,
                        QString* result) override;

 private:
  TWebEngineSide& browser_;
  std::unique_ptr<TPageDialogs> dialogs_;
  bool adopting_ = false;
};
