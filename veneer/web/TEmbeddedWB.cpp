#include "TEmbeddedWB.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "GlShareContext.h"
#include "TEngineWindow.h"
#include "TNavigationCause.h"
#include "TNavigationHandler.h"
#include "TWebPage.h"
#include "Trace.h"
#include "WebAddresses.h"

TEmbeddedWB::TEmbeddedWB(QWidget* parent)
    : QWidget(parent), engineWindow_(new TEngineWindow(*this)) {
  setFocusPolicy(Qt::StrongFocus);
  QWebEngineView* view = engineWindow_->View();
  connect(view, &QWebEngineView::titleChanged, this, &TEmbeddedWB::titleChanged);
  connect(view, &QWebEngineView::urlChanged, this, &TEmbeddedWB::urlChanged);
  connect(view, &QWebEngineView::loadFinished, this, &TEmbeddedWB::loadFinished);
  connect(this, &TEmbeddedWB::urlChanged, this, &TEmbeddedWB::OnUrlChanged);
  connect(this, &TEmbeddedWB::loadFinished, this,
          [this] { emit StatusTextChange(QStringLiteral("Done")); });
  connect(this, &TEmbeddedWB::loadFinished, this, [this](bool ok) {
    Trace("loaded", {{"browser", browserName_}, {"url", url().toString()}, {"ok", ok ? "1" : "0"}});
  });
  const auto reportCommandState = [this] {
    emit CommandStateChange(CSC_NAVIGATEFORWARD, history()->canGoForward());
    emit CommandStateChange(CSC_NAVIGATEBACK, history()->canGoBack());
  };
  connect(this, &TEmbeddedWB::urlChanged, this, reportCommandState);
  connect(this, &TEmbeddedWB::loadFinished, this, reportCommandState);
  connect(engineWindow_, &TEngineWindow::Placed, this, &TEmbeddedWB::PlaceWhatSitsOn);
  connect(engineWindow_, &TEngineWindow::Shown, this, [this] {
    RaiseWhatSitsOn();
    PassFocusOn();
  });
  view->installEventFilter(this);
}

TEmbeddedWB::~TEmbeddedWB() {
  // Going, the control reports nothing more: what the view and the page say
  // as they are taken down reaches no design. The page goes first, while the
  // view that shows it is still there.
  blockSignals(true);
  View()->disconnect(this);
  if (webPage_) webPage_->disconnect(this);
  delete std::exchange(webPage_, nullptr);
  delete engineWindow_;
}

QWebEngineView* TEmbeddedWB::View() const {
  return engineWindow_->View();
}

void TEmbeddedWB::StartEngine() {
  if (webPage_) return;
  // The engine takes the OpenGL context its views share as it starts.
  AwaitGlShareContext();
  webPage_ = new TWebPage(*this);
  View()->setPage(webPage_);
  ApplySettings();
  connect(webPage_, &QWebEnginePage::linkHovered, this, &TEmbeddedWB::StatusTextChange);
  connect(webPage_, &QWebEnginePage::geometryChangeRequested, this,
          &TEmbeddedWB::WindowSetGeometry);
  connect(webPage_, &QWebEnginePage::fullScreenRequested, this,
          [this](QWebEngineFullScreenRequest request) {
            request.accept();
            emit FullScreen(request.toggleOn());
          });
  // Script errors are shown nowhere; designers find them in the trace.
  connect(webPage_, &TWebPage::ScriptError, this,
          [this](int line, const QString& message, const QString&) {
            Trace(
                "script-error",
                {{"browser", browserName_}, {"line", QString::number(line)}, {"message", message}});
          });
  // The profile is shared by every browser; each takes the downloads of its own page.
  connect(webPage_->profile(), &QWebEngineProfile::downloadRequested, this,
          &TEmbeddedWB::OnDownloadRequested);
  engineWindow_->Start();
}

void TEmbeddedWB::ApplySettings() {
  QWebEngineSettings* settings = webPage_->settings();
  // Pages may ask for full screen; the window decides what that means.
  settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
  settings->setAttribute(QWebEngineSettings::ShowScrollBars, settings_.scrollBars);
  // A page opens a window only in answer to a click or key press on it, as
  // browsers block pop-ups; a script on its own gets null from window.open.
  settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  if (!settings_.userAgent.isEmpty()) webPage_->profile()->setHttpUserAgent(settings_.userAgent);
}

