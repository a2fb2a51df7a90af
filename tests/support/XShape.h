/*
 * Asks the X server for a window's bounding shape over a connection of its own, so the answer is
 * the server's state and not Qt's. When the request fails, the region comes back empty.
 */
#pragma once

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <QRegion>
#include <QWidget>

// A window's bounding shape, read back from the X server.
inline QRegion ServerShape(WId window) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  QRegion region;
  auto* reply = xcb_shape_get_rectangles_reply(
      connection, xcb_shape_get_rectangles(connection, xcb_window_t(window), XCB_SHAPE_SK_BOUNDING),
      nullptr);
  if (reply) {
    const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(reply);
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i)
      region += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    free(reply);
  }
  xcb_disconnect(connection);
  return region;
}
