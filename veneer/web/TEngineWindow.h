#pragma once

#include <QPointer>
#include <QWidget>

class QWebEngineView;
class QWindow;

// The engine's view of a browser control, in a window of its own that is set
// into the control's window at the control's place, and shown while the
// control is.
//
// Where the engine's views draw through OpenGL (see ViewDrawing), Qt draws a
// whole window that way as soon as any widget in it does, with an OpenGL
// set-up of its own made before its first frame (under a software renderer,
// a compiler run). Kept apart from the engine's view, a skinned window draws
// as a plain image: it shows at once, and its OpenGL-drawn part, this
// window, is only made when the engine starts.
class TEngineWindow : public QWidget {
  Q_OBJECT

 public:
  // Follows place, the browser control, whose window it goes into.
  explicit TEngineWindow(QWidget& place);
  ~TEngineWindow() override;

  QWebEngineView* View() const { return view_; }
  // From now on the window shows whenever its place is shown.
  void Start();
  // Above everything else in its host.
  void Raise();

 signals:
  // The window has just been shown: what sits on its place is to be raised
  // over it again.
  void Shown();
  // The window has been placed anew: what sits on its place is to follow.
  void Placed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Into the place's window, over the place, shown or hidden as it is.
  void Follow();
  // The place and every widget above it up to its window: their moves,
  // sizes, showing and parents decide where this window goes.
  void WatchPlace();
  // Out of a window whose native window is about to go, which would take
  // this one with it.
  void Leave();
  // The page hears when this window takes the keys and when it loses them.
  void TellViewFocus(QWindow* focusWindow);

  QWidget& place_;
  QWebEngineView* view_;
  QList<QPointer<QWidget>> watched_;
  QPointer<QWindow> host_;  // the native window this one is set into
  // A plain window between this one and its host. Qt takes a widget's
  // window inside another widget's window for part of that one and sends
  // it the keys and the focus; inside a plain one it stays a window of
  // its own that a click activates.
  QWindow* frame_;
  bool started_ = false;
  bool viewFocused_ = false;
};
