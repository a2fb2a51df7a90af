#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include "base/ValueForms.h"
#include "objects/DesignKeys.h"

class QWidget;
class TDesignHost;

// What label and edit records share: the font keys and the placement
// against the main window.

// The keys "Fontname", "Fontcolor", "Fontheight" and "Fontstyle", on the
// object's control (with no control, the value is only read). A height
// follows the platform's convention: negative, the character height in
// pixels; positive, the cell height (ascent and descent). A style is added,
// never taken away.
extern const TKeyTable kFontKeys;

// The window a button's or an edit's "Parent" names: the main window for the
// main dialog, a panel's window for a panel; null for anything else.
QWidget* MainOrPanelWindow(TDesignHost& host, const QString& name);

// The pixel size of a font whose design height is height, for the family
// of font.
int PixelSizeOfHeight(const QFont& font, int height);

// One axis of a placement by anchors, against a window grown by grow pixels
// beyond its skin: anchored at both ends the control stretches, at the far
// end alone it moves, at the near end alone it stays, and at neither it
// keeps its share of the designed extent (in extended precision, halves to
// the even neighbour); with no designed extent it stays. Sums saturate, and
// sizes are never negative.
struct TSpan {
  int position;
  int size;
};
TSpan PlaceOnAxis(bool nearEnd, bool farEnd, int position, int size, int grow, int designed,
                  int current);

// Where a control with designed left, top and width goes on the main window
// as it is now: stretched, moved with the right or bottom edge, or at the
// same share of the width (halves to even) by its anchors. The height is
// the caller's.
QRect PlaceAgainstWindow(TDesignHost& host, const TAnchors& anchors, int left, int top, int width,
                         int height);

// Where a control with designed bounds goes on the main window as it is
// now, both axes by its anchors against the main dialog's designed size.
QRect PlaceBothAxes(TDesignHost& host, const TAnchors& anchors, const QRect& designed);
