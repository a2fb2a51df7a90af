#pragma once

// How the engine's views are drawn. Where OpenGL is rendered in software
// (Mesa's software renderer: a virtual or remote X server, a machine without
// a graphics driver), the engine already composes its pages in software and
// offers them no WebGL; drawing the views through OpenGL as well only adds
// the driver's work and memory to every frame. There the views are drawn by
// the toolkit's software renderer instead, and the windows that show them
// make no OpenGL surface. A renderer that the user has chosen
// (QT_QUICK_BACKEND, QMLSCENE_DEVICE) decides instead.

// Whether the views are drawn in software: the renderer the user asked for,
// else what the shared context is rendered with (where the X server renders
// OpenGL only in software, none is made: see GlShareContext). Decided the
// first time it is asked, which is after the context is made and before the
// engine's first view.
bool ViewsDrawnInSoftware();
