#include "TWebPage.h"

#include <QTimer>

bool TWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  bool cancel = false;
  emit NavigationRequested(url, type, isMainFrame, &cancel);
  return !cancel;
}

QWebEnginePage* TWebPage::createWindow(WebWindowType type) {
  QWebEnginePage* page = nullptr;
  emit NewWindow2(&page, type != WebDialog);
  return page;
}

void TWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                        int line, const QString& source) {
  if (level == ErrorMessageLevel) emit ScriptError(line, message, source);
}

TAddressCatcher::TAddressCatcher(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {}

bool TAddressCatcher::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
  emit Caught(url);
  // The engine is still in its own call; the page goes once it is back.
  QTimer::singleShot(0, this, &QObject::deleteLater);
  return false;
}
