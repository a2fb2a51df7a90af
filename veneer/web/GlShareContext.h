#pragma once

// The OpenGL context that the engine's views and the windows showing them
// share. The toolkit and the engine make it while the application object is
// made, which loads and sets up the OpenGL driver (under a software
// renderer, a whole compiler) before the design can even be read. The
// program makes it on a thread of its own instead, beside the reading of the
// design and the building of the window, and waits for it only where a
// window first needs it.

// Before the application object: keeps the toolkit and the engine from
// making the context themselves.
void ReserveGlShareContext();
// Right after the application object: starts making the context beside the
// UI thread.
void MakeGlShareContextBeside();
// Before the engine starts, and before the program ends: waits for the
// context and hands it to the toolkit. Does nothing without
// ReserveGlShareContext.
void AwaitGlShareContext();
