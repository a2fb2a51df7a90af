#include "skin/OpenGlViews.h"

#include <QOpenGLWidget>
#include <QWidget>

#include "base/ViewRenderer.h"

void PrepareForOpenGlViews(QWidget& window) {
  if (!ViewsAskedThroughOpenGl()) return;
  // A never-shown OpenGL widget is enough for Qt to make the window's
  // surface for OpenGL from the start.
  auto* ready = new QOpenGLWidget(&window);
  ready->setObjectName(QStringLiteral("OpenGlReady"));
  ready->hide();
}
