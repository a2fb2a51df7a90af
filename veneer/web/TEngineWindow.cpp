#include "TEngineWindow.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QOpenGLWidget>
#include <QPlatformSurfaceEvent>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWindow>

#include "ViewDrawing.h"

TEngineWindow::TEngineWindow(QWidget& place)
    : QWidget(nullptr, Qt::FramelessWindowHint), place_(place), frame_(new QWindow) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new QWebEngineView(this);
  layout->addWidget(view_);
  // Where the engine's page widget draws through OpenGL, this never-shown
  // one makes the window ready for that from the start, so that Qt does not
  // make it anew when the page appears.
  if (!ViewsDrawnInSoftware()) (new QOpenGLWidget(this))->hide();
  WatchPlace();
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TEngineWindow::TellViewFocus);
}

TEngineWindow::~TEngineWindow() {
  // The frame goes without this window in it.
  if (windowHandle()) windowHandle()->setParent(nullptr);
  delete frame_;
}

void TEngineWindow::Raise() {
  frame_->raise();
}

void TEngineWindow::Start() {
  started_ = true;
  Follow();
}

bool TEngineWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ParentChange:
      WatchPlace();
      Follow();
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WinIdChange:
      Follow();
      break;
    case QEvent::PlatformSurface:
      if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
          QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
        Leave();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void TEngineWindow::WatchPlace() {
  for (const QPointer<QWidget>& widget : std::as_const(watched_))
    if (widget) widget->removeEventFilter(this);
  watched_.clear();
  for (QWidget* widget = &place_; widget;
       widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
    widget->installEventFilter(this);
    watched_ << widget;
  }
}

void TEngineWindow::Follow() {
  QWidget* top = place_.window();
  QWindow* host = top->windowHandle();
  if (!started_ || !host || !place_.isVisible() || place_.size().isEmpty()) {
    hide();
    frame_->hide();
    return;
  }
  if (!windowHandle()) winId();
  if (host_ != host) {
    if (host_) host_->removeEventFilter(this);
    host_ = host;
    host_->installEventFilter(this);
    frame_->setParent(host_);
    windowHandle()->setParent(frame_);
  }
  // Within its host a window is placed in the host's coordinates.
  const QRect area(place_.mapTo(top, QPoint(0, 0)), place_.size());
  frame_->setGeometry(area);
  setGeometry(QRect(QPoint(0, 0), area.size()));
  emit Placed();
  if (isVisible()) return;
  frame_->show();
  show();
  emit Shown();
}

void TEngineWindow::Leave() {
  hide();
  frame_->hide();
  if (host_) host_->removeEventFilter(this);
  host_ = nullptr;
  frame_->setParent(nullptr);
}

void TEngineWindow::TellViewFocus(QWindow* focusWindow) {
  // Qt Widgets takes a window set into another for part of that one, whose
  // focus widget stays the browser control: the keys reach the page through
  // this window, but the page would never hear it has the focus, which it
  // needs to show its caret and to select and copy. It is told here.
  const bool focused = focusWindow && focusWindow == windowHandle();
  if (focused == viewFocused_) return;
  viewFocused_ = focused;
  QWidget* page = view_->focusProxy();
  if (!page) return;
  QFocusEvent event(focused ? QEvent::FocusIn : QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(page, &event);
}
