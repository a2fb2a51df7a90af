#pragma once

class QWidget;

// Moves a window with the pointer until the mouse button is released, or
// hands its bottom-right corner to the window system's interactive resize;
// where the window system refuses (no window manager), the window's corner
// follows the pointer itself.
void StartWindowMove(QWidget* window);
void StartWindowResize(QWidget* window);
