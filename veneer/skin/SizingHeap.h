#pragma once

// Where the heap puts the large buffers that are freed. The program hands
// them back to the system at once (ReturnFreedBuffers, at its start): a
// skin or an image let go gives its memory back. While a window is being
// sized, Qt and the engine's view make and free window-sized buffers at
// every step (the view's own image, its copy of the engine's frame), and
// each fresh one would be faulted in page by page. So from a size change
// until no size has changed for a moment, freed buffers stay in the heap
// for the next step; then the heap gives back what it holds free.
void ReturnFreedBuffers();
// At every size change of a window.
void KeepFreedBuffersWhileSizing();
