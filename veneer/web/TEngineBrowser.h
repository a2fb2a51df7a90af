#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>

#include "TBrowserEngine.h"

class QWebEngineDownloadRequest;
class QWebEngineView;
class TEmbeddedWB;
class TPageCrashNote;
class TWebPage;

// The engine's side of a browser control: the control's page, and the
// engine's view that shows it, a child of the control that fills it. What
// the page and the view report reaches the control, and what the page asks
// is answered by it.
class TEngineBrowser : public QObject, public TBrowserEngine {
  Q_OBJECT

 public:
  explicit TEngineBrowser(TEmbeddedWB& control);
  ~TEngineBrowser() override;

  QWebEngineView* View() const;
  QWebEnginePage* Page() const;
  // The engine's side of a control, which has started its engine.
  static TEngineBrowser& Of(const TEmbeddedWB& control);

  void Load(const QUrl& url) override;
  void Back() override;
  void Forward() override;
  void Stop() override;
  void Reload() override;
  QUrl Url() const override;
  QString Title() const override;
  bool CanGoBack() const override;
  bool CanGoForward() const override;
  QUrl HistoryUrl(int step) const override;
  void SetScrollBars(bool on) override;
  void SetUserAgent(const QString& userAgent) override;
  void SetZoomFactor(qreal factor) override;
  void Show() override;
  bool Shown() const override;
  void Focus() override;
  void AskToClose() override;
  // The page's beforeunload question is shown, and was answered.
  void LeaveAsked();
  void LeaveAnswered(bool leave);

  // How long a page that was asked to close may take to answer before the
  // window closes without it (a page whose process hangs).
  static constexpr int kCloseAnswerMs = 3000;

  // What the page asks, answered by the control.
  bool AcceptNavigation(const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame);
  QWebEnginePage* CreateWindow(bool toolbar);

 protected:
  // The user's clicks and key presses on the page; the control's size.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplySettings();
  // Logins, certificates, permissions and printing, as a page asks for them.
  void AnswerSiteQuestions();
  // The view at the control's size, but never larger than its window.
  void FitView();
  // Freezes the page while the user cannot see it and wakes it when seen;
  // a page that plays sound goes on.
  void FollowSight();
  void Freeze();
  void OnDownloadRequested(QWebEngineDownloadRequest* download);
  // Whether a download may go on to ask where to save it: one the user
  // started, a page's first on its own, and more when the user allows them.
  bool MayDownload(const QUrl& url);
  void OnPageProcessEnded(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode);
  // Watches the widget the engine shows the page in for the user's input.
  void WatchPageWidget();
  // The page asked to close lets it.
  void CloseGoesAhead();

  TEmbeddedWB& control_;
  QWebEngineView* view_;       // a child of the control, deleted with this side
  TPageCrashNote* crashNote_;  // a child of the control, over the view when shown
  QPointer<QWidget> window_;   // the window the control is in, watched for its size
  TWebPage* webPage_;
  // What the pages of each origin started on their own, and the user's answer.
  struct TOriginDownloads {
    bool startedOne = false;
    bool answered = false;
    bool allowed = false;
  };
  QHash<QString, TOriginDownloads> downloadsUnasked_;
  QUrl loadedByProgram_;     // the address the program last told the page to open
  bool fullScreen_ = false;  // the page is in full screen
  bool closeAsked_ = false;  // AskToClose waits for the page's answer
  QTimer closeWait_;
};
