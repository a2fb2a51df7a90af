/*
 * Drives Qt's stack of override cursors from one widget's cursor shape, pushing an entry only when
 * the stack is empty.
 */
#include "skin/ScreenCursor.h"

#include <QGuiApplication>
#include <QWidget>

void ResetScreenCursor() {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

void SetScreenCursor(const QWidget* surface) {
  const Qt::CursorShape shape = surface->cursor().shape();
  if (shape == Qt::ArrowCursor) {
    ResetScreenCursor();
  } else if (QGuiApplication::overrideCursor()) {
    // Replaces the top entry in place; a push here would deepen the stack at every change.
    QGuiApplication::changeOverrideCursor(surface->cursor());
  } else {
    QGuiApplication::setOverrideCursor(surface->cursor());
  }
}
