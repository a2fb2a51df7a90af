// What the main window's pages ask of windows: new windows by the main web
// view's policy, full screen, and moving and sizing the window.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <utility>

#include "CommandLine.h"
#include "DesignErrors.h"
#include "PageOpenings.h"
#include "TBMainDialog.h"
#include "TBMainWeb.h"
#include "TEmbeddedWB.h"
#include "TKVBuilder.h"
#include "TNavigationHandler.h"
#include "Trace.h"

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

TWindowOpening TKVBuilder::PageWindow(bool toolbar) {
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
    if (!toolbar) window->WebToolBar(false);
    window->awaitsPageGeometry_ = true;
    // The engine tells it at once as it takes the page, or not at all.
    QTimer::singleShot(0, window, [window] { window->awaitsPageGeometry_ = false; });
    TraceRequest(browser, "new", policy, "allow");
    return TWindowOpening::InBrowser(window->Web);
  }
  if (how == TPolicy::NewProcess) {
    // The page opens in the program started again with its address, in a
    // skinned window of its own.
    const QString folder = QFileInfo(LastLoad.file).absolutePath();
    TraceRequest(browser, "new", policy, "process");
    return TWindowOpening::Elsewhere([folder](const QUrl& url) {
      StartPageProcess(QCoreApplication::applicationFilePath(), ArgumentsOpening(url.toString()),
                       folder);
    });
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
  // A page that opens a window without a place for it is given the screen's
  // corner by the engine; the window keeps the place that the design or the
  // window manager gave it instead.
  const bool noPlace = std::exchange(awaitsPageGeometry_, false) && geometry.topLeft().isNull();
  if (!noPlace && geometry.topLeft() != pos()) {
    TraceRequest(browser, "move", QStringLiteral("%1,%2").arg(geometry.x()).arg(geometry.y()));
    move(geometry.topLeft());
  }
  if (geometry.size() != size()) {
    TraceRequest(browser, "resize",
                 QStringLiteral("%1,%2").arg(geometry.width()).arg(geometry.height()));
    resize(geometry.size());  // the minimum size still holds
  }
}
