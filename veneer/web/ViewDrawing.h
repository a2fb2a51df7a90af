#pragma once

// How the engine's views are drawn. Where the display draws OpenGL only in
// software (no direct rendering: a virtual or remote X server, a machine
// without a graphics driver), the engine already composes its pages in
// software and offers them no WebGL; drawing the views through OpenGL as
// well only adds the driver's work and memory to every frame. There the
// views are drawn by the toolkit's software renderer instead. Elsewhere,
// and wherever the user has chosen a renderer (QT_QUICK_BACKEND), nothing
// changes. The shared OpenGL context (see GlShareContext) is made either
// way: without it the engine loads the driver itself as it starts, on the
// UI thread.

// Whether the display draws OpenGL only in software.
bool DisplayDrawsOpenGlInSoftware();

// Whether the views are drawn in software: the renderer the user asked for,
// else what the display draws with. Decided the first time it is asked, once
// the application object is there.
bool ViewsDrawnInSoftware();
