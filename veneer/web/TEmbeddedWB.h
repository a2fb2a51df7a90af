#pragma once

#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <memory>

#include "web/CommandStates.h"

class QWebEnginePage;
class QWebEngineView;
class TEngineSide;
class TNavigationHandler;

// The browser control of a main window or a tool web view, on the Chromium
// engine.
//
// The engine takes longer to load and start than the whole skinned window
// takes to show, so a control starts without it: it keeps what it is told
// (settings, the page to open) and hands that to the engine once its window
// asks for it with StartEngine, after the window's first frame. The engine's
// side of the control (see TEngineSide) comes from the engine module; it
// shows the page in a view that is an ordinary child of the control.
class TEmbeddedWB : public QWidget {
  Q_OBJECT

 public:
  explicit TEmbeddedWB(QWidget* parent = nullptr);
  ~TEmbeddedWB() override;

  // The engine's view and page of the control; asking for either starts the
  // engine. Null without the engine module.
  QWebEngineView* View();
  QWebEnginePage* page();

  // Who decides the control's navigations and new windows; without one
  // every navigation goes ahead and every new window is refused.
  void SetNavigationHandler(TNavigationHandler* handler) { handler_ = handler; }
  TNavigationHandler* NavigationHandler() const { return handler_; }

  // The design name of the view this control shows, for the trace.
  void SetBrowserName(const QString& name) { browserName_ = name; }
  const QString& BrowserName() const { return browserName_; }

  // Makes the control's page, which starts the engine the first time in the
  // process, and shows the control if it is to be seen. The page to open
  // waits for OpenPages.
  void StartEngine();
  // Whether the engine's side runs: the page's commands need it (see
  // TEngineModule), and have nothing to act on before.
  bool EngineStarted() const { return engine_ != nullptr; }
  // Whether the user can see the page: its view shown in a window that is
  // not minimised. A page that cannot be seen is frozen (its scripts and
  // animations wait) and goes on where it was once seen again.
  bool Seen() const { return seen_; }
  // Told by the engine's side, which follows the view on screen; SeenChanged
  // follows once the page is frozen or woken.
  void SetSeen(bool seen) { seen_ = seen; }
  // Asks the page whether it may close: CloseAllowed at once without an
  // engine, else when the page lets it, or CloseRefused when the user stays.
  void AskToClose();
  // Starts the engine if need be and opens the page asked for so far, if
  // any; from now on every navigation starts at once.
  void OpenPages();
  // What the page shows: its address and title; empty before the engine runs.
  QUrl url() const;
  QString title() const;

  // Before OpenPages only the last address asked for is kept, to open then;
  // the trace shows each request when it is made.
  void Navigate(const QString& address);
  void Navigate(const QUrl& url);
  void GoHome();
  void GoBack();
  void GoForward();
  void Stop();
  void Refresh();
  QString LocationURL() const;
  // Whether pages show their scroll bars.
  void SetScrollBars(bool on);
  // The text size in steps of 0 (smallest) to 4 (largest), 2 being normal;
  // other values are brought into that range.
  void SetTextSize(int step);
  // The user-agent text of every page the engine loads from now on.
  void SetUserAgent(const QString& userAgent);
  // The folders whose files local pages may read (see TLocalFileGuard);
  // taken when the engine starts.
  void SetLocalFolders(const QStringList& folders) { settings_.localFolders = folders; }

  // The settings the engine takes when it starts.
  struct TEngineSettings {
    bool scrollBars = true;
    QString userAgent;  // empty: the engine's own
    qreal zoomFactor = 1.0;
    QStringList localFolders;
  };
  const TEngineSettings& Settings() const { return settings_; }

  // The text size step nearest to the zoom factor now.
  int TextSize() const;
  // The text size step of a zoom factor of 1.
  static constexpr int kNormalTextSize = 2;
  // The zoom factor of a text size step.
  static qreal ZoomOfStep(int step);

 signals:
  // Whether going forward or back (a TCommandState) is possible now; raised
  // whenever that may have changed.
  void CommandStateChange(int command, bool enable);
  // The status text: the address of the link under the pointer, empty when
  // the pointer leaves it, and "Done" when a page has loaded.
  void StatusTextChange(const QString& text);
  // The page moved within itself (an in-page link, a history step between
  // its parts): the engine asks nothing first, so it cannot be stopped.
  void SameDocumentNavigation(const QUrl& url);
  // The page's title, address and loading, as the engine's view reports them.
  void titleChanged(const QString& title);
  void urlChanged(const QUrl& url);
  void loadFinished(bool ok);
  // The page wants full screen (on) or no longer.
  void FullScreen(bool on);
  // The page moves or sizes its window (window.moveTo, window.resizeTo).
  void WindowSetGeometry(const QRect& geometry);
  // The page asks for its window to close (window.close).
  void WindowCloseRequested();
  void SeenChanged(bool seen);
  // The answers to AskToClose.
  void CloseAllowed();
  void CloseRefused();

 protected:
  // Focus given to the control goes to the engine's view.
  void focusInEvent(QFocusEvent* event) override;

 private:
  // A step through the history or a reload, to url, in the trace.
  void TraceHistoryStep(const QUrl& url, const char* how) const;
  // The handler hears of a navigation that this browser is told to make.
  void HandOnCause();
  // The focus the control has goes on to the engine's view, once shown.
  void PassFocusOn();

  QString browserName_;
  TNavigationHandler* handler_ = nullptr;
  TEngineSettings settings_;
  bool engineStarted_ = false;
  // The engine's side; null before the engine starts, and when the program
  // has no engine module.
  std::unique_ptr<TEngineSide> engine_;
  bool pagesOpen_ = false;
  QUrl pendingUrl_;  // the page to open once pages may open; empty for none
  bool seen_ = true;
};
