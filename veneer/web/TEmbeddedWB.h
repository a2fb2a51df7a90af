#pragma once

#include <QUrl>
#include <QWebEngineView>

class QWebEngineDownloadRequest;

// The browser control of a main window or a tool web view, on the Chromium
// engine.
class TEmbeddedWB : public QWebEngineView {
  Q_OBJECT

 public:
  explicit TEmbeddedWB(QWidget* parent = nullptr);

  // The commands whose state CommandStateChange reports.
  enum TCommandState { CSC_NAVIGATEFORWARD = 1, CSC_NAVIGATEBACK = 2 };

  // The design name of the view this control shows, for the trace.
  void SetBrowserName(const QString& name) { browserName_ = name; }
  const QString& BrowserName() const { return browserName_; }

  void Navigate(const QString& address);
  void Navigate(const QUrl& url);
  void GoHome();
  void GoBack() { back(); }
  void GoForward() { forward(); }
  void Stop() { stop(); }
  void Refresh() { reload(); }
  QString LocationURL() const;
  // Whether pages show their scroll bars.
  void SetScrollBars(bool on);
  // The text size in steps of 0 (smallest) to 4 (largest), 2 being normal;
  // other values are brought into that range.
  void SetTextSize(int step);
  // The user-agent text of every page the engine loads from now on.
  void SetUserAgent(const QString& userAgent);

  // An address as a user or a design writes it: a URL with its scheme, a
  // local path (backslashes read as separators), or a host that gets "http://".
  static QUrl UrlFromAddress(const QString& address);
  // The user's home page from the settings store ("Start Page"), else about:blank.
  static QString HomePage();
  // The settings key of the home page.
  static const QString kHomePageKey;
  // The zoom factor of a text size step.
  static qreal ZoomOfStep(int step);

 signals:
  // Whether going forward or back (a TCommandState) is possible now; raised
  // whenever that may have changed.
  void CommandStateChange(int command, bool enable);
  // The status text: the address of the link under the pointer, empty when
  // the pointer leaves it, and "Done" when a page has loaded.
  void StatusTextChange(const QString& text);
  void BeforeNavigate2(const QUrl& url, const QString& frame, bool* cancel);
  void NewWindow2(QWebEnginePage** page, bool toolbar);
  // The page wants full screen (on) or no longer.
  void FullScreen(bool on);
  // The page moves or sizes its window (window.moveTo, window.resizeTo).
  void WindowSetGeometry(const QRect& geometry);

 private:
  void OnDownloadRequested(QWebEngineDownloadRequest* download);

  QString browserName_;
};
