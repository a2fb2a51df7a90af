#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>

#include "web/TEngineSide.h"

class QWebEngineDownloadRequest;
class QWebEngineNewWindowRequest;
class QWebEngineView;
class TEmbeddedWB;
class TNavigationHandler;
class TPageCrashNote;
class TWebPage;
struct TNavigationRequest;

// The engine's side of a browser control: the control's page, and the
// engine's view that shows it, a child of the control that fills it. What
// the page and the view report reaches the control, and what the page asks
// is answered by it.
class TWebEngineSide : public QObject, public TEngineSide {
  Q_OBJECT

 public:
  explicit TWebEngineSide(TEmbeddedWB& control);
  ~TWebEngineSide() override;

  QWebEngineView* View() const override;
  QWebEnginePage* Page() const override;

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

  // Who answers what the page asks: the design's view of the control, if any.
  TNavigationHandler* Handler() const;
  // Whether a navigation of this type is the user's own: only a link or
  // form right after a click or key press on the page is, and one press
  // starts one navigation at most.
  bool TakeUserAction(QWebEnginePage::NavigationType type);
  // A navigation of the page or a frame went ahead, or the server
  // redirected one already under way.
  void Accepted(const TNavigationRequest& request);
  void Redirected(const QUrl& url, bool isMainFrame);
  // How long after a click or key press on the view a link or form it sends
  // still counts as the user's own.
  static constexpr qint64 kUserActionMs = 1000;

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
  // A window the page asks for: where the design's view of the control says.
  void OpenWindow(QWebEngineNewWindowRequest& request);
  // Whether a download may go on to ask where to save it: one the user
  // started, a page's first on its own, and more when the user allows them.
  bool MayDownload(const QUrl& url);
  void OnPageProcessEnded(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode);
  // Watches the widget the engine shows the page in for the user's input.
  void WatchPageWidget();
  // The page asked to close lets it.
  void CloseGoesAhead();
  // Whether the user clicked or pressed a key on the page within kUserActionMs.
  bool UserActedLately() const;
  // The page moved within itself (a new address that differs from the
  // accepted one only by its fragment): the engine asked nothing first.
  void OnUrlChanged(const QUrl& url);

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
  QUrl loadedByProgram_;           // the address the program last told the page to open
  QElapsedTimer sinceUserAction_;  // invalid until the first click or key press
  // The last address the user's click or key press opened in the page.
  QUrl userNavigation_;
  // The address of the page itself as last accepted, to tell the page's
  // moves within itself.
  QUrl committedUrl_;
  bool fullScreen_ = false;  // the page is in full screen
  bool closeAsked_ = false;  // AskToClose waits for the page's answer
  QTimer closeWait_;
};
