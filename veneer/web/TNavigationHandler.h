#pragma once

#include <QRect>
#include <QUrl>
#include <functional>
#include <utility>

class QObject;
class TEmbeddedWB;

// A navigation a browser is about to make.
struct TNavigationRequest {
  // How it came about.
  enum class TKind { Link, Form, Reload, Other };
  QUrl url;
  TKind kind = TKind::Other;
  // The page itself, as against one of its frames.
  bool mainFrame = true;
  // A link or form that the user started in the view, as against one that
  // a script or the program started.
  bool byUser = false;
};

// A window a page asks for, as the engine tells it.
struct TWindowRequest {
  QUrl url;        // the address it is to show; empty where the page gave none
  QRect geometry;  // the place and size the page asked for; a null corner for none
  // False for a window a script opened with window features (a pop-up).
  bool toolbar = true;
};

// Where a window that a page asks for opens.
struct TWindowOpening {
  enum class TKind {
    Refused,  // nowhere here: the page gets no window
    Browser,  // in browser, a browser control
    Plain,    // in a plain engine window without a skin
  };
  TKind kind = TKind::Refused;
  TEmbeddedWB* browser = nullptr;
  // Plain: told of the window as it opens.
  std::function<void(QObject*)> opened;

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
};

// The design's view of a browser: it answers what the engine asks of the
// browser, at once and inside the engine's own question, so that no answer
// has to come back later through a pointer.
class TNavigationHandler {
 public:
  // Whether the navigation goes ahead; a refused one stops before any
  // request. A reload is told too and goes ahead whatever the answer; a
  // server's redirect of a navigation already under way is not asked about.
  virtual bool AcceptNavigation(const TNavigationRequest& request) = 0;
  // Where a window the page asks for opens.
  virtual TWindowOpening CreateWindow(const TWindowRequest& request) = 0;
  // The program told the browser to go somewhere (an address, back,
  // forward, a reload): the navigation the engine asks about next is that.
  virtual void NavigationAsked() = 0;
  // The page the browser was told to open before its pages could open goes
  // to the engine now.
  virtual void NavigationSent() = 0;

 protected:
  ~TNavigationHandler() = default;
};
