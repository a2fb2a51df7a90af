#pragma once

#include <QString>
#include <QUrl>
#include <QtPlugin>
#include <memory>

class QWebEnginePage;
class QWebEngineView;
class QWidget;
class TEmbeddedWB;

// The engine's side of one browser control (see TEmbeddedWB), made when the
// control's engine starts. The control keeps everything a design sees; this
// side only shows its page and goes where it is told.
class TEngineSide {
 public:
  virtual ~TEngineSide() = default;

  // The engine's view, a child of the control that fills it, and its page.
  virtual QWebEngineView* View() const = 0;
  virtual QWebEnginePage* Page() const = 0;

  virtual void Load(const QUrl& url) = 0;
  virtual void Back() = 0;
  virtual void Forward() = 0;
  virtual void Stop() = 0;
  virtual void Reload() = 0;
  virtual QUrl Url() const = 0;
  virtual QString Title() const = 0;
  virtual bool CanGoBack() const = 0;
  virtual bool CanGoForward() const = 0;
  // The address a step back (-1) or forward (1) in the history goes to;
  // empty where there is none.
  virtual QUrl HistoryUrl(int step) const = 0;

  virtual void SetScrollBars(bool on) = 0;
  virtual void SetUserAgent(const QString& userAgent) = 0;
  virtual void SetZoomFactor(qreal factor) = 0;

  // The view the page is shown in, which fills the control: shown with the
  // control from Show on; whether it is on screen, and giving it the keys.
  virtual void Show() = 0;
  virtual bool Shown() const = 0;
  virtual void Focus() = 0;

  // Asks the page whether it may close (its beforeunload handler may ask the
  // user); the control's CloseAllowed or CloseRefused follows.
  virtual void AskToClose() = 0;
};

// The engine module's one export. The engine's libraries take longer to load
// than the whole skinned window takes to show, so the program loads them
// only when the first browser control starts its engine, after the window's
// first frame.
class TEngineModule {
 public:
  virtual ~TEngineModule() = default;

  // The engine's side of control, which starts the engine the first time in
  // the process.
  virtual std::unique_ptr<TEngineSide> Start(TEmbeddedWB& control) = 0;
  // Runs a command that needs the engine (see EngineCommands) on a browser
  // whose engine runs, of every web view or of the main one; window owns
  // the dialogs. False when the command is not one of them.
  virtual bool RunBrowserCommand(TEmbeddedWB& web, QWidget* window, const QString& command) = 0;
  virtual bool RunMainWebCommand(TEmbeddedWB& web, QWidget* window, const QString& command) = 0;
};

#define TEngineModule_iid "org.veneer.EngineModule/1"
Q_DECLARE_INTERFACE(TEngineModule, TEngineModule_iid)

// The engine module: the plugin linked into the program, if any, else the
// one in Qt's library paths (QT_PLUGIN_PATH, the program's folder) or where
// the installation puts it, loaded the first time it is asked for. Null when
// it cannot be loaded, which is reported once; the program then shows no
// pages.
TEngineModule* EngineModule();
