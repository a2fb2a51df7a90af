#pragma once

// The OpenGL context that the engine's views and the windows showing them
// share where they draw through OpenGL. Where they may (a display that
// renders OpenGL on a graphics device), it is made all the same: it tells
// how OpenGL is rendered (see ViewDrawing), and the engine loads the driver
// as it starts either way. The toolkit and the engine make it while the
// application object is made, which loads and sets up the OpenGL driver
// before the design can even be read. The program makes it on a thread of
// its own instead, once its skinned window (which needs no OpenGL) is on
// screen, beside the loading of the engine, and waits for it only where the
// engine first needs it. Where the views are drawn in software (asked for,
// or a display that renders OpenGL only in software), no context is made and
// the toolkit's OpenGL support stays off: no driver is loaded at all.

// Before the application object: keeps the toolkit and the engine from
// making the context themselves.
void ReserveGlShareContext();
// Once the application object is made, before anything asks the toolkit
// about OpenGL: decides whether a context is needed, and where none is, the
// toolkit settles on no OpenGL at all.
void SettleGlIntegration();
// Starts making the context beside the UI thread, once; nothing without
// ReserveGlShareContext, or where none is needed.
void MakeGlShareContextBeside();
// Before the engine starts: waits for the context and hands it to the
// toolkit. Does nothing without ReserveGlShareContext.
void AwaitGlShareContext();
// Before the application object goes: the context's stand-in goes too.
void EndGlShareContext();
