#include "engine/TWebEngineSide.h"

#include <QAuthenticator>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWebEngineCertificateError>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <utility>

#include "base/Trace.h"
#include "engine/DownloadPlace.h"
#include "engine/DownloadsWindow.h"
#include "engine/LocalFileGuard.h"
#include "engine/PageCrashNote.h"
#include "engine/PagePrinting.h"
#include "engine/SiteQuestions.h"
#include "engine/TWebPage.h"
#include "web/TEmbeddedWB.h"
#include "web/TNavigationHandler.h"

TWebEngineSide::TWebEngineSide(TEmbeddedWB& control)
    : control_(control),
      view_(new QWebEngineView(&control)),
      crashNote_(new TPageCrashNote(control)) {
  // An ordinary child of the control, filling it, beneath what a design
  // puts on the control; hidden until the control's pages may show.
  QWebEngineView* view = View();
  view->hide();
  view->lower();
  FitView();
  control.setFocusProxy(view);
  control.installEventFilter(this);
  connect(view, &QWebEngineView::titleChanged, &control, &TEmbeddedWB::titleChanged);
  connect(view, &QWebEngineView::urlChanged, &control, &TEmbeddedWB::urlChanged);
  connect(view, &QWebEngineView::urlChanged, this, &TWebEngineSide::OnUrlChanged);
  connect(view, &QWebEngineView::loadFinished, &control, &TEmbeddedWB::loadFinished);
  view->installEventFilter(this);

  webPage_ = new TWebPage(*this, *control.window(), &control);
  view->setPage(webPage_);
  ApplySettings();
  TLocalFileGuard::Allow(*webPage_->profile(), control.Settings().localFolders);
  connect(webPage_, &QWebEnginePage::linkHovered, &control, &TEmbeddedWB::StatusTextChange);
  connect(webPage_, &QWebEnginePage::geometryChangeRequested, this, [this](const QRect& geometry) {
    if (!webPage_->Adopting()) emit control_.WindowSetGeometry(geometry);
  });
  // A window the page asks for opens where the design's view says.
  connect(webPage_, &QWebEnginePage::newWindowRequested, this, &TWebEngineSide::OpenWindow);
  // The page lets a close it was asked about go ahead, or asks for one.
  connect(webPage_, &QWebEnginePage::windowCloseRequested, this, [this] {
    if (closeAsked_)
      CloseGoesAhead();
    else
      emit control_.WindowCloseRequested();
  });
  closeWait_.setSingleShot(true);
  closeWait_.setInterval(kCloseAnswerMs);
  connect(&closeWait_, &QTimer::timeout, this, &TWebEngineSide::CloseGoesAhead);
  connect(webPage_, &QWebEnginePage::fullScreenRequested, this,
          [this](QWebEngineFullScreenRequest request) {
            request.accept();
            fullScreen_ = request.toggleOn();
            emit control_.FullScreen(request.toggleOn());
          });
  AnswerSiteQuestions();
  // The view shows its page again on its own (a window of the program
  // activated, say) even where nobody can see it: it stays frozen.
  connect(webPage_, &QWebEnginePage::visibleChanged, this, [this](bool visible) {
    if (visible && !control_.Seen())
      QMetaObject::invokeMethod(this, &TWebEngineSide::Freeze, Qt::QueuedConnection);
  });
  // Script errors are shown nowhere; designers find them in the trace.
  connect(webPage_, &TWebPage::ScriptError, &control,
          [&control](int line, const QString& message, const QString&) {
            Trace("script-error", {{"browser", control.BrowserName()},
                                   {"line", QString::number(line)},
                                   {"message", message}});
          });
  // A page whose process ends leaves a note with a Reload button, and is
  // traced; the next page starts a process anew.
  connect(webPage_, &QWebEnginePage::renderProcessTerminated, this,
          &TWebEngineSide::OnPageProcessEnded);
  connect(crashNote_, &TPageCrashNote::ReloadAsked, &control, &TEmbeddedWB::Refresh);
  connect(webPage_, &QWebEnginePage::loadStarted, crashNote_, &QWidget::hide);
  // The profile is shared by every browser; each takes the downloads of its own page.
  connect(webPage_->profile(), &QWebEngineProfile::downloadRequested, this,
          &TWebEngineSide::OnDownloadRequested);
}

