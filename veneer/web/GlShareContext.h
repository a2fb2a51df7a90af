#pragma once

// The OpenGL context that the engine's views and the windows showing them
// share where they draw through OpenGL. It is made all the same where they
// do not: it tells how OpenGL is rendered (see ViewDrawing), and the engine
// loads the driver as it starts either way. The toolkit and the engine make
// it while the application object is made, which loads and sets up the
// OpenGL driver (under a software renderer, a whole compiler) before the
// design can even be read. The program makes it on a thread of its own
// instead, once its skinned window (which needs no OpenGL) is on screen,
// beside the loading of the engine, and waits for it only where the engine
// first needs it.

// Before the application object: keeps the toolkit and the engine from
// making the context themselves.
void ReserveGlShareContext();
// Starts making the context beside the UI thread, once; nothing without
// ReserveGlShareContext.
void MakeGlShareContextBeside();
// Before the engine starts, and before the program ends: waits for the
// context and hands it to the toolkit. Does nothing without
// ReserveGlShareContext.
void AwaitGlShareContext();
