#pragma once

#include <QtGlobal>

class QWidget;

// The X11 platform makes a window's surface (the shared memory the window
// is drawn in) anew whenever the window grows past it, and keeps it while
// the window stays within it and above half of it. A window sized by its
// grip grows a pixel at a time: while a window is being sized
// (WindowSizing.h) its surface is given room to grow instead, so that one
// surface serves many steps. room holds the pixels the window's surface was
// last given room for.
void KeepSurfaceRoom(QWidget& window, qint64& room);
