/*
 * Asks the X server for three extensions and reports direct rendering if one is present; without
 * an X connection, or without XCB in the build, the answer is true.
 */
#include "web/XDirectRendering.h"

#ifdef VENEER_HAS_XCB
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <iterator>

bool XServerRendersDirectly() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return true;
  const char* const extensions[] = {"DRI3", "DRI2", "NV-GLX"};
  xcb_query_extension_cookie_t asked[std::size(extensions)];
  // All requests go out before the first reply is awaited, so the three share one wait.
  for (std::size_t i = 0; i < std::size(extensions); ++i)
    asked[i] = xcb_query_extension(connection, std::strlen(extensions[i]), extensions[i]);
  bool direct = false;
  for (const xcb_query_extension_cookie_t& cookie : asked) {
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
    // A server that does not answer is taken as one that may render directly.
    direct = direct || !reply || reply->present;
    // XCB replies belong to the caller; freeing a null one does nothing.
    std::free(reply);
  }
  return direct;
}

#else

bool XServerRendersDirectly() {
  return true;
}

#endif
