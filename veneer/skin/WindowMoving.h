#pragma once

class QWidget;

// Hands a window to the window system's interactive move, or its
// bottom-right corner to the interactive resize; where the window system
// refuses (no window manager), the window follows the pointer itself until
// the mouse button is released.
void StartWindowMove(QWidget* window);
void StartWindowResize(QWidget* window);
