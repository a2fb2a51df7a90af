#pragma once

#include "skin/TBitmap32.h"

// Builds dst at width x height from src by nine-slice stretching: the
// corners outside slice keep their size, the edges stretch along one axis
// and the centre along both, by nearest neighbour, pixels (alpha included)
// copied and never blended. Where the rectangles overlap (a target smaller
// than the corners) the later of the nine copies wins, in the order top-left,
// top, top-right, left, centre, right, bottom-left, bottom, bottom-right.
void BuildNineSlice(TBitmap32& dst, const TBitmap32& src, const TRect& slice, int width,
                    int height);
