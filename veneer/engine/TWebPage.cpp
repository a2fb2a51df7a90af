/*
 * Connects the engine's page callbacks to the browser side and to the page's dialogs. A navigation
 * becomes a request, which is put to the handler if there is one and reported to the browser side
 * once it is accepted. Script dialogs go through dialogs_, and the user's answer returns to the
 * engine as the callback's result.
 */
#include "engine/TWebPage.h"

#include <QCoreApplication>

#include "engine/EngineProfile.h"
#include "engine/PageDialogs.h"
#include "engine/TWebEngineSide.h"
#include "web/TNavigationHandler.h"

TWebPage::TWebPage(TWebEngineSide& browser, QWidget& window, QObject* parent)
    : QWebEnginePage(ProgramProfile(), parent),
      browser_(browser),
      dialogs_(std::make_unique<TPageDialogs>(window)) {
  connect(this, &QWebEnginePage::loadStarted, this, [this] { dialogs_->NewDocument(); });
}

// Defaulted here, where TPageDialogs is complete: the header only declares it, and the unique_ptr
// needs the whole type to delete it.
TWebPage::~TWebPage() = default;

void TWebPage::javaScriptAlert(const QUrl&, const QString& message) {
  dialogs_->Alert(message);
}

bool TWebPage::javaScriptConfirm(const QUrl&, const QString& message) {
  // The engine asks its beforeunload question as a confirm of its own text.
  static const QString leaving = QCoreApplication::translate(
      "QWebEnginePage",
      "Are you sure you want to leave this page? Changes that you made may not be saved.");
  if (message != leaving) return dialogs_->Confirm(message);
  // The two calls bracket the dialog: the browser side hears that the question is open before
  // Leave waits for the user, then gets the same answer as the engine.
  browser_.LeaveAsked();
  const bool leave = dialogs_->Leave(message);
  browser_.LeaveAnswered(leave);
  return leave;
}

bool TWebPage::javaScriptPrompt(const QUrl&, const QString& message, const QString& defaultValue,
                                QString* result) {
  // The dialog works on a copy of the default, so a cancelled prompt leaves the engine's result
  // untouched.
  QString text = defaultValue;
  if (!dialogs_->Prompt(message, text)) return false;
  if (result) *result = text;
  return true;
}

namespace {

TNavigationRequest::TKind KindOf(QWebEnginePage::NavigationType type) {
  using TKind = TNavigationRequest::TKind;
  switch (type) {
    case QWebEnginePage::NavigationTypeLinkClicked:
      return TKind::Link;
    case QWebEnginePage::NavigationTypeFormSubmitted:
      return TKind::Form;
    case QWebEnginePage::NavigationTypeReload:
      return TKind::Reload;
    default:
      return TKind::Other;
  }
}

}  // namespace

bool TWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  // A server's redirect belongs to the navigation that was already decided.
  if (type == NavigationTypeRedirect) {
    browser_.Redirected(url, isMainFrame);
    return true;
  }
  const TNavigationRequest request{url, KindOf(type), isMainFrame, browser_.TakeUserAction(type)};
  TNavigationHandler* handler = browser_.Handler();
  // The handler is asked about a reload too, but its refusal does not stop one. With no handler,
  // every request is accepted.
  const bool accepted = !handler || handler->AcceptNavigation(request) ||
                        request.kind == TNavigationRequest::TKind::Reload;
  if (accepted) browser_.Accepted(request);
  return accepted;
}

void TWebPage::Adopt(QWebEngineNewWindowRequest& request) {
  // True only while openIn runs, so that code called back during the handover can tell it from
  // later changes.
  adopting_ = true;
  request.openIn(this);
  adopting_ = false;
}

void TWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                        int line, const QString& source) {
  if (level == ErrorMessageLevel) emit ScriptError(line, message, source);
}
