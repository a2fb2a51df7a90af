/*
 * Reads the user's choice of scene graph renderer, the older variable first; any choice but
 * "software" counts as OpenGL.
 */
#include "base/ViewRenderer.h"

QByteArray ViewRendererAskedFor() {
  const QByteArray older = qgetenv("QMLSCENE_DEVICE");
  return older.isEmpty() ? qgetenv("QT_QUICK_BACKEND") : older;
}

bool ViewsAskedThroughOpenGl() {
  const QByteArray asked = ViewRendererAskedFor();
  return !asked.isEmpty() && asked != "software";
}
