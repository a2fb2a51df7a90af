#pragma once

#include <QByteArray>

// The renderer the user chose for the toolkit's scene graph, which draws
// the engine's views (QT_QUICK_BACKEND, or the older QMLSCENE_DEVICE);
// empty when none was chosen.
QByteArray ViewRendererAskedFor();
// Whether the user chose a renderer that draws through OpenGL.
bool ViewsAskedThroughOpenGl();
