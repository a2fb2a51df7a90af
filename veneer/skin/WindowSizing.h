#pragma once

class QWidget;

// A window being sized step by step, by its grip or by the window manager:
// from the second size change of a shown window that follows the first
// closely until no size has changed for a moment. Meanwhile the buffers
// that follow the window's size are made with room for the steps to come
// (a skin's pixel block, the window's surface), and freed window-sized
// buffers stay in the heap for the next step: Qt and the engine's view make
// and free some at every step (the view's own image, its copy of the
// engine's frame), and each fresh one would be faulted in page by page.
// When the sizing is over the heap gives back what it holds free.
//
// Outside a sizing the program hands large freed buffers back to the
// system at once (ReturnFreedBuffers, at its start): a skin or an image let
// go gives its memory back, and a single change of size (a state's) makes
// buffers of the size asked for.
void ReturnFreedBuffers();
// At every size change of a window.
void NoteSizeChange(const QWidget& window);
bool WindowBeingSized();
