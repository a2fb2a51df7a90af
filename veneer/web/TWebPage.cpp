/*
 * Passes the engine's questions about a page on to its owners: script dialogs go to the dialogs
 * object, navigations and new windows to the browser, and script errors out as a signal. The
 * answers are returned within the engine's own call, so a dialog's result has to be known before
 * the override returns. A second kind of page refuses its first navigation and only reports the
 * address.
 */
#include "TWebPage.h"

#include <QCoreApplication>
#include <QTimer>

#include "EngineProfile.h"
#include "PageDialogs.h"
#include "TEngineBrowser.h"

TWebPage::TWebPage(TEngineBrowser& browser, QWidget& window, QObject* parent)
    : QWebEnginePage(ProgramProfile(), parent),
      browser_(browser),
      dialogs_(std::make_unique<TPageDialogs>(window)) {
  connect(this, &QWebEnginePage::loadStarted, this, [this] { dialogs_->NewDocument(); });
}

TWebPage::~TWebPage() = default;

void TWebPage::javaScriptAlert(const QUrl&, const QString& message) {
  dialogs_->Alert(message);
}

bool TWebPage::javaScriptConfirm(const QUrl&, const QString& message) {
  // The engine asks its beforeunload question as a confirm of its own text.
  static const QString leaving = QCoreApplication::translate(
      "QWebEnginePage",
      "Are you sure you want to leave this page? Changes that you made may not be saved.");
  // The browser is told before and after the leave question, whichever way it is answered; an
  // ordinary confirm does not involve it.
  if (message != leaving) return dialogs_->Confirm(message);
  browser_.LeaveAsked();
  const bool leave = dialogs_->Leave(message);
  browser_.LeaveAnswered(leave);
  return leave;
}

bool TWebPage::javaScriptPrompt(const QUrl&, const QString& message, const QString& defaultValue,
                                QString* result) {
  QString text = defaultValue;
  if (!dialogs_->Prompt(message, text)) return false;
  // Written only when the prompt is accepted, so a cancelled one leaves the caller's text
  // untouched.
  if (result) *result = text;
  return true;
}

bool TWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  return browser_.AcceptNavigation(url, type, isMainFrame);
}

QWebEnginePage* TWebPage::createWindow(WebWindowType type) {
  return browser_.CreateWindow(type != WebDialog);
}

void TWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                        int line, const QString& source) {
  // Info and warning messages are dropped here.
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