void TEmbeddedWB::OpenPages() {
  StartEngine();
  if (pagesOpen_) return;
  pagesOpen_ = true;
  if (pendingUrl_.isEmpty()) return;
  // The hook step handed on when the page was asked for holds from now.
  pendingSince_.start();
  View()->load(std::exchange(pendingUrl_, QUrl()));
}

QWebEnginePage* TEmbeddedWB::page() {
  StartEngine();
  return webPage_;
}

QUrl TEmbeddedWB::url() const {
  return View()->url();
}

QString TEmbeddedWB::title() const {
  return View()->title();
}

QWebEngineHistory* TEmbeddedWB::history() const {
  return View()->history();
}

bool TEmbeddedWB::AcceptNavigation(const QUrl& url, QWebEnginePage::NavigationType type,
                                   bool isMainFrame) {
  using Page = QWebEnginePage;
  // A server's redirect belongs to the navigation that was already decided.
  if (type == Page::NavigationTypeRedirect) {
    if (isMainFrame) committedUrl_ = url;
    return true;
  }
  const bool handedOn = pendingSince_.isValid() && pendingSince_.elapsed() <= kPendingMs;
  const int step = isMainFrame && handedOn ? pendingStep_ : 0;
  if (isMainFrame) pendingSince_.invalidate();
  // A reload shows the page that is already there again: no page to report.
  if (type == Page::NavigationTypeReload) {
    if (isMainFrame) pageStep_ = step;
    return true;
  }
  // A script's "location.href = ..." is reported as a link too: only a link
  // or form right after a click or key press is the user's, and one press
  // starts one navigation at most.
  const bool byUser =
      (type == Page::NavigationTypeLinkClicked || type == Page::NavigationTypeFormSubmitted) &&
      sinceUserAction_.isValid() && sinceUserAction_.elapsed() <= kUserActionMs;
  if (byUser) sinceUserAction_.invalidate();
  requestStep_ = step;
  deciding_ = true;
  // The engine does not tell a frame's name; a frame navigation only needs
  // one that is not empty.
  const TNavigationRequest request{url, isMainFrame ? QString() : QStringLiteral("_frame"), byUser};
  const bool accepted = !handler_ || handler_->AcceptNavigation(request);
  deciding_ = false;
  if (isMainFrame && accepted) {
    pageStep_ = step;
    committedUrl_ = url;
  }
  return accepted;
}

QWebEnginePage* TEmbeddedWB::CreateWindow(bool toolbar) {
  return handler_ ? handler_->CreateWindow(toolbar) : nullptr;
}

void TEmbeddedWB::OnUrlChanged(const QUrl& url) {
  // Only a move within the page that was last accepted; a new page's address
  // was reported when it was asked for.
  if (committedUrl_.isEmpty() || url == committedUrl_ ||
      url.adjusted(QUrl::RemoveFragment) != committedUrl_.adjusted(QUrl::RemoveFragment))
    return;
  committedUrl_ = url;
  Trace("navigate", {{"browser", browserName_}, {"url", url.toString()}, {"in-page", "1"}});
  emit SameDocumentNavigation(url);
}

int TEmbeddedWB::CauseStep() const {
  if (TNavigationCause::Acting() > 0) return TNavigationCause::Acting();
  return deciding_ ? requestStep_ : pageStep_;
}

void TEmbeddedWB::HandOnCause() {
  pendingStep_ = TNavigationCause::Acting();
  pendingSince_.start();
}

bool TEmbeddedWB::eventFilter(QObject* watched, QEvent* event) {
  // What sits on the control goes above the engine's window as it shows.
  if (watched->parent() == this) {
    if (event->type() == QEvent::Show) static_cast<QWidget*>(watched)->raise();
    return QWidget::eventFilter(watched, event);
  }
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
      sinceUserAction_.start();
      break;
    default:
      break;
  }
  if (watched == View() && event->type() == QEvent::ChildAdded)
    QMetaObject::invokeMethod(this, &TEmbeddedWB::WatchPageWidget, Qt::QueuedConnection);
  return QWidget::eventFilter(watched, event);
}

