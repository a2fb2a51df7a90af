#pragma once

#include <QString>
#include <QUrl>

class QWebEnginePage;

// A navigation a browser is about to make.
struct TNavigationRequest {
  QUrl url;
  // Empty for the page itself; names a frame otherwise.
  QString frame;
  // A link or form that the user started in the view, as against one that
  // a script or the program started.
  bool byUser = false;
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
  // The page that is to receive a window the page asks for, or null to
  // refuse it. toolbar is false for a window a script opened with window
  // features (a pop-up).
  virtual QWebEnginePage* CreateWindow(bool toolbar) = 0;

 protected:
  ~TNavigationHandler() = default;
};
