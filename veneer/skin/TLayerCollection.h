#pragma once

class QWidget;

// A layer that could lie over a surface; none is ever made.
class TCustomLayer;

// The layers over a surface. Nothing adds a layer, so every dispatch finds
// none; an empty collection gives the screen the surface's cursor on every
// mouse move.
class TLayerCollection {
 public:
  bool MouseEvents = true;

  TCustomLayer* MouseDown() { return nullptr; }
  TCustomLayer* MouseMove(QWidget& surface);
  TCustomLayer* MouseUp() { return nullptr; }
  TCustomLayer* MouseListener() const { return nullptr; }
};

// The cursor of the whole application: the default one, or another that
// stands over every window.
void SetScreenCursor(const QWidget* surface);
void ResetScreenCursor();
