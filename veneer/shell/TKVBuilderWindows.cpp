// What the main window's pages ask of windows: new windows by the main web
// view's policy, full screen, and moving and sizing the window.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include "base/DesignErrors.h"
#include "base/Trace.h"
#include "objects/TBMainDialog.h"
#include "objects/TBMainWeb.h"
#include "shell/CommandLine.h"
#include "shell/PageOpenings.h"
#include "shell/TKVBuilder.h"
#include "web/TEmbeddedWB.h"
#include "web/TNavigationHandler.h"

namespace {

void TraceRequest(const QString& browser, const char* kind, const QString& value,
                  const char* outcome = nullptr) {
  if (outcome)
    Trace("window-request", {{"browser", browser},
                             {"kind", QLatin1String(kind)},
                             {"value", value},
                             {"outcome", QLatin1String(outcome)}});
  else
    Trace("window-request",
          {{"browser", browser}, {"kind", QLatin1String(kind)}, {"value", value}});
}

}  // namespace

TWindowOpening TKVBuilder::PageWindow(const TWindowRequest& request) {
  using TPolicy = TBMainWeb::TNewWindow;
  const QString& policy = MainWeb->NewWindow;
  const TPolicy how = MainWeb->NewWindowPolicy;
  const QString browser = MainWeb->Name();
  if (how == TPolicy::Cancel) {
    TraceRequest(browser, "new", policy, "cancel");
    return {};
  }
  // A page that opens windows in a loop gets a few; the rest are refused.
  const QString refusal = PageOpeningRefusal();
  if (!refusal.isEmpty()) {
    TraceError("window-limit", refusal);
    TraceRequest(browser, "new", policy, "cancel");
    return {};
  }
  if (how == TPolicy::Allow) {
    // The whole design anew, in a window of its own; a design that can no
    // longer be read opens nothing.
    TKVBuilder* window = nullptr;
    try {
      window = new TKVBuilder(Folders);
    } catch (const EDesignError& error) {
      TraceError("new-window", error.Message(), error.Line());
      TraceRequest(browser, "new", policy, "cancel");
      return {};
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->openedForPage_ = true;
    TrackPageOpening(window);
    window->show();
    if (!request.toolbar) window->WebToolBar(false);
    // A page that gives no place for its window leaves it where the design
    // or the window manager put it.
    if (!request.geometry.isEmpty())
      window->PageGeometry(request.geometry.topLeft().isNull()
                               ? QRect(window->pos(), request.geometry.size())
                               : request.geometry);
    TraceRequest(browser, "new", policy, "allow");
    return TWindowOpening::InBrowser(window->Web);
  }
  if (how == TPolicy::NewProcess) {
    // The page opens in the program started again with its address, in a
    // skinned window of its own.
    // The page's window is that program's: this page gets none.
    if (request.url.isEmpty()) {
      TraceRequest(browser, "new", policy, "cancel");
      return {};
    }
    TraceRequest(browser, "new", policy, "process");
    StartPageProcess(QCoreApplication::applicationFilePath(),
                     ArgumentsOpening(request.url.toString()),
                     QFileInfo(LastLoad.file).absolutePath());
    return {};
  }
  TraceRequest(browser, "new", policy, "plain");
  return TWindowOpening::Plain(TrackPageOpening);
}

void TKVBuilder::WebToolBar(bool on) {
  TraceRequest(MainWeb->Name(), "toolbar", on ? QStringLiteral("1") : QStringLiteral("0"));
  try {
    ChangeState(on ? MainDialog->NormalState : MainDialog->PoppedState);
  } catch (const EDesignError& error) {
    TraceError("state", error.Message(), error.Line());
  }
}

void TKVBuilder::PageFullScreen(bool on) {
  TraceRequest(MainWeb->Name(), "fullscreen", on ? QStringLiteral("1") : QStringLiteral("0"));
  if (on)
    showMaximized();
  else
    showNormal();
}

void TKVBuilder::PageClose() {
  // As browsers do, a page closes only a window that was opened for a page;
  // the first window is the program's.
  TraceRequest(MainWeb->Name(), "close",
               openedForPage_ ? QStringLiteral("1") : QStringLiteral("0"));
  if (openedForPage_) QTimer::singleShot(0, this, &QWidget::close);
}

void TKVBuilder::PageGeometry(const QRect& geometry) {
  const QString browser = MainWeb->Name();
  if (geometry.topLeft() != pos()) {
    TraceRequest(browser, "move", QStringLiteral("%1,%2").arg(geometry.x()).arg(geometry.y()));
    move(geometry.topLeft());
  }
  if (geometry.size() != size()) {
    TraceRequest(browser, "resize",
                 QStringLiteral("%1,%2").arg(geometry.width()).arg(geometry.height()));
    resize(geometry.size());  // the minimum size still holds
  }
}
