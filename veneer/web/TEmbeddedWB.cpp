#include "TEmbeddedWB.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QSettings>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <algorithm>

#include "TWebPage.h"
#include "Trace.h"

TEmbeddedWB::TEmbeddedWB(QWidget* parent) : QWebEngineView(parent) {
  auto* webPage = new TWebPage(this);
  setPage(webPage);
  // Pages may ask for full screen; the window decides what that means.
  webPage->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
  connect(webPage, &TWebPage::BeforeNavigate2, this, &TEmbeddedWB::BeforeNavigate2);
  connect(webPage, &QWebEnginePage::linkHovered, this, &TEmbeddedWB::StatusTextChange);
  connect(webPage, &TWebPage::NewWindow2, this, &TEmbeddedWB::NewWindow2);
  connect(webPage, &QWebEnginePage::geometryChangeRequested, this, &TEmbeddedWB::WindowSetGeometry);
  connect(webPage, &QWebEnginePage::fullScreenRequested, this,
          [this](QWebEngineFullScreenRequest request) {
            request.accept();
            emit FullScreen(request.toggleOn());
          });
  // Script errors are shown nowhere; designers find them in the trace.
  connect(webPage, &TWebPage::ScriptError, this,
          [this](int line, const QString& message, const QString&) {
            Trace(
                "script-error",
                {{"browser", browserName_}, {"line", QString::number(line)}, {"message", message}});
          });
  connect(this, &QWebEngineView::loadFinished, this,
          [this] { emit StatusTextChange(QStringLiteral("Done")); });
  connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
    Trace("loaded", {{"browser", browserName_}, {"url", url().toString()}, {"ok", ok ? "1" : "0"}});
  });
  const auto reportCommandState = [this] {
    emit CommandStateChange(CSC_NAVIGATEFORWARD, history()->canGoForward());
    emit CommandStateChange(CSC_NAVIGATEBACK, history()->canGoBack());
  };
  connect(this, &QWebEngineView::urlChanged, this, reportCommandState);
  connect(this, &QWebEngineView::loadFinished, this, reportCommandState);
  // The profile is shared by every browser; each takes the downloads of its own page.
  connect(page()->profile(), &QWebEngineProfile::downloadRequested, this,
          &TEmbeddedWB::OnDownloadRequested);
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

void TEmbeddedWB::SetScrollBars(bool on) {
  page()->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, on);
}

qreal TEmbeddedWB::ZoomOfStep(int step) {
  static const qreal kFactors[] = {0.7, 0.85, 1.0, 1.2, 1.45};
  return kFactors[std::clamp(step, 0, 4)];
}

void TEmbeddedWB::SetTextSize(int step) {
  setZoomFactor(ZoomOfStep(step));
}

QUrl TEmbeddedWB::UrlFromAddress(const QString& text) {
  // Blanks around an address are no part of it, as in an address bar.
  const QString address = text.trimmed();
  // A drive letter ("C:\...") is a path, not a one-letter scheme, and
  // "host:8080" is a host with its port.
  static const QRegularExpression kScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:(?!\\d)"));
  static const QRegularExpression kDrivePath(QStringLiteral("^[A-Za-z]:[\\\\/]"));
  if (kScheme.match(address).hasMatch()) return QUrl(address);
  QString path = address;
#ifndef Q_OS_WIN
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
  if (QDir::isAbsolutePath(path) || kDrivePath.match(address).hasMatch())
    return QUrl::fromLocalFile(QDir::fromNativeSeparators(path));
  return QUrl(QStringLiteral("http://") + address);
}

const QString TEmbeddedWB::kHomePageKey = QStringLiteral("Start Page");

QString TEmbeddedWB::HomePage() {
  const QString page = QSettings().value(kHomePageKey).toString();
  return page.isEmpty() ? QStringLiteral("about:blank") : page;
}

void TEmbeddedWB::Navigate(const QString& address) {
  Navigate(UrlFromAddress(address));
}

void TEmbeddedWB::GoHome() {
  Navigate(HomePage());
}

void TEmbeddedWB::Navigate(const QUrl& url) {
  Trace("navigate", {{"browser", browserName_}, {"url", url.toString()}});
  load(url);
}

QString TEmbeddedWB::LocationURL() const {
  return url().toString();
}

void TEmbeddedWB::SetUserAgent(const QString& userAgent) {
  page()->profile()->setHttpUserAgent(userAgent);
}