TWebEngineSide::~TWebEngineSide() {
  // The page goes first, while the view that shows it is still there.
  control_.removeEventFilter(this);
  if (window_) window_->removeEventFilter(this);
  control_.setFocusProxy(nullptr);
  View()->disconnect(&control_);
  webPage_->disconnect(&control_);
  delete std::exchange(webPage_, nullptr);
  delete view_;
  delete crashNote_;
}

QWebEngineView* TWebEngineSide::View() const {
  return view_;
}

QWebEnginePage* TWebEngineSide::Page() const {
  return webPage_;
}

void TWebEngineSide::AnswerSiteQuestions() {
  QWidget* window = control_.window();
  connect(webPage_, &QWebEnginePage::authenticationRequired, this,
          [window](const QUrl& url, QAuthenticator* authenticator) {
            AskLogin(window, url.host(), authenticator->realm(), false, authenticator);
          });
  connect(webPage_, &QWebEnginePage::proxyAuthenticationRequired, this,
          [window](const QUrl&, QAuthenticator* authenticator, const QString& proxyHost) {
            AskLogin(window, proxyHost, authenticator->realm(), true, authenticator);
          });
  connect(webPage_, &QWebEnginePage::certificateError, this,
          [window](const QWebEngineCertificateError& asked) {
            // An error the engine allows no way past shows its own page.
            if (!asked.isOverridable()) return;
            QWebEngineCertificateError error = asked;
            error.defer();
            if (AskCertificate(window, error))
              error.acceptCertificate();
            else
              error.rejectCertificate();
          });
  new TPermissionQuestions(*webPage_, *window);
  connect(webPage_, &QWebEnginePage::printRequested, this,
          [this, window] { TPagePrinter::Of(window, &control_).PrintForPage(); });
}

void TWebEngineSide::ApplySettings() {
  QWebEngineSettings* settings = webPage_->settings();
  // Pages may ask for full screen; the window decides what that means.
  settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
  settings->setAttribute(QWebEngineSettings::ShowScrollBars, control_.Settings().scrollBars);
  // A page opens a window only in answer to a click or key press on it, as
  // browsers block pop-ups; a script on its own gets null from window.open.
  settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  // A page's "copy" button writes to the clipboard; reading it stays
  // refused (the engine asks nobody about a read).
  settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, true);
  // PDF links show in the engine's viewer.
  settings->setAttribute(QWebEngineSettings::PluginsEnabled, true);
  settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
  const QString& userAgent = control_.Settings().userAgent;
  if (!userAgent.isEmpty()) webPage_->profile()->setHttpUserAgent(userAgent);
  webPage_->setZoomFactor(control_.Settings().zoomFactor);
}

void TWebEngineSide::Load(const QUrl& url) {
  loadedByProgram_ = url;
  View()->load(url);
}

void TWebEngineSide::Back() {
  View()->back();
}

void TWebEngineSide::Forward() {
  View()->forward();
}

void TWebEngineSide::Stop() {
  View()->stop();
}

void TWebEngineSide::Reload() {
  View()->reload();
}

QUrl TWebEngineSide::Url() const {
  return View()->url();
}

QString TWebEngineSide::Title() const {
  return View()->title();
}

bool TWebEngineSide::CanGoBack() const {
  return View()->history()->canGoBack();
}

bool TWebEngineSide::CanGoForward() const {
  return View()->history()->canGoForward();
}

QUrl TWebEngineSide::HistoryUrl(int step) const {
  const QWebEngineHistory* history = View()->history();
  if (step < 0) return history->canGoBack() ? history->backItem().url() : QUrl();
  return history->canGoForward() ? history->forwardItem().url() : QUrl();
}

void TWebEngineSide::SetScrollBars(bool on) {
  webPage_->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, on);
}

void TWebEngineSide::SetUserAgent(const QString& userAgent) {
  webPage_->profile()->setHttpUserAgent(userAgent);
}

void TWebEngineSide::SetZoomFactor(qreal factor) {
  webPage_->setZoomFactor(factor);
}

