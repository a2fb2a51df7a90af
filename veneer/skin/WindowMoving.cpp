#include "skin/WindowMoving.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Moves a window, or sizes it from its bottom-right corner, with the
// pointer until a mouse button goes up.
class TPointerFollower : public QObject {
 public:
  TPointerFollower(QWidget* window, bool resize)
      : window_(window), resize_(resize), start_(QCursor::pos()), geometry_(window->geometry()) {
    window->grabMouse();
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (!window_) {
      deleteLater();
      return false;
    }
    if (event->type() == QEvent::MouseMove) {
      const QPoint moved = QCursor::pos() - start_;
      if (resize_)
        window_->resize(geometry_.size() +
                        QSize(moved.x(), moved.y()));  // the minimum size still holds
      else
        window_->move(geometry_.topLeft() + moved);
      return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      // The release goes on to whoever was pressed, so that it ends its press too.
      window_->releaseMouse();
      qApp->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }

 private:
  QPointer<QWidget> window_;
  bool resize_;
  QPoint start_;
  QRect geometry_;
};

void Start(QWidget* window, bool resize) {
  if (!window) return;
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  // A window manager's move tells the window where it is only when the move
  // ends, while the panels that travel with a window follow every step: a
  // window is moved by the pointer here. Sizing is the window manager's.
  QWindow* handle = window->windowHandle();
  const bool system = resize && handle && handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
  if (!system && QApplication::mouseButtons() != Qt::NoButton) new TPointerFollower(window, resize);
}

}  // namespace

void StartWindowMove(QWidget* window) {
  Start(window, false);
}

void StartWindowResize(QWidget* window) {
  Start(window, true);
}
