#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

// Draws the window a design file describes, as one of its states shows it,
// without a browser engine: the skin cut to its shape (transparent outside),
// buttons in their normal image, labels with their text, edits as empty
// fields, and each web view as a labelled placeholder. Panels that come up
// with the window stand beside it where they would be on the desktop. The
// picture covers the window and those panels; each window is held to the
// extent and the desktop as a shown window is. The picture has the screen's
// device pixel ratio: at 2, images with an @2x sibling show its pixels.
struct TRenderRequest {
  QString file;
  QString state;  // empty: the design's normal state
  std::optional<QSize> size;
};

// A design that cannot be read, or a state it does not have, raises
// EDesignError.
QImage RenderDesign(const TRenderRequest& request);
