/*
 * With no layer to find, a mouse move hands the surface's cursor to Qt's override stack and
 * returns null; an arrow shape empties that stack.
 */
#include "TLayerCollection.h"

#include <QGuiApplication>
#include <QWidget>

TCustomLayer* TLayerCollection::MouseMove(QWidget& surface) {
  SetScreenCursor(&surface);
  return nullptr;
}

void ResetScreenCursor() {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

void SetScreenCursor(const QWidget* surface) {
  const Qt::CursorShape shape = surface->cursor().shape();
  if (shape == Qt::ArrowCursor) {
    ResetScreenCursor();
  } else if (QGuiApplication::overrideCursor()) {
    // Replacing the top entry, rather than pushing, keeps repeated moves from piling up cursors.
    QGuiApplication::changeOverrideCursor(surface->cursor());
  } else {
    QGuiApplication::setOverrideCursor(surface->cursor());
  }
}