void TWebEngineSide::Show() {
  view_->show();
}

bool TWebEngineSide::Shown() const {
  return view_->isVisible();
}

void TWebEngineSide::Focus() {
  view_->setFocus();
}

void TWebEngineSide::AskToClose() {
  if (std::exchange(closeAsked_, true)) return;  // asked already
  closeWait_.start();
  webPage_->triggerAction(QWebEnginePage::RequestClose);
}

void TWebEngineSide::LeaveAsked() {
  // The user takes the time they take.
  closeWait_.stop();
}

void TWebEngineSide::LeaveAnswered(bool leave) {
  // Leaving, the page's close request follows.
  if (leave || !std::exchange(closeAsked_, false)) return;
  emit control_.CloseRefused();
}

void TWebEngineSide::CloseGoesAhead() {
  closeWait_.stop();
  if (std::exchange(closeAsked_, false)) emit control_.CloseAllowed();
}

TNavigationHandler* TWebEngineSide::Handler() const {
  return control_.NavigationHandler();
}

bool TWebEngineSide::UserActedLately() const {
  return sinceUserAction_.isValid() && sinceUserAction_.elapsed() <= kUserActionMs;
}

bool TWebEngineSide::TakeUserAction(QWebEnginePage::NavigationType type) {
  // A script's "location.href = ..." is reported as a link too.
  const bool byUser = (type == QWebEnginePage::NavigationTypeLinkClicked ||
                       type == QWebEnginePage::NavigationTypeFormSubmitted) &&
                      UserActedLately();
  if (byUser) sinceUserAction_.invalidate();
  return byUser;
}

void TWebEngineSide::Accepted(const TNavigationRequest& request) {
  if (!request.mainFrame || request.kind == TNavigationRequest::TKind::Reload) return;
  committedUrl_ = request.url;
  if (request.byUser) userNavigation_ = request.url;
}

void TWebEngineSide::Redirected(const QUrl& url, bool isMainFrame) {
  if (isMainFrame) committedUrl_ = url;
}

void TWebEngineSide::OnUrlChanged(const QUrl& url) {
  // Only a move within the page that was last accepted; a new page's address
  // was reported when it was asked for.
  if (committedUrl_.isEmpty() || url == committedUrl_ ||
      url.adjusted(QUrl::RemoveFragment) != committedUrl_.adjusted(QUrl::RemoveFragment))
    return;
  committedUrl_ = url;
  Trace("navigate",
        {{"browser", control_.BrowserName()}, {"url", url.toString()}, {"in-page", "1"}});
  emit control_.SameDocumentNavigation(url);
}

void TWebEngineSide::OpenWindow(QWebEngineNewWindowRequest& request) {
  using TKind = TWindowOpening::TKind;
  if (!Handler()) return;
  const TWindowRequest asked{request.requestedUrl(), request.requestedGeometry(),
                             request.destination() != QWebEngineNewWindowRequest::InNewDialog};
  const TWindowOpening opening = Handler()->CreateWindow(asked);
  switch (opening.kind) {
    case TKind::Browser:
      if (auto* page = qobject_cast<TWebPage*>(opening.browser->page())) page->Adopt(request);
      break;
    case TKind::Plain: {
      // A plain engine window without a skin, as the engine opens on its own.
      auto* view = new QWebEngineView;
      view->setPage(new QWebEnginePage(webPage_->profile(), view));
      view->setAttribute(Qt::WA_DeleteOnClose);
      // Opened for a script, it closes when its page asks.
      connect(view->page(), &QWebEnginePage::windowCloseRequested, view, &QWidget::close);
      if (opening.opened) opening.opened(view);
      view->resize(800, 600);
      view->show();
      request.openIn(view->page());
      break;
    }
    case TKind::Refused:
      break;
  }
}

