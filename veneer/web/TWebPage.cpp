/*
 * Hands the engine's questions about navigations and new windows to the owning browser and returns
 * its answer within the same call; a separate page type catches one address and then deletes
 * itself.
 */
#include "TWebPage.h"

#include <QTimer>

#include "TEngineBrowser.h"

TWebPage::TWebPage(TEngineBrowser& browser, QObject* parent)
    : QWebEnginePage(parent), browser_(browser) {}

bool TWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  return browser_.AcceptNavigation(url, type, isMainFrame);
}

QWebEnginePage* TWebPage::createWindow(WebWindowType type) {
  // Tabs and ordinary windows count as having a toolbar; WebDialog alone passes false.
  return browser_.CreateWindow(type != WebDialog);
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
  // Refusing keeps the address from loading here.
  return false;
}