void TEmbeddedWB::OnDownloadRequested(QWebEngineDownloadRequest* download) {
  if (download->page() != page()) return;
  // A page saved with "Save as" already has its file; anything else asks where to go.
  if (!download->isSavePageDownload()) {
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save"),
        QDir(download->downloadDirectory()).filePath(download->downloadFileName()));
    if (path.isEmpty()) {
      download->cancel();
      return;
    }
    download->setDownloadDirectory(QFileInfo(path).path());
    download->setDownloadFileName(QFileInfo(path).fileName());
  }
  download->accept();
}

void TEmbeddedWB::childEvent(QChildEvent* event) {
  QWidget::childEvent(event);
  // A label or view a design puts on the browser would be hidden by the
  // engine's window: it gets a window of its own too (the control itself
  // needs none), kept above the engine's. A browser control on this one
  // raises its engine window itself.
  auto* child = qobject_cast<QWidget*>(event->child());
  if (!child || qobject_cast<TEmbeddedWB*>(child)) return;
  if (event->removed()) child->removeEventFilter(this);
  if (!event->added()) return;
  // Neither the control nor the child's siblings (the views on the control
  // among them) get windows for it.
  QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
  child->setAttribute(Qt::WA_DontCreateNativeAncestors);
  child->setAttribute(Qt::WA_NativeWindow);
  // Its window goes above the engine's whenever it shows.
  child->installEventFilter(this);
}

void TEmbeddedWB::RaiseWhatSitsOn() {
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    auto* browser = qobject_cast<TEmbeddedWB*>(child);
    if (!browser) {
      child->raise();
    } else if (browser->engineWindow_->isVisible()) {
      browser->engineWindow_->Raise();
      browser->RaiseWhatSitsOn();
    }
  }
}

void TEmbeddedWB::PlaceWhatSitsOn() {
  // Qt does not move a child's own window when a widget without one above
  // it moves: it is placed in its window here.
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (qobject_cast<TEmbeddedWB*>(child) || !child->windowHandle()) continue;
    child->windowHandle()->setGeometry(QRect(child->mapTo(window(), QPoint(0, 0)), child->size()));
  }
}

void TEmbeddedWB::WatchPageWidget() {
  // The page's widget gets the user's input.
  for (QWidget* page : View()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    page->installEventFilter(this);
}

void TEmbeddedWB::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  PassFocusOn();
}

void TEmbeddedWB::PassFocusOn() {
  if (!hasFocus() || !engineWindow_->isVisible()) return;
  engineWindow_->windowHandle()->requestActivate();
  View()->setFocus();
}

void TEmbeddedWB::SetScrollBars(bool on) {
  settings_.scrollBars = on;
  if (webPage_) webPage_->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, on);
}

qreal TEmbeddedWB::ZoomOfStep(int step) {
  static const qreal kFactors[] = {0.7, 0.85, 1.0, 1.2, 1.45};
  return kFactors[std::clamp(step, 0, 4)];
}

void TEmbeddedWB::SetTextSize(int step) {
  page()->setZoomFactor(ZoomOfStep(step));
}

void TEmbeddedWB::Navigate(const QString& address) {
  Navigate(UrlFromAddress(address));
}

void TEmbeddedWB::GoHome() {
  Navigate(HomePage());
}

void TEmbeddedWB::Navigate(const QUrl& url) {
  Trace("navigate", {{"browser", browserName_}, {"url", url.toString()}});
  HandOnCause();
  if (pagesOpen_)
    View()->load(url);
  else
    pendingUrl_ = url;
}

void TEmbeddedWB::GoBack() {
  if (!webPage_) return;  // no page yet, so no history and nothing to reload
  HandOnCause();
  View()->back();
}

void TEmbeddedWB::GoForward() {
  if (!webPage_) return;  // no page yet, so no history and nothing to reload
  HandOnCause();
  View()->forward();
}

void TEmbeddedWB::Stop() {
  if (webPage_) View()->stop();
}

void TEmbeddedWB::Refresh() {
  if (!webPage_) return;  // no page yet, so no history and nothing to reload
  HandOnCause();
  View()->reload();
}

QString TEmbeddedWB::LocationURL() const {
  // Before the engine runs there is no page, and no address.
  return webPage_ ? url().toString() : QString();
}

void TEmbeddedWB::SetUserAgent(const QString& userAgent) {
  settings_.userAgent = userAgent;
  if (webPage_) webPage_->profile()->setHttpUserAgent(userAgent);
}