bool TWebEngineSide::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowStateChange)
    QMetaObject::invokeMethod(this, &TWebEngineSide::FollowSight, Qt::QueuedConnection);
  if (watched == &control_ || watched == window_) {
    if (type == QEvent::Resize || type == QEvent::ParentChange) FitView();
    return QObject::eventFilter(watched, event);
  }
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // In full screen Esc is the page's, before the window's Stop.
      if (fullScreen_ && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) event->accept();
      break;
    case QEvent::KeyPress:
      // Esc leaves a page's full screen, as browsers have it.
      if (fullScreen_ && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        webPage_->triggerAction(QWebEnginePage::ExitFullScreen);
        return true;
      }
      sinceUserAction_.start();
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
      sinceUserAction_.start();
      break;
    default:
      break;
  }
  if (watched == View() && event->type() == QEvent::ChildAdded)
    QMetaObject::invokeMethod(this, &TWebEngineSide::WatchPageWidget, Qt::QueuedConnection);
  return QObject::eventFilter(watched, event);
}

bool TWebEngineSide::MayDownload(const QUrl& url) {
  // What the user starts with a click or key press on the page goes ahead.
  if (UserActedLately()) return true;
  // So do the address the user opened, however long its server takes to
  // answer, and one the program was told to open.
  if (url == userNavigation_ || url == loadedByProgram_) return true;
  // A page on its own gets its first download; for more it asks once.
  const QString origin = webPage_->url()
                             .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                                       QUrl::RemoveUserInfo)
                             .toString();
  TOriginDownloads& asked = downloadsUnasked_[origin];
  if (!std::exchange(asked.startedOne, true)) return true;
  if (asked.answered) return asked.allowed;
  asked.answered = true;
  asked.allowed = QMessageBox::question(
                      &control_, QStringLiteral("Downloads"),
                      QStringLiteral("%1 wants to download several files. Allow it?").arg(origin),
                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
  return asked.allowed;
}

void TWebEngineSide::OnPageProcessEnded(QWebEnginePage::RenderProcessTerminationStatus status,
                                        int exitCode) {
  if (status == QWebEnginePage::NormalTerminationStatus) return;
  const QString why =
      status == QWebEnginePage::KilledTerminationStatus
          ? QStringLiteral("The page's process was ended (%1).").arg(exitCode)
          : QStringLiteral("The page's process crashed or ran out of memory (%1).").arg(exitCode);
  TraceError("renderer", QStringLiteral("%1: %2").arg(control_.BrowserName(), why));
  crashNote_->Show(why);
}

void TWebEngineSide::FitView() {
  // The page is drawn at the view's size, and its memory grows with it; what
  // lies beyond the window is never seen.
  QWidget* window = control_.window();
  if (window != window_) {
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    if (window_ != &control_) window_->installEventFilter(this);
  }
  view_->setGeometry(QRect(QPoint(0, 0), control_.size().boundedTo(window->size())));
}

void TWebEngineSide::FollowSight() {
  const bool seen =
      view_->isVisible() && window_ && !(window_->windowState() & Qt::WindowMinimized);
  if (seen == control_.Seen() || (!seen && webPage_->recentlyAudible())) return;
  control_.SetSeen(seen);
  // A page can be frozen only while it is not shown; shown again it is
  // woken first.
  if (seen) {
    webPage_->setLifecycleState(QWebEnginePage::LifecycleState::Active);
    webPage_->setVisible(true);
  } else {
    Freeze();
  }
  Trace("page-sight", {{"browser", control_.BrowserName()}, {"seen", seen ? "1" : "0"}});
  emit control_.SeenChanged(seen);
}

void TWebEngineSide::Freeze() {
  webPage_->setVisible(false);
  webPage_->setLifecycleState(QWebEnginePage::LifecycleState::Frozen);
}

void TWebEngineSide::WatchPageWidget() {
  // The page's widget gets the user's input.
  for (QWidget* page : View()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    page->installEventFilter(this);
}

void TWebEngineSide::OnDownloadRequested(QWebEngineDownloadRequest* download) {
  if (download->page() != webPage_) return;
  // A page saved with "Save as" already has its file; anything else finds
  // its place, or asks for it.
  if (!download->isSavePageDownload()) {
    if (!MayDownload(download->url()) || !PlaceDownload(*download, &control_)) {
      download->cancel();
      return;
    }
  }
  download->accept();
  TDownloadsWindow::Instance().Add(download, control_.window());
}
