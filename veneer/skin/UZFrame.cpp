/*
 * Holds back showing a parentless frame, which Qt would open as a window, and applies the
 * remembered wish once it is parented.
 */
#include "skin/UZFrame.h"

#include <QEvent>

TZFrame::TZFrame(QWidget* parent) : TZSurface(parent, Qt::Widget) {
  resize(320, 240);
}

void TZFrame::setVisible(bool visible) {
  visible_ = visible;
  if (parentWidget() || !visible) TZSurface::setVisible(visible);
}

void TZFrame::changeEvent(QEvent* event) {
  TZSurface::changeEvent(event);
  if (event->type() == QEvent::ParentChange && parentWidget()) TZSurface::setVisible(visible_);
}
