#pragma once

class QWidget;

// The cursor of the whole application: the default one, or the cursor of a
// surface that then stands over every window.
void SetScreenCursor(const QWidget* surface);
void ResetScreenCursor();
