#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <utility>

class QObject;
class TEmbeddedWB;

// A navigation a browser is about to make.
struct TNavigationRequest {
  QUrl url;
  // Empty for the page itself; names a frame otherwise.
  QString frame;
  // A link or form that the user started in the view, as against one that
  // a script or the program started.
  bool byUser = false;
};

// Where a window that a page asks for opens.
struct TWindowOpening {
  enum class TKind {
    Refused,    // nowhere: the page gets no window
    Browser,    // in browser, a browser control
    Plain,      // in a plain engine window without a skin
    Elsewhere,  // nowhere here: caught is told the address it is sent to
  };
  TKind kind = TKind::Refused;
  TEmbeddedWB* browser = nullptr;
  // Plain: told of the window as it opens.
  std::function<void(QObject*)> opened;
  std::function<void(const QUrl&)> caught;

  static TWindowOpening InBrowser(TEmbeddedWB* browser) {
    TWindowOpening opening;
    opening.kind = TKind::Browser;
    opening.browser = browser;
    return opening;
  }
  static TWindowOpening Plain(std::function<void(QObject*)> opened) {
    TWindowOpening opening;
    opening.kind = TKind::Plain;
    opening.opened = std::move(opened);
    return opening;
  }
  static TWindowOpening Elsewhere(std::function<void(const QUrl&)> caught) {
    TWindowOpening opening;
    opening.kind = TKind::Elsewhere;
    opening.caught = std::move(caught);
    return opening;
  }
};

// Whoever shows a browser's pages answers what the engine asks of it, at
// once and inside the engine's own question, so that no answer has to come
// back later through a pointer.
class TNavigationHandler {
 public:
  // Whether the navigation goes ahead; a refused one stops before any
  // request. A reload, and a server's redirect of a navigation already
  // under way, are not asked about.
  virtual bool AcceptNavigation(const TNavigationRequest& request) = 0;
  // Where a window the page asks for opens. toolbar is false for a window a
  // script opened with window features (a pop-up).
  virtual TWindowOpening CreateWindow(bool toolbar) = 0;

 protected:
  ~TNavigationHandler() = default;
};
